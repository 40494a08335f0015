// The app's tour by touch over the real game scene: what each picture shows when it is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "drive/ScreenTour.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LayerCount.h"
#include "game/core/ShowWordSelected.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/TutorialView.h"
#include "game/hints/WordMeaningCard.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/SettingPopup.h"
#include "game/services/UserDataStorage.h"
#include "platform/StoreDialog.h"
#include "platform/overlays/HouseAdCard.h"
#include "scene/HouseAdNetwork.h"
#include "scene/StoreOverlay.h"
#include "support/TestHost.h"

namespace {

using DataModel::UserDataStorage;

// Runs the tour and turns the state behind each picture into a line of text, so a wrong stop shows
// up as a readable difference. ScreenTour calls back with a file name at each picture; Seen reads
// the screen, popups and overlays at that moment, and the full run compares the collected lines,
// in order, with the expected list. The other two tests leave switches unset and check the message
// and how many pictures came before the stop.
class ScreenTourTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }

    void Boot() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
    }
    // What the screen shows at a picture: the current screen and what is open on it.
    static std::string Seen() {
        // The parts are added in a fixed order, which the expected strings depend on: screen,
        // settings, pack row, layer, refusal, daily, popups, overlays, coins, meaning, hand.
        const std::string screen = ScreenObjManager::Instance()->CurrentScreenId();
        std::string seen = screen;
        if (SettingPopup::Instance()->IsOpenSetting()) seen += "+settings";
        if (screen == LevelsScreenObj::kId) {
            const auto* levels = dynamic_cast<LevelsScreenObj*>(ScreenObjManager::Instance()->GetScreenById(screen));
            const auto* row = dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(0));
            if (row != nullptr && row->IsExpanded) seen += "+row 1 open";
        }
        if (screen == GameScreenObj::kId) {
            const LayerCount* count = LayerCount::Instance();
            if (count->shown->ActiveInHierarchy()) seen += "+layer " + count->countText->text;
            if (ShowWordSelected::Instance()->shake->IsPlaying()) seen += "+refused";
        }
        if (GameManager::Instance()->DailyChallengeMode()) seen += "+daily";
        for (const char* popup : {"getcoins", "buycoins", "claimachievementcoins", "win"}) {
            if (PopupManager::instance->GetPopupById(popup)->IsShowing()) seen += std::string("+") + popup;
        }
        const platform::StoreDialog* store = engine::FindObjectOfType<platform::StoreDialog>();
        if (store != nullptr && store->panel->ActiveInHierarchy()) seen += "+store dialog";
        const platform::HouseAdCard* advert = engine::FindObjectOfType<platform::HouseAdCard>();
        if (advert != nullptr && advert->IsShown() && advert->countdown->ActiveInHierarchy()) seen += "+rewarded card";
        const GameManager* session = GameManager::Instance();
        // The label trails the stored gold while coins fly: with 1100 stored and 200 still on the
        // label, this adds the mark.
        if (session->goldText->text != std::to_string(session->GetDataInGame()->gold)) seen += "+coins flying";
        if (const WordMeaningCard* card = WordMeaningCard::Instance(); card->IsOpen()) {
            // A found word is not named, so the expected text does not depend on which one the
            // tour picks; another word is named, so that a failure shows it.
            seen += GameManager::Instance()->currentLevelData->IsWordFound(card->Word()) ? "+meaning of a found word" : "+meaning of " + card->Word();
        }
        const TutorialView* tutorial = TutorialView::Find();
        if (tutorial != nullptr && tutorial->handImage->gameObject->ActiveInHierarchy()) seen += "+hand";
        return seen;
    }

    testing_support::TestHost host;
};

