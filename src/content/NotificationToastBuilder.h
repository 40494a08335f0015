#pragma once
#include "engine/core/GameObject.h"

// The banner that shows a delivered notification over every screen: a dark rounded panel near the
// top with the title in gold and the body below it. It also carries the notices of what the device
// could not store: once per run that progress cannot be saved, and each purchase refused for it.
class NotificationToastBuilder {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr float kTop = 190.0f;
    static constexpr float kHeight = 170.0f;
    static constexpr float kTitleSize = 44.0f;
    static constexpr float kBodySize = 36.0f;
    static constexpr float kShowSeconds = 3.0f;

    // The toast's own canvas under parent.
    static void Add(engine::GameObject& parent);
};
