#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device's in-app store. Its catalogue (ids, types, prices, titles) is the shipped
// assets/store/products.json. The game initialises it with the products it sells; a purchase
// opens the store's own dialog (drawn by a presenter the game sets) and a Buy there records the
// purchase in the data folder before the listener hears of it; a purchase that cannot be recorded
// there is refused (StorageFull) and costs nothing. A purchase stays pending until the game
// confirms it, and every pending purchase is delivered again at the next initialisation, but one
// of a product the game does not sell, which is kept aside in the file instead.
// Results arrive on a later frame through the main-thread queue.
class Store {
public:
    static constexpr const char* kCatalogueFile = "products.json";
    static constexpr const char* kPendingFile = "store_pending.json";
    // A pending file that cannot be read is kept aside under this name.
    static constexpr const char* kDamagedPendingFile = "store_pending.damaged.json";

    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    // StorageFull: the purchase could not be recorded on the device, so it was not made.
    enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined, StorageFull };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };
    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
        double price = 0.0;
        std::string currency;
        std::string title;
        // The price as the player reads it, "$1.99".
        std::string priceText;
    };
    struct Purchase {
        std::string transactionId;
        std::string productId;
    };
    // What the pending file holds: the number of the next transaction, the purchases not confirmed
    // yet and those kept aside.
    struct PendingRecord {
        long long nextTransaction = 1;
        std::vector<Purchase> pending;
        std::vector<Purchase> keptAside;
    };
    // The highest transaction number the store counts to.
    static constexpr long long kMaxTransaction = 1LL << 53;
    // What the open dialog offers.
    struct Offer {
        std::string productId;
        std::string title;
        std::string priceText;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() = 0;
        // message may be empty.
        virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
        virtual void OnPurchase(const Purchase& purchase) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
    };
    // Shown the offer when the dialog opens, nothing when it closes.
    using Presenter = std::function<void(const std::optional<Offer>& offer)>;

    // Starts the initialisation with the game's products; listener hears its result, then every
    // pending purchase, then each purchase. It must stay alive until Detach.
    static void Initialize(const std::vector<ProductDefinition>& products, Listener* listener);
    // Nothing more reaches listener, not even a result already on its way.
    static void Detach(const Listener* listener);
    static bool IsInitialized();
    // A product of the game's that the catalogue sells; null before the initialisation succeeds.
    static const Product* FindProduct(const std::string& productId);

    // Opens the dialog for the product; a failure when it cannot.
    static void InitiatePurchase(const std::string& productId);
    // The dialog's Buy (true) or Cancel (false); nothing without an open dialog.
    static void AnswerDialog(bool buy);
    static const std::optional<Offer>& OpenDialog();
    // The game has delivered the purchase: it leaves the pending file.
    static void ConfirmPendingPurchase(const std::string& transactionId);
    static const std::vector<Purchase>& PendingPurchases();
    // Pending purchases of products the game does not sell, kept in the pending file undelivered.
    static const std::vector<Purchase>& KeptAsidePurchases();
    // Purchases refused this run because their record could not be stored.
    static int UnrecordedPurchases();

    static void SetPresenter(Presenter presenter);

    // The pending file's text read; nothing when it is not a pending file. A file of before the
    // kept-aside list has none; the transaction number is brought into 1 ... kMaxTransaction.
    static std::optional<PendingRecord> ParsePending(const std::string& text);
    static std::string PendingText(const PendingRecord& record);

    static std::string ToString(InitializationFailureReason reason);
    static std::string ToString(PurchaseFailureReason reason);
    // "Consumable", "NonConsumable", "Subscription"; nothing for another text.
    static std::optional<ProductType> ParseType(const std::string& text);
    // "$1.99", "€0.99", "£4.49", else "2.49 CHF".
    static std::string PriceText(double price, const std::string& currency);

    static void ResetForTests();
};

}  // namespace platform
