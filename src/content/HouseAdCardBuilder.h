#pragma once
#include "engine/core/GameObject.h"

// The advert network's full-screen cards over every screen: a dim that keeps touches off what is
// under it, a purple card with its picture, title and line, a close cross at the top right and,
// on rewarded cards, the seconds left and then a collect button; under the card, the hint a tap on
// its body shows.
class HouseAdCardBuilder {
public:
    static constexpr int kSortingOrder = 200;
    static constexpr float kCardWidth = 900.0f;
    static constexpr float kCardHeight = 1120.0f;
    static constexpr float kCountdownSeconds = 5.0f;

    // The cards' own canvas under parent.
    static void Add(engine::GameObject& parent);
};
