#pragma once

// The game's toast over every screen and popup of the game scene, under the adverts: one light
// line on the toasts' dark band in the lower part of the screen.
class GameToastBuilder {
public:
    static constexpr int kSortingOrder = 150;
    static constexpr float kTop = 1470.0f;
    static constexpr float kHeight = 130.0f;
    static constexpr float kTextSize = 46.0f;
    static constexpr float kShowSeconds = 2.0f;

    // The toast's own canvas at the root of the scene being built.
    static void Add();
};
