#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/PackData.h"
#include "game/framework/ExpandableListItem.h"
#include "game/screens/LevelItem.h"

// One row of the pack list: the pack's name, its level range and status (locked, current or
// completed); a tap opens it to its ten level buttons, and a tap on the open row closes it.
class PackItem : public ExpandableListItem<PackData> {
public:
    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> startLevelText;
    engine::Ref<engine::Text> endLevelText;
    // Parent of the level buttons.
    engine::Ref<engine::RectTransform> levelContainer;
    engine::Ref<engine::GameObject> headerCurrent;
    engine::Ref<engine::GameObject> headerCompleted;
    engine::Ref<engine::GameObject> lockedObj;
    // The extra height of the open row.
    float sizeShowLevelItem = 800.0f;
    // The row's level buttons, reused across set-ups and never destroyed.
    std::vector<engine::Ref<LevelItem>> levelItems;
    PackData packData;

    void Initialize(const PackData&) override {}
    // Shows pack against the player's progress; isExpanded is not used.
    void Setup(const PackData& pack, bool isExpanded) override;
    void Collapsed() override {}
    void Removed() override {}

    // An inactive button of the row, activated, or a new one from the level-button template;
    // null when the template makes no LevelItem.
    LevelItem* RegisterLevelItem();
    // The row was tapped. Whether it is open is the list's record of it (IsExpanded), which
    // follows the pack when the row is reused for another one.
    void OnEventClicked();
};
