#pragma once
#include "engine/core/GameObject.h"

// The review service's rating sheet over every screen: a dimmed screen and, along its bottom
// edge, a rounded panel with the question, five stars and "Not now"; after a rating, a thank-you.
class RatingSheetBuilder {
public:
    static constexpr int kSortingOrder = 300;

    // The sheet's own canvas under parent.
    static void Add(engine::GameObject& parent);
};