TEST_F(ScreenTourTest, EachPictureShowsItsStop) {
    UserDataStorage::SetIsChaptersAvailable(true);
    UserDataStorage::SetIsWordsOnWinPageEnabled(true);
    UserDataStorage::SetIsAchievementsAvailable(true);
    UserDataStorage::SetIsTutorialEnabled(true);
    // A seed whose daily challenge draws a level of two layers.
    engine::Random::Seed(1);
    house_ad_test::UseHouseAdNetwork();
    store_overlay::Prepare();
    house_ad_test::AddHouseAdCards();
    Boot();
    std::vector<std::string> pictures;
    ScreenTour tour(host.GetEngine(), 1.0f / 60.0f, [&](const std::string& file) {
        // Seen has to be called here, inside the callback, as the tour moves on to the next stop
        // afterwards.
        pictures.push_back(file + ": " + Seen());
        return true;
    });
    std::string message;
    ASSERT_TRUE(tour.Run(message)) << message;
    // Whole vectors are compared, so a missing, extra or swapped picture fails too. The daily mark
    // is absent at daily_challenge.png, where the mode is not on yet, and the hand shows at
    // level.png alone.
    EXPECT_EQ(pictures, (std::vector<std::string>{"menu.png: menu", "achievements.png: achievements",
                                                  "claim.png: achievements+claimachievementcoins", "settings.png: menu+settings", "levels.png: levels+row 1 open",
                                                  "level.png: game+layer 1/3+hand", "layers.png: game+layer 1/3",
                                                  "meaning.png: game+layer 1/3+meaning of a found word", "wrong_word.png: game+layer 1/3+refused", "getcoins.png: game+layer 1/3+getcoins",
                                                  "rewarded.png: game+layer 1/3+getcoins+rewarded card",
                                                  "shop.png: game+layer 1/3+buycoins", "store_dialog.png: game+layer 1/3+buycoins+store dialog",
                                                  "shop_bought.png: game+layer 1/3+coins flying", "daily_challenge.png: menu",
                                                  "daily_level.png: game+layer 1/2+daily", "daily_win.png: game+layer 2/2+daily+win",
                                                  "meaning_win.png: game+layer 2/2+daily+win+meaning of a found word"}));
    EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), "menu");
    const DataInGame& record = *GameManager::Instance()->GetDataInGame();
    EXPECT_EQ(record.lastLevel, 6) << "levels 1 to 5 won; the daily challenge moves no progress";
    // The gift is read from its popup, since the test fixes no amount for it.
    const int gift = dynamic_cast<DailyGiftPopup*>(PopupManager::instance->GetPopupById(DailyGiftPopup::kId))->goldEarn;
    // The fixed terms come to 1300, so a gift of 100 would make 1400. The stored gold is read, not
    // the label, so coins still in flight make no difference.
    EXPECT_EQ(record.gold, 200 + gift + 50 + 30 + 900 + 60 + 60)
        << "the day's gift, the played-levels step, the free coins' reward, the pack, the won-levels step (its tenth win on "
           "the way to level 6), the daily reward";
    store_overlay::Reset();
}

TEST_F(ScreenTourTest, StopsWithTheSwitchToSetWhenThePackListIsOff) {
    // Achievements come before the pack list in the tour, so they must be on for it to get as far
    // as the pack list's switch.
    UserDataStorage::SetIsAchievementsAvailable(true);
    Boot();
    int pictures = 0;
    // The expression ++pictures > 0 counts the picture and hands back true, as the full run's
    // callback does.
    ScreenTour tour(host.GetEngine(), 1.0f / 60.0f, [&](const std::string&) { return ++pictures > 0; });
    std::string message;
    EXPECT_FALSE(tour.Run(message));
    EXPECT_EQ(message, "the pack list is switched off (start with --remote is_chapters_available=true)");
    // The menu, achievements, claim and settings pictures come first; levels.png is the one not
    // reached.
    EXPECT_EQ(pictures, 4);
}

TEST_F(ScreenTourTest, StopsWithTheSwitchToSetWhenAchievementsAreOff) {
    // Both switches are unset here, and the message names achievements, the first one the tour
    // needs.
    Boot();
    int pictures = 0;
    ScreenTour tour(host.GetEngine(), 1.0f / 60.0f, [&](const std::string&) { return ++pictures > 0; });
    std::string message;
    EXPECT_FALSE(tour.Run(message));
    EXPECT_EQ(message, "achievements are switched off (start with --remote is_achievements_available=true)");
    EXPECT_EQ(pictures, 1);
}

}  // namespace
