#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/NotificationToastBuilder.h"
#include "drive/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "game/framework/GameToast.h"
#include "game/framework/PopupManager.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/services/CloudServicesController.h"
#include "game/services/PurchasingController.h"
#include "game/services/SaveFailureNotice.h"
#include "platform/Store.h"
#include "platform/StoreDialog.h"
#include "platform/overlays/NotificationToast.h"
#include "scene/BoardScene.h"
#include "scene/StoreOverlay.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/services/StartUpServices.h"

namespace {

// The player's way to coins in the real game scene, by touch: the header's gold counter opens the
// free coins, its shop button the coin shop, whose buy button opens the store's dialog over it.
// The services start as the app starts them, with the shipped server values.
class ShopScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        start_up::ResetServices(data_.Path().string());
    }
    void TearDown() override {
        store_overlay::Reset();
        BoardScene::TearDown();
    }
    // Starts the cloud services, which switch the shop on, then the game on its first level, with the
    // store's dialog over it.
    void Start() {
        dialog = store_overlay::Prepare();
        DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(false);
        CloudServicesController::InitializeCloudServices();
        host.Step(30);
        Boot();
    }

    static Popup* PopupOf(const std::string& id) { return PopupManager::instance->GetPopupById(id); }
    static bool Shown(const std::string& id) { return PopupOf(id)->gameObject->ActiveInHierarchy() && PopupOf(id)->IsShowing(); }
    static GetCoinsPopup& GetCoins() { return *dynamic_cast<GetCoinsPopup*>(PopupOf(GetCoinsPopup::kId)); }
    static BuyCoinsPopup& Shop() { return *dynamic_cast<BuyCoinsPopup*>(PopupOf(BuyCoinsPopup::kId)); }
    static GameToast& Toast() { return *engine::FindObjectOfType<GameToast>(); }
    static DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }

    void TapAndSettle(const engine::GameObject* button, float seconds = 0.5f) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << button->name;
        finger.Tap(*button);
        host.Advance(seconds);
    }
    // From the board to the store's dialog.
    void OpenStoreDialog() {
        TapAndSettle(Session().goldContainer->gameObject);
        ASSERT_TRUE(Shown(GetCoinsPopup::kId));
        TapAndSettle(GetCoins().btn_shop->gameObject);
        ASSERT_TRUE(Shown(BuyCoinsPopup::kId));
        ASSERT_FALSE(Shown(GetCoinsPopup::kId));
        TapAndSettle(Shop().btn_buy->gameObject);
    }

    io_test::TempDir data_;
    AutoPlayer finger{host.GetEngine()};
    platform::StoreDialog* dialog = nullptr;
};

