#pragma once

class TutorialView;

namespace engine {
class GameObject;
}

// The tutorial's overlay "Tutorial" (tagged so) with its pointing hand. The overlay covers its
// parent and takes no touches; the hand's fingertip is its pivot, so the hand points at the tile
// it moves to. The hand starts hidden, at the overlay's centre, in the view's start state.
class TutorialHandBuilder {
public:
    // The hand's drawn size, canvas units (the art's 160 x 200).
    static constexpr float kHandWidth = 150.0f;
    static constexpr float kHandHeight = 187.5f;

    // Adds the overlay as the last child of parent (drawn above its other children).
    static TutorialView* Build(engine::GameObject* parent);
};
