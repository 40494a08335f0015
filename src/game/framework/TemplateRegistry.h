#pragma once
#include "engine/core/Prefab.h"
#include "game/framework/SingletonComponent.h"

// The shared object templates from which pools and lists make new objects; set in the scene.
class TemplateRegistry : public SingletonComponent<TemplateRegistry> {
public:
    engine::Prefab wordHintTileTemplate;       // one hint slot
    engine::Prefab goldMoveEffectTemplate;     // one flying coin
    engine::Prefab lexicombObjTemplate;        // one hex tile
    engine::Prefab lexicombContainerTemplate;  // one board layer with its tiles
    engine::Prefab arrowDirectionObjTemplate;  // one set of six direction arrows
    engine::Prefab trailTemplate;              // one flying trail
    engine::Prefab achievementItemTemplate;    // one achievement row
    engine::Prefab levelItemTemplate;          // one level button
};
