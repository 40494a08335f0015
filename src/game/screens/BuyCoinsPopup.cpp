/*
 * Sells the coin product and turns each delivered purchase into gold. Showing the popup loads the
 * product, its price and the amount; OnBuy then starts a routine that subscribes to both store
 * outcomes, begins the purchase, waits frame by frame and closes the popup. The routine and
 * OnUnattendedPurchase hear the same Purchased event and share purchaseResult_: while it exists
 * without a value, the report is left to the routine. Both paths end in Credit, the one place
 * where gold is paid.
 */
#include "game/screens/BuyCoinsPopup.h"

#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/GameToast.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Timer.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/services/MonitoringActions.h"
#include "game/services/PurchasingController.h"
#include "game/services/UserDataStorage.h"

using Purchasing::PurchasingController;
using Purchasing::PurchasingProductData;

namespace {

// "${0}" with the price: the shortest text that reads back as it, "1.99"; "--" without a product.
std::string FormatPrice(const std::string& format, const PurchasingProductData* product) {
    std::string price = "--";
    if (product != nullptr) price = engine::FloatText::Shortest(product->Price());
    std::string text = format;
    // Only the first "{0}" is replaced, over its 3 characters; a format without one comes back
    // unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, price);
    return text;
}

// The remote amount; the product's own while the remote one is none (not yet copied, or zero).
int CoinAmount(const PurchasingProductData* product) {
    const int remote = DataModel::UserDataStorage::AmountCoinsProduct1();
    // With a remote amount of 0 and a product worth 500 this gives 500; without a product the 0
    // itself is returned.
    return remote > 0 || product == nullptr ? remote : product->PurchasedAmount();
}

}  // namespace

void BuyCoinsPopup::Initialize() {
    if (PurchasingController* store = PurchasingController::Instance()) {
        // Removing before adding leaves a single subscription when Initialize runs again; a
        // doubled one would handle each report twice.
        store->Purchased.Remove(this, &BuyCoinsPopup::OnUnattendedPurchase);
        store->Purchased.Add(this, &BuyCoinsPopup::OnUnattendedPurchase);
    }
    if (btn_buy) {
        btn_buy->onRefusedClick.Remove(this, &BuyCoinsPopup::OnBuyRefused);
        btn_buy->onRefusedClick.Add(this, &BuyCoinsPopup::OnBuyRefused);
    }
}

void BuyCoinsPopup::OnShowing(const Values* /*inData*/) {
    // A success left from an earlier showing would keep OnHiding from leading back to the other
    // popup.
    _purchaseSuccess = false;
    PurchasingController* store = PurchasingController::Instance();
    productData = store != nullptr ? store->GetProductDataById(kProductId) : nullptr;
    // Kept, not read again at the credit, so that the purchase pays the number the player saw even
    // if the remote amount changes during the wait.
    shownAmount_ = CoinAmount(productData);
    if (amountCoinsText) amountCoinsText->text = std::to_string(shownAmount_);
    const std::optional<std::string> price = store != nullptr ? store->GetLocalizedPrice(kProductId) : std::nullopt;
    // A store that is not ready outranks any known price. After that the store's localized price
    // wins, and the product's own is the fallback: 1.99 reads "$1.99", no product "$--".
    if (priceText) priceText->text = !StoreReady() ? kUnavailable : price ? *price : FormatPrice(_priceFormat, productData);
    MonitoringActions::ScreenShop();
    VisibleButtonDaily(true);
}

void BuyCoinsPopup::OnHiding() {
    Popup::OnHiding();
    if (_purchaseSuccess) return;
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(GetCoinsPopup::kId);
}

void BuyCoinsPopup::OnBuy() { engine::Async::Run(TryPurchaseProduct(this, productData)); }

void BuyCoinsPopup::VisibleButtonDaily(bool visible) {
    if (btn_buy) btn_buy->interactable = visible && StoreReady();
    if (btn_noTks) btn_noTks->interactable = visible;
}

engine::Routine BuyCoinsPopup::TryPurchaseProduct(engine::Ref<BuyCoinsPopup> popup, const PurchasingProductData* product) {
    const engine::Ref<PurchasingController> store = PurchasingController::Instance();
    // Shared by the two callbacks, the routine and the popup, so it lives as long as the last of
    // them. No value means the store has not answered yet.
    const auto result = std::make_shared<std::optional<bool>>();
    const bool canBuy = store && product != nullptr;
    uint64_t purchased = 0;
    uint64_t failed = 0;
    if (canBuy) {
        // Only this very product; a report with none or of another one leaves the wait running.
        purchased = store->Purchased.Add([result, product](const PurchasingProductData* bought) {
            if (bought == product) *result = true;
        });
        // Failures are reported by id alone, so this matches on the id where the success above
        // matches on the product itself.
        failed = store->PurchaseFailed.Add([result, id = product->Id()](const std::string& productId) {
            if (productId != id) return;
            *result = false;
            MonitoringActions::EventShopPurchaseFailure();
        });
    }
    popup->VisibleButtonDaily(false);
    // Set before the purchase starts: from here OnUnattendedPurchase stands back, and the same
    // report is not credited by both.
    popup->purchaseResult_ = result;
    if (canBuy) {
        // Comes after both subscriptions, so that an answer given during this very call is still
        // heard.
        store->InitiatePurchase(product->Id());
    } else {
        // Nothing to buy: the purchase fails at once instead of waiting with both buttons off.
        *result = false;
        MonitoringActions::EventShopPurchaseFailure();
    }
    while (!result->has_value()) co_await engine::NextFrame();

    // The popup can be destroyed during the wait. The subscriptions below are removed in either
    // case, since they sit on the store and not on the popup.
    if (popup) {
        BuyCoinsPopup* self = popup.Get();
        // A true result comes only from the Purchased callback, which is added only with a
        // product, so product is not null here.
        if (**result) self->Credit(*product, self->shownAmount_);
        self->purchaseResult_.reset();
        Timer::Schedule(self, kCloseDelay, [self, success = **result] {
            self->_purchaseSuccess = success;
            self->Hide(false);
        });
    }
    if (store) {
        store->Purchased.Remove(purchased);
        store->PurchaseFailed.Remove(failed);
    }
}

bool BuyCoinsPopup::StoreReady() {
    const PurchasingController* store = PurchasingController::Instance();
    return store != nullptr && store->StoreReady();
}

void BuyCoinsPopup::OnBuyRefused() {
    // The button is also greyed during a purchase; with the store ready such a tap gets no
    // message.
    if (!StoreReady()) GameToast::Say(kStoreDown);
}

void BuyCoinsPopup::OnUnattendedPurchase(const PurchasingProductData* product) {
    if (product == nullptr || product->Id() != kProductId) return;
    if (purchaseResult_ && !purchaseResult_->has_value()) return;
    // Uses the current amount, because shownAmount_ is still 0 when a purchase arrives before the
    // popup was ever shown.
    Credit(*product, CoinAmount(product));
}

bool BuyCoinsPopup::Credit(const PurchasingProductData& product, int amount) {
    PurchasingController* store = PurchasingController::Instance();
    GameManager* session = GameManager::Instance();
    if (store == nullptr || session == nullptr) return false;
    const engine::Vector3 from = btn_buy ? btn_buy->transform->GetPosition() : engine::Vector3{};
    // The payment is handed to the store as a callback, and the purchase is reported only when the
    // store accepts the credit. The start position was read beforehand, so the callback does not
    // need the button.
    if (!store->CreditPurchase(product, [session, amount, from] { session->EarnRewardGold(amount, from); })) return false;
    MonitoringActions::EventShopPurchase();
    return true;
}
