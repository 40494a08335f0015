/*
 * Gives tests a repeatable shop scene: a fixed day, a stored player record and a scripted advert
 * beneath the built popups and the purchase controller. SetUp prepares the global state and the
 * record but no scene; a test calls Build itself, which leaves room to change the record or pass
 * other products first. Build fills the pointers the helpers use, so OpenShop and DialogShown need
 * it to have run. After its clicks a test can look at the stored record, the reported event names
 * and the state of the popups. TearDown puts the global clock, configuration and services back.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/BuyCoinsPopupBuilder.h"
#include "content/CoinTemplate.h"
#include "content/GetCoinsPopupBuilder.h"
#include "content/StoreDialogBuilder.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/EffectManager.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/PurchasingController.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "platform/Store.h"
#include "platform/StoreDialog.h"
#include "support/TestHost.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/framework/NavigationTestScene.h"
#include "unit/game/screens/WinTestScene.h"
#include "unit/game/services/AnalyticsRecorder.h"

// The free-coins popup and the coin shop in a small scene: the session with its gold and flying
// coins, the popup manager with both built popups, the advert orchestrator with a scripted
// rewarded video, the purchase controller with the coin product over the shipped catalogue, and
// the store's dialog. The store's files and the preference store live in a folder of their own.
namespace shop_test {

constexpr const char* kCoins = BuyCoinsPopup::kProductId;
constexpr int kStartGold = 100;

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration is global, so it starts again from its defaults before the two folders
        // are set; a field left by an earlier test would otherwise carry over.
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        platform::PlatformConfig::Current().dataDir = data_.Path().string();
        platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
        testing_support::ResetAllServices();
        // The clock stands on the same day that StoreRecord writes as the gift day, so the outcome
        // doesn't depend on when the tests run.
        engine::Clock::Set(win_test::kToday);
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(true);
        // The same 900 coins as in Build's default product; change the two together.
        DataModel::UserDataStorage::SetAmountCoinsProduct1(900);
        // Has to follow DeleteAll, which would wipe the record again.
        StoreRecord();
    }
    void TearDown() override {
        // Closed here because data_ and its folder still exist during TearDown; members are
        // destroyed after it.
        engine::Prefs::Close();
        engine::Clock::UseSystem();
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
    }

    // A returning player with kStartGold who took today's gift.
    static void StoreRecord() {
        DataInGame stored;
        stored.lastLevel = 1;
        stored.gold = kStartGold;
        stored.dayGift = win_test::kToday.day;
        stored.monthGift = win_test::kToday.month;
        stored.yearGift = win_test::kToday.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }

    // Builds the scene with the scene's products and steps until the store has answered.
    void Build(std::vector<Purchasing::PurchasingProductData> products = {
                   {kCoins, platform::Store::ProductType::Consumable, 900, 1.99f}}) {
        {
            // The batch lasts for the inner block, so values assigned after AddComponent, such as
            // the products and the coin template, are in place before it ends.
            engine::ActivationBatch batch;
            canvas = navigation_test::MakeCanvas();
            popups = engine::GameObject::Create("PopupManager", canvas)->AddComponent<PopupManager>();
            session = engine::GameObject::Create("GameManager", canvas)->AddComponent<GameManager>();
            engine::GameObject* gold = engine::GameObject::Create("GoldIcon", canvas);
            gold->transform->anchoredPosition = {400.0f, 850.0f};
            session->goldIconPoint = gold->transform;
            engine::GameObject::Create("TemplateRegistry", canvas)->AddComponent<TemplateRegistry>()->goldMoveEffectTemplate =
                CoinTemplate::Make();
            engine::GameObject::Create("Effects", canvas)->AddComponent<EffectManager>();
            ads = engine::GameObject::Create("Ads", canvas)->AddComponent<AdsShower>();
            controller = engine::GameObject::Create("PurchasingController", canvas)->AddComponent<Purchasing::PurchasingController>();
            controller->products = std::move(products);
            getCoins = GetCoinsPopupBuilder::Add(*popups, canvas);
            shop = BuyCoinsPopupBuilder::Add(*popups, canvas);
            // Created without a parent, so the dialog stands outside the canvas.
            engine::GameObject* overlays = engine::GameObject::Create("Overlays");
            StoreDialogBuilder::Add(*overlays);
            dialog = overlays->GetComponentInChildren<platform::StoreDialog>();
        }
        // Set once the batch has ended and before the first step, so the frames stepped from here
        // on run with the scripted video.
        ads->RewardedVideoAdController = &rewarded;
        host.Step(3);
    }

    // A missing or unreadable record comes back as a default DataInGame, not as a failure, so a
    // wrong value in a check can also mean that nothing was stored.
    DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }
    static bool Shown(const Popup* popup) { return popup->gameObject->ActiveInHierarchy() && popup->IsShowing(); }
    static bool Active(const engine::Ref<engine::Button>& button) { return button && button->gameObject->ActiveInHierarchy(); }
    bool DialogShown() const { return dialog->panel->ActiveInHierarchy(); }
    // An ASSERT that fails here leaves this helper but not the calling test, which runs on with
    // the failure recorded.
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->IsInteractable()) << button->gameObject->name;
        button->onClick.Invoke();
    }
    // Opens the shop the way the free-coins popup does and lets it come in.
    void OpenShop() {
        // Goes through the button on the free-coins popup, so it also fails when that button can't
        // be pressed. The step lets the first popup appear before the click, and the longer
        // advance covers the shop's entry.
        popups->Show(GetCoinsPopup::kId);
        host.Step();
        Click(getCoins->btn_shop);
        host.Advance(0.4);
    }
    // Matches whole names; an event that was not reported gives 0.
    int Count(const std::string& name) const {
        const std::vector<std::string> names = analytics.Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Declared first and so destroyed last, after the host and the other members.
    io_test::TempDir data_;
    analytics_test::AnalyticsRecorder analytics;
    testing_support::TestHost host;
    win_test::ScriptedRewarded rewarded;
    // This pointer and those below stay null until Build.
    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    GameManager* session = nullptr;
    AdsShower* ads = nullptr;
    Purchasing::PurchasingController* controller = nullptr;
    GetCoinsPopup* getCoins = nullptr;
    BuyCoinsPopup* shop = nullptr;
    platform::StoreDialog* dialog = nullptr;
};

}  // namespace shop_test