TEST_F(ShopScene, TheGoldCounterLeadsToTheShopAndABuyInTheStoreDialogFliesTheCoinsIn) {
    Start();
    EXPECT_TRUE(DataModel::UserDataStorage::IsShopBtnOnScreenGetCoins()) << "the shipped server values switch the shop on";
    const int before = Stored().gold;
    OpenStoreDialog();
    ASSERT_TRUE(dialog->panel->ActiveInHierarchy());
    EXPECT_EQ(Shop().priceText->text, "$1.99");
    EXPECT_EQ(Shop().amountCoinsText->text, "900");

    TapAndSettle(dialog->btn_buy->gameObject, 0.1f);
    EXPECT_FALSE(dialog->panel->ActiveInHierarchy());
    EXPECT_EQ(Stored().gold, before + 900) << "stored at once";
    EXPECT_NE(Session().goldText->text, std::to_string(before + 900)) << "the counter waits for the coins";
    host.Advance(3.0);
    EXPECT_EQ(Session().goldText->text, std::to_string(before + 900));
    EXPECT_FALSE(Shown(BuyCoinsPopup::kId));
    EXPECT_FALSE(Shown(GetCoinsPopup::kId));
    EXPECT_TRUE(platform::Store::PendingPurchases().empty());
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

TEST_F(ShopScene, CancelInTheStoreDialogLeadsBackToTheFreeCoins) {
    Start();
    const int before = Stored().gold;
    OpenStoreDialog();
    // The shop closes 0.3 s after the answer and fades out.
    TapAndSettle(dialog->btn_cancel->gameObject, 1.0f);
    EXPECT_FALSE(Shown(BuyCoinsPopup::kId));
    EXPECT_TRUE(Shown(GetCoinsPopup::kId));
    EXPECT_EQ(Stored().gold, before);
    // Its side close returns to the board, which takes words again.
    TapAndSettle(GetCoins().btn_noTks->gameObject);
    EXPECT_FALSE(Shown(GetCoinsPopup::kId));
    EXPECT_TRUE(AutoPlayer::BoardOpen());
}

TEST_F(ShopScene, TheBackKeyCancelsTheStoreDialogAndLeadsBackToTheFreeCoins) {
    Start();
    const int before = Stored().gold;
    OpenStoreDialog();
    ASSERT_TRUE(dialog->panel->ActiveInHierarchy());
    engine::Input::InjectBackKey();
    host.Advance(1.0);
    EXPECT_FALSE(dialog->panel->ActiveInHierarchy());
    EXPECT_FALSE(Shown(BuyCoinsPopup::kId));
    EXPECT_TRUE(Shown(GetCoinsPopup::kId));
    EXPECT_EQ(Stored().gold, before);
}

// The buy button of a store that failed to start reads "Unavailable", greyed; a tap on it says why
// and leaves the shop open, and its decline leads back to the free coins.
TEST_F(ShopScene, WithTheStoreUnavailableTheBuyButtonSaysSo) {
    platform::PlatformConfig::Current().storeSettings = {{"init", "fail"}};
    Start();
    const int before = Stored().gold;
    OpenStoreDialog();
    EXPECT_FALSE(dialog->panel->ActiveInHierarchy());
    ASSERT_TRUE(Shown(BuyCoinsPopup::kId));
    EXPECT_EQ(Shop().priceText->text, "Unavailable");
    EXPECT_FALSE(Shop().btn_buy->IsInteractable());
    EXPECT_TRUE(Toast().IsShowing());
    EXPECT_EQ(Toast().Message(), "The store is not available right now");
    EXPECT_EQ(Stored().gold, before);
    TapAndSettle(Shop().btn_noTks->gameObject);
    EXPECT_FALSE(Shown(BuyCoinsPopup::kId));
    EXPECT_TRUE(Shown(GetCoinsPopup::kId));
}

// store_pending.json is a folder: the store cannot record the purchase, so it is not made.
TEST_F(ShopScene, ABuyTheDeviceCannotRecordFailsAsOthersDoAndTheToastSaysTheDeviceIsFull) {
    std::filesystem::create_directories(data_ / platform::Store::kPendingFile);
    Start();
    engine::GameObject* overlays = engine::GameObject::Create("Toasts");
    NotificationToastBuilder::Add(*overlays);
    const platform::NotificationToast* toast = overlays->GetComponentInChildren<platform::NotificationToast>();
    const SaveFailureNotice* notice = overlays->GetComponentInChildren<SaveFailureNotice>();
    const int before = Stored().gold;
    OpenStoreDialog();
    ASSERT_TRUE(dialog->panel->ActiveInHierarchy());
    TapAndSettle(dialog->btn_buy->gameObject, 1.0f);
    EXPECT_FALSE(dialog->panel->ActiveInHierarchy());
    EXPECT_FALSE(Shown(BuyCoinsPopup::kId));
    EXPECT_TRUE(Shown(GetCoinsPopup::kId));
    EXPECT_EQ(Stored().gold, before);
    EXPECT_TRUE(platform::Store::PendingPurchases().empty());
    ASSERT_TRUE(toast->panel->ActiveSelf());
    EXPECT_EQ(toast->titleText->text, notice->purchaseTitle);
    EXPECT_EQ(toast->bodyText->text, notice->purchaseBody);
    EXPECT_EQ(notice->purchaseTitle, "Your device is full");
    EXPECT_TRUE(host.Logged("OnPurchaseFailed: StorageFull"));
}

}  // namespace
