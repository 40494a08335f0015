/*
 * Plays the coin purchase from the free-coins popup through the shop to the store's own dialog,
 * and checks the gold that ends up stored. A press on Buy puts the shop into a wait with its
 * buttons off; the dialog's answer reaches the controller, which credits the gold, and the shop
 * then closes by itself after a delay. A failed purchase leads back to the free-coins popup, a
 * completed one does not. Store settings, catalogue files and pending purchases have to be in
 * place before Build(), because the store starts there. Time moves on only through the host's
 * steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DataFiles.h"
#include "unit/game/screens/ShopTestScene.h"

using namespace shop_test;

namespace {

using platform::Store;

// The Buy of the store's dialog, as its button does it.
class ShopFlow : public ShopTest {
protected:
    // A failed assertion leaves only this helper, not the test that called it. The two steps give
    // the dialog's answer time to reach the shop.
    void TapStoreButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(DialogShown());
        Click(button);
        host.Step(2);
    }
    // Waits out the shop's close.
    void Close() { host.Advance(BuyCoinsPopup::kCloseDelay + 0.3); }
    // The shop is waiting while it is shown with both buttons refusing clicks; once it has closed
    // this is false as well.
    bool Waiting() const { return Shown(shop) && !shop->btn_buy->IsInteractable() && !shop->btn_noTks->IsInteractable(); }
};

TEST_F(ShopFlow, FreeCoinsShowTheRewardAndTheShopOrOnlyTheBottomCloseAsTheSwitchSays) {
    Build();
    for (const bool switchOn : {true, false}) {
        DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(switchOn);
        popups->Show(GetCoinsPopup::kId);
        host.Step();
        EXPECT_EQ(getCoins->rewardText->text, "30");
        EXPECT_EQ(Active(getCoins->btn_shop), switchOn);
        EXPECT_EQ(Active(getCoins->btn_noTks), switchOn);
        EXPECT_EQ(Active(getCoins->btn_noTksBottom), !switchOn);
        // The button that closes the popup depends on the switch: the upper one goes together with
        // the shop button, the bottom one replaces both.
        Click(switchOn ? getCoins->btn_noTks : getCoins->btn_noTksBottom);
        host.Advance(0.5);
        EXPECT_FALSE(Shown(getCoins));
    }
    EXPECT_EQ(Count("scr_get_coins"), 2);
}

TEST_F(ShopFlow, WithoutARewardedVideoTheAdvertButtonLooksDisabledAndDoesNothing) {
    rewarded.available = false;
    Build();
    popups->Show(GetCoinsPopup::kId);
    host.Step();
    EXPECT_FALSE(getCoins->btn_reward->IsInteractable());
    // Called directly, past the disabled button, to show that the handler itself refuses when no
    // video is available.
    getCoins->OnEarnReward();
    host.Advance(0.5);
    EXPECT_EQ(rewarded.shows, 0);
    EXPECT_TRUE(Shown(getCoins));
    EXPECT_TRUE(getCoins->btn_shop->IsInteractable());
    // A video that loads meanwhile makes it usable.
    rewarded.available = true;
    host.Step();
    EXPECT_TRUE(getCoins->btn_reward->IsInteractable());
}

TEST_F(ShopFlow, TheFreeCoinsAdvertPaysOnlyWhenWatchedAndClosesEitherWay) {
    Build();
    for (const bool earned : {true, false}) {
        popups->Show(GetCoinsPopup::kId);
        host.Step();
        // Read anew in each round, since the first one has already added 30.
        const int before = session->GetDataInGame()->gold;
        Click(getCoins->btn_reward);
        host.Step();
        EXPECT_EQ(rewarded.shownPlacement, AdsPlacement::GetGoldOnPanelClickRewarded);
        EXPECT_FALSE(getCoins->btn_shop->IsInteractable()) << "the buttons wait for the advert";
        // The result is delivered by hand; until then the advert counts as running and the buttons
        // stay off.
        rewarded.Deliver(earned);
        host.Step();
        EXPECT_EQ(Stored().gold, before + (earned ? 30 : 0));
        // The gold is stored at once while the popup stays for kCloseDelay, so a payment does not
        // depend on the close.
        EXPECT_TRUE(Shown(getCoins));
        host.Advance(GetCoinsPopup::kCloseDelay + 0.3);
        EXPECT_FALSE(Shown(getCoins));
    }
}

TEST_F(ShopFlow, TheShopShowsTheRemoteAmountAndTheStoresPrice) {
    Build();
    OpenShop();
    EXPECT_FALSE(Shown(getCoins));
    ASSERT_TRUE(Shown(shop));
    EXPECT_EQ(shop->amountCoinsText->text, "900");
    EXPECT_EQ(shop->priceText->text, "$1.99");
    EXPECT_TRUE(shop->btn_buy->IsInteractable());
    EXPECT_EQ(Count("scr_shop"), 1);
}

TEST_F(ShopFlow, BuyingThroughTheStoreDialogCreditsTheAmountOnceAndClosesTheShop) {
    Build();
    OpenShop();
    Click(shop->btn_buy);
    host.Step();
    // The wait begins with the press and not with the dialog's answer, so a second press cannot
    // start another purchase.
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(dialog->titleText->text, "A pile of coins");
    EXPECT_EQ(dialog->priceText->text, "$1.99");
    TapStoreButton(dialog->btn_buy);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Stored().gold, kStartGold + 900) << "stored as it is credited";
    // An empty list means that the purchase was confirmed to the store, so a later start has
    // nothing to deliver again.
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_EQ(Count("action_buy_coins_success"), 1);
    Close();
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(Shown(getCoins)) << "a completed purchase opens nothing";
    host.Advance(2.0);
    // The counter's text is compared where the scene has one, else the number itself. After 2 s it
    // has to read 1000, the 100 at the start plus 900.
    EXPECT_EQ(session->goldText ? session->goldText->text : std::to_string(session->GetDataInGame()->gold), "1000");
    EXPECT_EQ(session->GetDataInGame()->gold, kStartGold + 900);
}

// Cancel in the store's dialog, or Buy there with the payment declined.
class FailedPurchase : public ShopFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedPurchase, EndsWithTheFreeCoinsPopupAndNoGold) {
    const bool decline = GetParam();
    // The decline has to be configured before Build() starts the store.
    if (decline) platform::PlatformConfig::Current().storeSettings = {{"purchase", "decline"}};
    Build();
    OpenShop();
    Click(shop->btn_buy);
    host.Step();
    // Both ways run through the same failure path in the shop and differ in the logged reason.
    TapStoreButton(decline ? dialog->btn_buy : dialog->btn_cancel);
    EXPECT_TRUE(host.Logged(decline ? "OnPurchaseFailed: PaymentDeclined" : "OnPurchaseFailed: UserCancelled"));
    EXPECT_EQ(Count("action_shop_purchase_failure"), 1);
    Close();
    EXPECT_FALSE(Shown(shop));
    EXPECT_TRUE(Shown(getCoins));
    EXPECT_EQ(Stored().gold, kStartGold);
    EXPECT_TRUE(Store::PendingPurchases().empty());
}

// Bool() runs the test with false, the cancel, and with true, the decline.
INSTANTIATE_TEST_SUITE_P(CancelOrDecline, FailedPurchase, ::testing::Bool());

TEST_F(ShopFlow, APurchaseOfAnotherProductDoesNotEndTheWait) {
    Build();
    OpenShop();
    Click(shop->btn_buy);
    host.Step();
    // A purchase and a failure of another product both reach the controller while the shop waits.
    // Neither may end the wait, or the shop would close before its own dialog is answered.
    controller->OnPurchase({"T-other", "com.quorvane.words.puzzle.other"});
    controller->PurchaseFailed.Invoke("com.quorvane.words.puzzle.other");
    host.Advance(1.0);
    EXPECT_TRUE(Waiting());
    TapStoreButton(dialog->btn_buy);
    EXPECT_EQ(Stored().gold, kStartGold + 900);
}

TEST_F(ShopFlow, ThePurchaseCreditsTheAmountTheShopShowed) {
    Build();
    OpenShop();
    Click(shop->btn_buy);
    host.Step();
    // The remote amount changes while the store's dialog is open.
    DataModel::UserDataStorage::SetAmountCoinsProduct1(500);
    TapStoreButton(dialog->btn_buy);
    // The amount is fixed before the dialog is answered: the player saw 900 and gets 900, not the
    // 500 set meanwhile.
    EXPECT_EQ(Stored().gold, kStartGold + 900);
}

TEST_F(ShopFlow, WithoutARemoteAmountTheShopSellsTheProductsOwnAmount) {
    // A remote amount of 0 counts as none, so the product's own 700 is shown and credited.
    DataModel::UserDataStorage::SetAmountCoinsProduct1(0);
    Build({{kCoins, Store::ProductType::Consumable, 700, 1.99f}});
    OpenShop();
    EXPECT_EQ(shop->amountCoinsText->text, "700");
    Click(shop->btn_buy);
    host.Step();
    TapStoreButton(dialog->btn_buy);
    EXPECT_EQ(Stored().gold, kStartGold + 700);
}

TEST_F(ShopFlow, WithoutAStoreTheBuyButtonIsUnavailableAndSaysWhy) {
    platform::PlatformConfig::Current().storeSettings = {{"init", "fail"}};
    Build();
    OpenShop();
    EXPECT_EQ(shop->priceText->text, BuyCoinsPopup::kUnavailable);
    EXPECT_FALSE(shop->btn_buy->IsInteractable());
    EXPECT_TRUE(shop->btn_noTks->IsInteractable());
    // The button is off, so a press arrives as a refused click, which answers with the reason in a
    // toast.
    shop->btn_buy->onRefusedClick.Invoke();
    host.Step();
    EXPECT_TRUE(host.Logged(std::string("GameToast: ") + BuyCoinsPopup::kStoreDown));
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Shown(shop));
    Click(shop->btn_noTks);
    host.Advance(0.5);
    EXPECT_FALSE(Shown(shop));
    EXPECT_TRUE(Shown(getCoins));
}

TEST_F(ShopFlow, WithoutTheProductTheFallbackPriceShowsAndBuyFailsCleanly) {
    // The store sells another product; the scene lacks the coins.
    io_test::TempDir assets;
    // The catalogue must exist before Build(), as the store reads its products when it starts.
    std::filesystem::create_directories(assets.Path() / "store");
    std::ofstream(assets.Path() / "store" / Store::kCatalogueFile)
        << R"({"products":[{"id":"no_ads","type":"NonConsumable","price":2.99,"currency":"USD","title":"No adverts"}]})";
    platform::PlatformConfig::Current().assetsDir = assets.Path().string();
    Build({{"no_ads", Store::ProductType::NonConsumable, 0, 2.99f}});
    // The store is up here and just lacks the product. That is why Buy stays usable and ends as a
    // failed purchase without a dialog.
    EXPECT_TRUE(host.Logged("In-App Purchasing successfully initialized"));
    OpenShop();
    EXPECT_EQ(shop->priceText->text, "$--");
    Click(shop->btn_buy);
    host.Step();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Count("action_shop_purchase_failure"), 1);
    Close();
    EXPECT_TRUE(Shown(getCoins));
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(ShopFlow, APurchaseLeftPendingByAnEarlierRunIsCreditedOnceAtStart) {
    const std::string pending = R"({"nextTransaction":8,"pending":[{"transactionId":"T1-7","productId":")" + std::string(kCoins) + R"("}]})";
    std::string error;
    // Written before Build(), so the start finds the purchase and credits it without the shop
    // being opened.
    ASSERT_TRUE(platform::DataFiles::Replace(platform::DataFiles::PathOf(Store::kPendingFile), pending, platform::DataFiles::Durability::Lazy, &error));
    Build();
    EXPECT_EQ(Stored().gold, kStartGold + 900);
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_FALSE(Shown(shop));
    // Delivered once more (the confirmation lost to a kill): nothing more.
    controller->OnPurchase({"T1-7", kCoins});
    EXPECT_EQ(Stored().gold, kStartGold + 900);
}

TEST_F(ShopFlow, TwoReportsBeforeTheWaitingShopResumesAreBothCredited) {
    Build();
    OpenShop();
    Click(shop->btn_buy);
    host.Step();
    // Both reports arrive within one frame, before the waiting shop runs again. Keeping just the
    // latest would credit 900 instead of 1800.
    controller->OnPurchase({"T-a", kCoins});
    controller->OnPurchase({"T-b", kCoins});
    host.Step();
    EXPECT_EQ(Stored().gold, kStartGold + 2 * 900);
    EXPECT_EQ(controller->CreditPurchase(*controller->GetProductDataById(kCoins), [] {}), false) << "none left uncredited";
}

}  // namespace
