// Where paid gold lands in the real game scene: every screen whose header pays (the menu, the pack
// list, the achievements, the game) has its own gold counter, and coins paid on it fly to that one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "drive/AutoPlayer.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Camera.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/EffectManager.h"
#include "game/hints/GoldMoveEffect.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "platform/StoreDialog.h"
#include "scene/BoardScene.h"
#include "scene/StoreOverlay.h"

namespace {

// A returning player who took today's gift buys coins through the store's dialog from the gold
// counter of each screen in turn.
class GoldTargetScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        DataInGame stored;
        stored.lastLevel = 1;
        stored.gold = GameScene::kStartingGold;
        // Today's gift already taken.
        const engine::DateTime today = engine::Clock::Now();
        // Dated by the clock the scene will read, so no gift popup opens over the menu and takes
        // the taps meant for the counter.
        stored.dayGift = today.day;
        stored.monthGift = today.month;
        stored.yearGift = today.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
        // Prepared before the scene loads, and the one dialog then serves the purchases on all
        // four screens.
        dialog = store_overlay::Prepare();
    }
    void TearDown() override {
        store_overlay::Reset();
        BoardScene::TearDown();
    }

    static Popup* PopupOf(const std::string& id) { return PopupManager::instance->GetPopupById(id); }
    static engine::GameObject* Counter(const std::string& screenId) {
        return ScreenObjManager::Instance()->GetScreenById(screenId)->gameObject->Find("Header")->Find("Gold");
    }
    void TapAndSettle(const engine::GameObject* button, float seconds = 0.5f) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << button->name;
        finger.Tap(*button);
        host.Advance(seconds);
    }
    // The counter, the free coins' shop button, the shop's buy, the store dialog's buy; the coins are
    // in the air when it returns.
    void BuyFrom(const engine::GameObject* counter) {
        // Each tap opens what the next one needs, so the order is fixed: counter, free coins,
        // shop, store dialog. The shop button must be available in the free coins popup.
        TapAndSettle(counter);
        ASSERT_TRUE(PopupOf(GetCoinsPopup::kId)->IsShowing());
        TapAndSettle(dynamic_cast<GetCoinsPopup*>(PopupOf(GetCoinsPopup::kId))->btn_shop->gameObject);
        TapAndSettle(dynamic_cast<BuyCoinsPopup*>(PopupOf(BuyCoinsPopup::kId))->btn_buy->gameObject);
        ASSERT_TRUE(dialog->panel->ActiveInHierarchy());
        // Only 0.1 s, where the other taps settle for 0.5 s: a longer wait could let the coins
        // land before their targets are read.
        TapAndSettle(dialog->btn_buy->gameObject, 0.1f);
    }
    static std::vector<const GoldMoveEffect*> CoinsInFlight() {
        std::vector<const GoldMoveEffect*> flying;
        for (const auto& coin : EffectManager::Instance()->goldMoveEffects) {
            // The list also holds empty entries and effects at rest; only those with isUpdate set
            // are moving. The pointers are borrowed from the manager, so use them before stepping
            // on.
            if (coin && coin->isUpdate) flying.push_back(coin.Get());
        }
        return flying;
    }
    // Compares in screen pixels, edges included, against the size in the host's default
    // configuration.
    static bool OnScreen(engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::Main().WorldToScreenPoint(world);
        const engine::EngineConfig screen = testing_support::TestHost::DefaultConfig();
        return at.x >= 0.0f && at.x <= static_cast<float>(screen.width) && at.y >= 0.0f && at.y <= static_cast<float>(screen.height);
    }

    AutoPlayer finger{host.GetEngine(), testing_support::TestHost::kDt};
    platform::StoreDialog* dialog = nullptr;
};

TEST_F(GoldTargetScene, CoinsLandOnTheGoldCounterOfTheScreenOnTop) {
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
    const std::vector<std::string> screens = {MenuScreenObj::kId, LevelsScreenObj::kId, AchievementScreenObj::kId, GameScreenObj::kId};
    // A running balance, because the four purchases share one loaded scene: after the last it is
    // the starting gold plus 3600.
    int gold = GameScene::kStartingGold;
    for (const std::string& id : screens) {
        SCOPED_TRACE(id);
        ScreenObj* screen = ScreenObjManager::Instance()->GetScreenById(id);
        // The game screen is not simply shown like the others. It needs a level, so the test goes
        // home, enters one from the menu and waits for its board.
        if (id == GameScreenObj::kId) {
            ScreenObjManager::Instance()->Home();
            ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
            std::string message;
            ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
            ASSERT_TRUE(WaitForBoard());
        } else {
            ScreenObjManager::Instance()->Show(id);
            ASSERT_TRUE(host.StepUntil([screen] { return AutoPlayer::ScreenShown(screen); }));
        }
        host.Advance(0.5);  // settled in place
        engine::GameObject* counter = Counter(id);
        // Read only once the screen has stopped moving, since a position caught during the
        // transition would not match where the coins are sent.
        const engine::Vector3 coin = counter->Find("Coin")->transform->GetPosition();
        // Without this check, coins flying to a counter outside the view would still pass the
        // comparison of targets below.
        ASSERT_TRUE(OnScreen(coin));

        BuyFrom(counter);
        const std::vector<const GoldMoveEffect*> flying = CoinsInFlight();
        ASSERT_FALSE(flying.empty());
        for (const GoldMoveEffect* flight : flying) {
            // p2 is the end point of the flight. Only x and y count; depth is left out.
            EXPECT_FLOAT_EQ(flight->p2.x, coin.x) << "aimed at this screen's counter";
            EXPECT_FLOAT_EQ(flight->p2.y, coin.y);
        }
        // What one purchase adds. It is counted here before the coins land, and the label is
        // compared after the 1.5 s that bring them in.
        gold += 900;
        host.Advance(1.5);
        EXPECT_TRUE(CoinsInFlight().empty());
        EXPECT_EQ(counter->Find("Frame/Amount")->GetComponent<engine::Text>()->text, std::to_string(gold)) << "counted in as they land";
        host.Advance(0.5);  // the shop has closed
    }
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

}  // namespace
