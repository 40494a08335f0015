#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ExpandableListItem.h"
#include "game/screens/AchievementData.h"

// One row of the achievements list: the current step's text, the player's count of the kind
// against the step's goal as "x/y" and as a filled bar, the kind's gold, and the claim button,
// shown only while the step can be claimed.
class AchievementItem : public ExpandableListItem<AchievementData> {
public:
    // The picture of a kind: an icon on a tinted disc.
    struct KindPicture {
        AchievementsType kind;
        std::shared_ptr<engine::Sprite> icon;
        engine::Color disc;
    };

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> kindDisc;
    engine::Ref<engine::Image> kindIcon;
    std::vector<KindPicture> kindPictures;
    engine::Ref<engine::Text> inforText;
    engine::Ref<engine::Text> proccessText;
    engine::Ref<engine::Text> goldReward;
    engine::Ref<engine::Image> proccessImage;
    engine::Ref<engine::Button> buttonClaim;
    // Shown once the ladder is finished, in place of the claim button.
    engine::Ref<engine::GameObject> finishedObj;
    AchievementData data;

    void Initialize(const AchievementData&) override {}
    void Setup(const AchievementData& record, bool isExpanded) override;
    void Collapsed() override;
    void Removed() override;

    // Opens the claim dialog of the row's kind, unless its step is already claimed.
    void OnClickReward();
};
