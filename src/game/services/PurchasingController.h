#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/PurchasingProductData.h"
#include "platform/Store.h"

namespace Purchasing {

// The game's bridge to the store: it registers the scene's products, gives their prices, starts
// purchases and turns the store's results into Purchased and PurchaseFailed. A bought product is
// confirmed to the store only once the game has credited it (CreditPurchase), and each credit is
// stored together with its transaction in a ledger, so a purchase whose credit a kill interrupted
// is delivered again at the next start and credited once. An unreadable ledger is kept aside and
// the transactions still legible in it make the new one, so that none of them is credited again.
class PurchasingController : public MonoSingleton<PurchasingController>, public platform::Store::Listener {
public:
    // The credited transactions, newest last, at most kLedgerSize of them.
    static constexpr const char* kLedgerKey = "CreditedPurchases";
    static constexpr size_t kLedgerSize = 64;

    // Set in the scene.
    std::vector<PurchasingProductData> products;

    // The product bought (null when the scene does not configure it); every raise calls for one
    // CreditPurchase.
    engine::Event<const PurchasingProductData*> Purchased;
    // The id of the product whose purchase failed.
    engine::Event<const std::string&> PurchaseFailed;

    const std::vector<PurchasingProductData>& Products() const { return products; }

    void Awake() override;
    void OnDestroy() override;

    const PurchasingProductData* GetProductDataById(const std::string& productId) const;
    // The store has initialised: prices and purchases work.
    bool StoreReady() const { return storeReady_; }
    // "" before the store is ready, nothing for a product the store does not sell.
    std::optional<std::string> GetLocalizedPrice(const std::string& productId) const;
    // Without a store, PurchaseFailed for productId at once.
    void InitiatePurchase(const std::string& productId);
    // Runs credit for the oldest delivered, not yet credited purchase of product, stored in one
    // write with its ledger entry, then confirms it to the store once that write is on disk. False
    // when none waits.
    bool CreditPurchase(const PurchasingProductData& product, const std::function<void()>& credit);

    void OnInitialized() override;
    void OnInitializeFailed(platform::Store::InitializationFailureReason reason, const std::string& message) override;
    void OnPurchase(const platform::Store::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, platform::Store::PurchaseFailureReason reason) override;

    // The transactions of a ledger's text, newest last. A damaged text (not a JSON array of texts)
    // gives the ids still legible in it, each once: every run of characters that can be part of an
    // id (printable ASCII but a quote, a backslash or JSON punctuation) with a quote right
    // before or after it.
    struct Ledger {
        std::vector<std::string> transactions;
        bool damaged = false;
    };
    static Ledger ParseLedger(const std::string& text);

private:
    std::vector<std::string> ReadLedger() const;

    bool storeReady_ = false;
    // Delivered to the game, not yet credited, oldest first.
    std::deque<platform::Store::Purchase> uncredited_;
};

}  // namespace Purchasing
