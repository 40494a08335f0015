#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "game/services/PurchasingProductData.h"

// The coin shop (popup "buycoins"): it sells the coin product for AmountCoinsProduct1 gold through
// the store and flies the gold in; closed without a purchase it leads back to "getcoins". While the
// store is not ready the buy button reads kUnavailable, greyed, and a tap on it says why.
class BuyCoinsPopup : public Popup {
public:
    static constexpr const char* kId = "buycoins";
    static constexpr const char* kProductId = "com.quorvane.words.puzzle.product1";
    // From the purchase's result to the close.
    static constexpr float kCloseDelay = 0.3f;
    static constexpr const char* kUnavailable = "Unavailable";
    static constexpr const char* kStoreDown = "The store is not available right now";

    engine::Ref<engine::Button> btn_buy;
    // Its action is bound in the scene.
    engine::Ref<engine::Button> btn_noTks;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> amountCoinsText;

    // Subscribes the shop's credit of purchases that arrive while no purchase of the popup waits,
    // and the answer to a tap on the greyed buy button.
    void Initialize() override;
    void OnShowing(const Values* inData) override;
    void OnHiding() override;

    // Starts the purchase of the coin product; it ends on a later frame.
    void OnBuy();
    void VisibleButtonDaily(bool visible);

private:
    // The attended purchase: it waits for the store's answer, credits the amount shown, and closes.
    static engine::Routine TryPurchaseProduct(engine::Ref<BuyCoinsPopup> popup, const Purchasing::PurchasingProductData* product);
    // A coin purchase nobody waits for: one delivered again at start, or a second report.
    void OnUnattendedPurchase(const Purchasing::PurchasingProductData* product);
    void OnBuyRefused();
    static bool StoreReady();
    // Credits one delivered coin purchase with amount gold flying from the buy button, and reports
    // the purchase; false when none waits.
    bool Credit(const Purchasing::PurchasingProductData& product, int amount);

    std::string _priceFormat = "${0}";
    const Purchasing::PurchasingProductData* productData = nullptr;
    bool _purchaseSuccess = false;
    // The gold the popup showed, which a purchase credits.
    int shownAmount_ = 0;
    // The result of the purchase in progress; empty while it waits, none outside a purchase.
    std::shared_ptr<std::optional<bool>> purchaseResult_;
};
