#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/framework/MonoHandler.h"

// One letter slot of a word's hint row. The slot counts as filled exactly while completedObj is
// active.
class WordHintTile : public MonoHandler {
public:
    // Shows the letter picture.
    engine::Ref<engine::Image> textImage;
    // Shows the letter when active.
    engine::Ref<engine::GameObject> completedObj;
    // The letter's rectangle, pulsed when a hint reveals it.
    engine::Ref<engine::RectTransform> rectText;

    // Gives the slot the picture of letter (a letter without one keeps the template's picture) and
    // shows or hides it.
    void SetUp(const std::string& letter, bool visible);
    // Shows the letter and pulses it to 1.35 and back.
    void ShowHintWord();
    void VisibleWord(bool visible);
    // Whether the letter is shown.
    bool Show() const;
};
