#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/CoinTemplate.h"
#include "content/WinPopupBuilder.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/EffectManager.h"
#include "game/screens/WinPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/IRewardedVideoAdController.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/game/services/AnalyticsRecorder.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/framework/NavigationTestScene.h"

// The win popup in a small game scene: the session with a catalogue of twelve three-word levels,
// the screens "menu" and "game", the popup manager with the built popup "win", the flying coins and
// the advert orchestrator. The preference store lives in a folder of its own; the reports are
// recorded.
namespace win_test {

inline const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};
inline const std::vector<std::string> kWords{"CAT", "DOG", "HORSE"};
constexpr int kLevels = 12;

// A rewarded-video controller whose availability and result the test sets; the result arrives
// when the test calls Deliver.
class ScriptedRewarded final : public Ads::IRewardedVideoAdController {
public:
    bool available = true;
    int shows = 0;

    bool IsRewardedLoaded() override { return available; }
    bool IsRewardedCapped(AdsPlacement /*placement*/) override { return false; }
    void ShowRewardVideo(RewardCallback callback, AdsPlacement placement) override {
        ++shows;
        shownPlacement = placement;
        callback_ = std::move(callback);
    }
    bool IsRewardedVideoAvailable(AdsPlacement placement) override { return IsRewardedLoaded() && !IsRewardedCapped(placement); }
    void SetOnBeforeRewardedShowAds(Hook /*hook*/) override {}
    void SetOnAfterRewardedShowAds(Hook /*hook*/) override {}

    void Deliver(bool earned) { callback_(earned); }
    std::optional<AdsPlacement> shownPlacement;

private:
    RewardCallback callback_;
};

class WinTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set(kToday);
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::mapLevels.clear();
        DataModel::UserDataStorage::SetShowAdsAfterLevel(3);
        // A returning player who took today's gift: no gift popup at start.
        DataInGame stored;
        stored.lastLevel = 1;
        stored.dayGift = kToday.day;
        stored.monthGift = kToday.month;
        stored.yearGift = kToday.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));

        engine::ActivationBatch batch;
        canvas = navigation_test::MakeCanvas();
        popups = engine::GameObject::Create("PopupManager", canvas)->AddComponent<PopupManager>();
        session = engine::GameObject::Create("GameManager", canvas)->AddComponent<GameManager>();
        for (int id = 1; id <= kLevels; ++id) {
            auto level = std::make_shared<LevelData>();
            level->ID = id;
            level->levelName = "Test " + std::to_string(id);
            for (const std::string& word : kWords) level->wordsInLevel.push_back(std::make_shared<WordData>(WordData{word, 0, false}));
            session->allLevel.push_back(level);
        }
        engine::GameObject* gold = engine::GameObject::Create("GoldIcon", canvas);
        gold->transform->anchoredPosition = {400.0f, 850.0f};
        session->goldIconPoint = gold->transform;
        engine::GameObject::Create("TemplateRegistry", canvas)->AddComponent<TemplateRegistry>()->goldMoveEffectTemplate =
            CoinTemplate::Make();
        engine::GameObject::Create("Effects", canvas)->AddComponent<EffectManager>();
        ads = engine::GameObject::Create("Ads", canvas)->AddComponent<AdsShower>();

        menu = navigation_test::AddScreen(canvas, "menu", navigation_test::Instant());
        game = navigation_test::AddScreen(canvas, "game", navigation_test::Instant());
        screens = navigation_test::AddScreenManager(canvas, {menu, game}, "menu");
        popup = WinPopupBuilder::Add(*popups, canvas);
    }

    void TearDown() override {
        engine::Prefs::Close();
        DataModel::UserDataStorage::mapLevels.clear();
        engine::Clock::UseSystem();
    }

    DataInGame& Record() { return *session->dataInGame; }
    // The player record as stored.
    DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }

    // Starts the level at play position (1-based) in normal or daily mode, as the session does.
    void Start(int position, bool daily = false) {
        host.Step();
        session->SetUpGame(position - 1, daily);
        screens->Show("game");
        host.Step();
    }
    // Opens the popup over the level being played.
    void Open() {
        popups->Show(WinPopup::kId);
        host.Step();
    }
    bool Shown() const { return popup->gameObject->ActiveInHierarchy() && popup->IsShowing(); }
    bool Active(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveInHierarchy(); }
    // The event names reported, in order.
    std::vector<std::string> Events() const { return analytics.Names(); }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable());
        button->onClick.Invoke();
    }
    engine::Button* NextButton() { return popup->normalWinObj->GetChild(0)->GetComponent<engine::Button>(); }

    io_test::TempDir data_;
    analytics_test::AnalyticsRecorder analytics;
    testing_support::TestHost host;
    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    GameManager* session = nullptr;
    AdsShower* ads = nullptr;
    navigation_test::RecordingScreen* menu = nullptr;
    navigation_test::RecordingScreen* game = nullptr;
    ScreenObjManager* screens = nullptr;
    WinPopup* popup = nullptr;
};

}  // namespace win_test
