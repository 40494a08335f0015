#pragma once
#include "engine/core/Vector2.h"

class TutorialView;

namespace engine {
class GameObject;
}

// The tutorial's overlay "Tutorial" (tagged so) with its pointing hand. The overlay covers its
// parent and takes no touches; the hand's fingertip is its pivot, so the fingertip sits on the
// centre of the tile it moves to, and the hand leans so that its finger comes from below right,
// half see-through, and leaves the letter readable. The hand starts hidden, in the view's start
// state; each demonstration shows it on its word's first tile.
class TutorialHandBuilder {
public:
    // The hand's drawn size, canvas units (the art's 160 x 200).
    static constexpr float kHandWidth = 150.0f;
    static constexpr float kHandHeight = 187.5f;
    // The fingertip in the art, as a share of its width from the left and of its height from the
    // bottom: (62, 8) from the top-left of 160 x 200.
    static constexpr engine::Vector2 kFingertip{62.0f / 160.0f, 1.0f - 8.0f / 200.0f};
    // Degrees counter-clockwise about the fingertip: the finger points up and to the left.
    static constexpr float kLean = 32.0f;

    // Adds the overlay as the last child of parent (drawn above its other children).
    static TutorialView* Build(engine::GameObject* parent);
};
