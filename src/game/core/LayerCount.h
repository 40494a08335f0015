#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"

// Which of the level's board layers is in play, as "1/3", so the player sees how much remains.
// A level of one layer shows nothing.
class LayerCount : public SingletonComponent<LayerCount> {
public:
    // The shown part (scene): inactive on a level of one layer.
    engine::Ref<engine::GameObject> shown;
    // The count (scene).
    engine::Ref<engine::Text> countText;
    // Played when the count changes (its default clip, scene); may be absent.
    engine::Ref<engine::Animation> changeAnimation;

    // Shows layer (0-based, as the layers manager numbers the level's layers) out of the current
    // level's layers.
    void Show(int layer);
};
