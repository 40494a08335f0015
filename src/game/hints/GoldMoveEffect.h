#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

// One flying coin: flies for 0.5 s along a curve to a world point, goes back to its pool
// (inactive) and reports the gold it carries.
class GoldMoveEffect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;  // own rectangle, fetched by GetRect
    float elapsedTime = 0.0f;
    bool isUpdate = false;
    engine::Vector3 p0;
    engine::Vector3 p1;
    engine::Vector3 p2;
    int value = 0;
    // Raised with value when the coin lands.
    engine::Event<int> updateGold;

    engine::RectTransform* GetRect();

    // Flies from the coin's current world position to target, carrying valueGold.
    void Move(engine::Vector3 target, int valueGold);

    void Update() override;
};
