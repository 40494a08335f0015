#pragma once
#include "engine/core/GameObject.h"

// The house banner strip of a screen: a dark bar with the picture and line of its current message
// (the gift, the daily challenge or the packs) and the advert tag, just below the screen, in the
// band its safe area keeps clear.
class HouseAdBannerBuilder {
public:
    static constexpr float kTextSize = 38.0f;

    // The strip under screen, whose parent holds the safe area.
    static void Add(engine::GameObject* screen);
};
