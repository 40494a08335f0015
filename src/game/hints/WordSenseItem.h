#pragma once
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WordMeanings.h"
#include "game/framework/MonoHandler.h"

// One sense on the word meaning card: its number and part of speech, its definition and its
// example, stacked top-down at the width it is given. The item and its texts hang from the top of
// their parents, across their width.
class WordSenseItem : public MonoHandler {
public:
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Text> partText;
    engine::Ref<engine::Text> definitionText;
    engine::Ref<engine::Text> exampleText;
    // Between the three texts, in canvas units.
    float gap = 0.0f;

    // number counts from 1, and 0 shows none (a word's only sense); the example's text hides when
    // the sense has none.
    void SetUp(int number, const WordSense& sense);
    // Stacks the texts at the item's width, each as high as its wrapped lines, and takes their
    // height; returns it.
    float Fit();
};
