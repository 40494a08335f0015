#pragma once
#include "engine/core/Component.h"

// Stands in for the menu's play button until the menu is built: once the scene is up, the game
// opens on the game screen with the furthest level reached.
class InterimStartLastLevel : public engine::Component {
public:
    void Start() override;
};
