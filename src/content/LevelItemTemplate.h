#pragma once
#include "engine/core/Prefab.h"

// One level button of an open pack row: a bar with the level's number, its state icon (played,
// current or locked) and the shade laid over a locked level.
class LevelItemTemplate {
public:
    // The bar's height; the pack row's layout gives it its width.
    static constexpr float kHeight = 134.0f;

    static engine::Prefab Make();
};
