#pragma once

namespace engine {
class GameObject;
}

// The bonus jar in a header band: the jar's picture with its count under it and the "+1" that flies
// into it; a tap lists the level's bonus words.
class BonusJarBuilder {
public:
    // header: the band the jar sits in, left of the gold counter; the "+1" flies over everything
    // of screen built before.
    static void Add(engine::GameObject* screen, engine::GameObject* header);
};
