#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/hints/BoosterType.h"

// One booster's button content, authored in the scene.
struct HintData {
    // A label for the designer; BoosterManager addresses the records by position.
    BoosterType boosterType = BoosterType::NONE;
    // Price in gold when the stock is empty.
    int cost = 0;
    // The gold icon shown next to the price.
    engine::Ref<engine::GameObject> goldObj;
    // The button's label: the stock or the price.
    engine::Ref<engine::Text> boosterText;
    // Played when a press is refused because the booster has nothing to work on (its default
    // clip; optional).
    engine::Ref<engine::Animation> refusedShake;
};
