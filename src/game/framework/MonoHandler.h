#pragma once
#include "engine/core/Component.h"

// The plain base of the game's scene components.
class MonoHandler : public engine::Component {
public:
    // Editor-time drawing hook; nothing calls it at run time.
    virtual void GUIEditor();
};
