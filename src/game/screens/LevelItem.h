#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelData.h"

// One level button of an open pack row: played, current or locked; a tap on an unlocked one
// starts its level, a tap on a locked one says which win unlocks it.
class LevelItem : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelIcon;
    std::shared_ptr<engine::Sprite> spriteLevelCompleted;
    std::shared_ptr<engine::Sprite> spriteLevelLocked;
    std::shared_ptr<engine::Sprite> spriteLevelCurrent;
    // The lock overlay.
    engine::Ref<engine::GameObject> locked;

    std::shared_ptr<LevelData> levelData;
    // The level's 0-based play position.
    int ID = 0;
    bool isLocked = false;
    // The completion mark of the level this position plays, kept for information.
    bool isComplete = false;

    // Shows the level record at play position levelPositionID against the player's progress.
    void SetUp(std::shared_ptr<LevelData> level, int levelPositionID);
    void OnEventClicked();
};
