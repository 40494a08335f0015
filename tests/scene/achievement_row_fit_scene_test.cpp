// The achievements screen's rows fit every screen: opened by touch over a player with every
// achievement ready to claim, each row's disc, icon, texts, progress bar, gold and claim button
// lie across inside the list and inside the safe area, and each claim button is finger-sized.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "scene/AchievementRows.h"
#include "scene/BoardScene.h"
#include "scene/ObjectPath.h"
#include "scene/ScreenPixels.h"
#include "scene/TourScene.h"
#include "support/TestHost.h"

namespace {

using screen_pixels::ScreenRect;

// The short side a finger needs, in canvas units, as every button has it.
constexpr float kMinimumSide = 120.0f;

class AchievementRowFitScene : public tour_scene::TourSceneTest<const char*> {
protected:
    // Every kind's current step has reached its goal, unclaimed: every row shows its claim button.
    static void MakeAllClaimable(AchievementScreenObj& achievements) {
        for (AchievementData& data : achievements.achievementDatas) {
            AchievementObject& step = data.achievementObject;
            step.numCurrentAchievement = step.numRequestComplete - step.numCountedBefore;
            step.showAchievement = true;
        }
        achievements.UpdateList();
    }

    // Drawn, so that texts measure their lines.
    static engine::EngineConfig Drawn(const char* screen) {
        engine::EngineConfig config = testing_support::TestHost::ScreenConfig(screen);
        config.render = true;
        return config;
    }

    testing_support::TestHost host{Drawn(GetParam())};
};

TEST_P(AchievementRowFitScene, EveryRowFitsTheListWithAFingerSizedClaimButton) {
    board_scene::StoreReturningPlayer(1, engine::Clock::Now());
    tour_scene::Load();
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }, 900));
    host.Advance(0.5);
    AchievementScreenObj* achievements = AchievementScreenObj::instance.Get();
    ASSERT_NE(achievements, nullptr);
    MakeAllClaimable(*achievements);
    AutoPlayer finger(host.GetEngine(), 1.0f / 60.0f);
    finger.Tap(*menu->_achievementsButton);
    ASSERT_TRUE(host.StepUntil([achievements] { return AutoPlayer::ScreenShown(achievements); }));
    host.Advance(0.5);

    constexpr float kSlack = 1.0f;
    const engine::Rect list = ScreenRect(*achievements->achievementScrollRect->viewport);
    const engine::Rect safe = engine::Screen::safeArea;
    EXPECT_GE(list.x, safe.x - kSlack);
    EXPECT_LE(list.x + list.width, safe.x + safe.width + kSlack);
    EXPECT_GE(list.y, safe.y - kSlack);
    EXPECT_LE(list.y + list.height, safe.y + safe.height + kSlack);
    const std::vector<const AchievementItem*> rows = achievement_rows::Shown(*achievements);
    EXPECT_GE(rows.size(), 4u) << "rows shown";
    const float pixelsPerUnit = static_cast<float>(engine::Screen::height) / engine::Canvas::kReferenceSize.y;
    for (const AchievementItem* row : rows) {
        ASSERT_TRUE(row->buttonClaim->gameObject->ActiveInHierarchy()) << object_path::PathOf(row->gameObject);
        const engine::Rect claim = ScreenRect(*row->buttonClaim->transform);
        EXPECT_GE(std::min(claim.width, claim.height) / pixelsPerUnit, kMinimumSide - 0.5f) << object_path::PathOf(row->gameObject);
    }
    // The header's title stays on one line, clear of the back button and the gold counter.
    engine::GameObject* back = achievements->_backButton.Get();
    engine::GameObject* header = back->Parent();
    auto* title = header->Find("Title")->GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetLines().size(), 1u) << title->text;
    const engine::Rect titleRect = ScreenRect(*title->transform);
    const float titleWidth = title->GetPreferredSize().x * pixelsPerUnit;
    const float titleLeft = titleRect.x + (titleRect.width - titleWidth) / 2.0f;
    const engine::Rect backRect = ScreenRect(*back->transform);
    EXPECT_GE(titleLeft, backRect.x + backRect.width) << GetParam();
    EXPECT_LE(titleLeft + titleWidth, ScreenRect(*header->Find("Gold")->transform).x) << GetParam();

    const std::string outside = achievement_rows::PartsOutside(*achievements);
    EXPECT_TRUE(outside.empty()) << GetParam() << ": outside the list or the safe area:" << outside;
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, AchievementRowFitScene, ::testing::Values("phone", "tablet", "phone-notch", "540x960", "432x960"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                             std::string name = c.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
