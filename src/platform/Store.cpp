/*
 * Plays an app store for the game: it matches the game's products with a catalogue file, shows one
 * purchase dialog at a time and reports results to a listener. Initialize has to succeed before
 * InitiatePurchase can open a dialog; AnswerDialog then records the purchase on disk before
 * announcing it, and it stays pending until ConfirmPendingPurchase. Pending purchases are
 * announced again at the next successful initialisation. Listener calls go through Deliver on the
 * main-thread queue, and a generation number drops those queued before the listener changed.
 */
#include "platform/Store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/DataFiles.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The store's whole state for the run. The pending file mirrors pending, keptAside and
// nextTransaction; the other members live in memory.
struct StoreState {
    Store::Listener* listener = nullptr;
    bool initialized = false;
    // The game's products that the catalogue sells.
    std::vector<Store::Product> products;
    // Bought and recorded but not yet confirmed by the game, in order of purchase.
    std::vector<Store::Purchase> pending;
    // Pending purchases of products the game does not sell: never delivered again.
    std::vector<Store::Purchase> keptAside;
    // Purchases refused this run because their record could not be stored.
    int unrecorded = 0;
    // Makes each transaction id of this data folder new.
    long long nextTransaction = 1;
    // The offer that waits for AnswerDialog. While it is set, further purchases are refused as
    // ExistingPurchasePending.
    std::optional<Store::Offer> dialog;
    // Tells a queued result of an earlier initialisation or reset to do nothing.
    int generation = 0;
};

StoreState& S() {
    static StoreState state;
    return state;
}

// Outside StoreState, so a reset of the state does not remove the presenter.
Store::Presenter& DialogPresenter() {
    static Store::Presenter presenter;
    return presenter;
}

// True when exactly this pair is anywhere in the list. A later pair with the same key does not
// cancel it: ("init", "fail") still counts when another "init" entry follows.
bool Setting(const std::string& key, const std::string& value) {
    const auto& settings = PlatformConfig::Current().storeSettings;
    return std::find(settings.begin(), settings.end(), std::pair{key, value}) != settings.end();
}

// Runs task on a later frame with the listener of now, unless a new initialisation, a reset or a
// Detach comes first.
void Deliver(std::function<void(Store::Listener&)> task) {
    // Initialize, Detach and ResetForTests raise the generation whenever they change the listener,
    // so an equal number means the listener is still the one of the time of posting. The null test
    // covers results queued while none was attached.
    engine::MainThreadQueue::Post([generation = S().generation, task = std::move(task)] {
        if (generation == S().generation && S().listener != nullptr) task(*S().listener);
    });
}

// Queued even when the reason is known at once, so the listener is not called back from inside
// InitiatePurchase or AnswerDialog.
void FailPurchase(const std::string& productId, Store::PurchaseFailureReason reason) {
    Deliver([productId, reason](Store::Listener& listener) { listener.OnPurchaseFailed(productId, reason); });
}

std::string CataloguePath() {
    const std::string& assets = PlatformConfig::Current().assetsDir;
    return assets.empty() ? std::string() : (std::filesystem::path(assets) / "store" / Store::kCatalogueFile).string();
}

// The catalogue's valid entries; nothing when the file cannot be read. An invalid entry is logged
// and left out.
std::optional<std::vector<Store::Product>> ReadCatalogue() {
    const std::optional<std::string> text = DataFiles::Read(CataloguePath());
    // Nothing means that the catalogue itself is unusable, which Initialize reports as
    // AppNotKnown. A readable one without valid entries gives an empty list and ends as
    // NoProductsAvailable.
    if (!text) return std::nullopt;
    const Json root = Json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) return std::nullopt;
    std::vector<Store::Product> products;
    for (const Json& entry : root["products"]) {
        Store::Product product;
        std::optional<Store::ProductType> type;
        // The object test must come first, because value() throws on anything else. A missing
        // member becomes null, which fails its type test.
        if (entry.is_object() && entry.value("id", Json()).is_string() && entry.value("type", Json()).is_string() &&
            entry.value("price", Json()).is_number() && entry.value("currency", Json()).is_string() &&
            entry.value("title", Json()).is_string()) {
            product.id = entry["id"].get<std::string>();
            type = Store::ParseType(entry["type"].get<std::string>());
            product.price = entry["price"].get<double>();
            product.currency = entry["currency"].get<std::string>();
            product.title = entry["title"].get<std::string>();
        }
        // An entry that failed the type tests above still has an empty id and is dropped here,
        // together with unknown types and negative prices. A price of 0 is accepted, and so is an
        // empty title.
        if (product.id.empty() || !type || !std::isfinite(product.price) || product.price < 0.0 || product.currency.empty()) {
            engine::Log::Warning("Store: catalogue entry left out: " + entry.dump());
            continue;
        }
        product.type = *type;
        product.priceText = Store::PriceText(product.price, product.currency);
        products.push_back(std::move(product));
    }
    return products;
}

Json ToJson(const std::vector<Store::Purchase>& purchases) {
    Json list = Json::array();
    for (const Store::Purchase& purchase : purchases) {
        list.push_back({{"transactionId", purchase.transactionId}, {"productId", purchase.productId}});
    }
    return list;
}

// The purchases of a list of the pending file; nothing when it is not one.
std::optional<std::vector<Store::Purchase>> Purchases(const Json& list) {
    // One malformed entry refuses the whole list. Skipping it instead would lose a paid purchase
    // at the next write; refused, the text goes to the damaged file.
    if (!list.is_array()) return std::nullopt;
    std::vector<Store::Purchase> purchases;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.value("transactionId", Json()).is_string() || !entry.value("productId", Json()).is_string()) {
            return std::nullopt;
        }
        purchases.push_back({entry["transactionId"].get<std::string>(), entry["productId"].get<std::string>()});
    }
    return purchases;
}

// The pending file on the disk, synced: it holds what the player paid for. False, logged, when it
// cannot be stored.
bool WritePending() {
    const StoreState& s = S();
    // Writes the complete record from the state, so callers change the lists first and then call
    // this.
    const std::string text = Store::PendingText({s.nextTransaction, s.pending, s.keptAside});
    std::string error;
    if (DataFiles::Replace(DataFiles::PathOf(Store::kPendingFile), text, DataFiles::Durability::Synced, &error)) return true;
    engine::Log::Warning("Store: " + std::string(Store::kPendingFile) + " not written: " + error);
    return false;
}

// The pending and kept-aside purchases of the data folder; a file that cannot be read is kept
// aside.
void ReadPending() {
    StoreState& s = S();
    // Emptied first, so that initialising again does not double the purchases, and a data folder
    // without the file leaves none. The transaction counter is not reset and goes on from its last
    // number.
    s.pending.clear();
    s.keptAside.clear();
    const std::string path = DataFiles::PathOf(Store::kPendingFile);
    const std::optional<std::string> text = path.empty() ? std::nullopt : DataFiles::Read(path);
    if (!text) return;
    if (std::optional<Store::PendingRecord> record = Store::ParsePending(*text)) {
        s.nextTransaction = record->nextTransaction;
        s.pending = std::move(record->pending);
        s.keptAside = std::move(record->keptAside);
        return;
    }
    engine::Log::Warning("Store: " + std::string(Store::kPendingFile) + " unreadable, kept as " + Store::kDamagedPendingFile);
    std::string error;
    // Copies the text to another name, because the next WritePending replaces the pending file
    // with the lists in memory.
    DataFiles::Replace(DataFiles::PathOf(Store::kDamagedPendingFile), *text, DataFiles::Durability::Synced, &error);
}

// Moves the pending purchases of products the game does not sell to the kept-aside list, each
// logged once, when it moves.
void KeepAsideUnsold() {
    StoreState& s = S();
    // Compares with the products matched by Initialize, so those must be filled in before this
    // runs; with an empty list every purchase would count as unsold.
    const auto sold = [&s](const Store::Purchase& purchase) {
        return std::any_of(s.products.begin(), s.products.end(), [&](const Store::Product& p) { return p.id == purchase.productId; });
    };
    // Stable, so the sold purchases keep their order of delivery: A, X, B with X unsold becomes A,
    // B, X, and moved points at X.
    const auto moved = std::stable_partition(s.pending.begin(), s.pending.end(), sold);
    if (moved == s.pending.end()) return;
    for (auto purchase = moved; purchase != s.pending.end(); ++purchase) {
        engine::Log::Warning("Store: pending purchase " + purchase->transactionId + " of " + purchase->productId +
                             ", a product the game does not sell, is kept aside and not delivered again");
        s.keptAside.push_back(*purchase);
    }
    // Erased after the loop, which still reads these entries. Both lists then go to disk in one
    // write, so the file does not show a purchase in neither list.
    s.pending.erase(moved, s.pending.end());
    WritePending();
}

void CloseDialog() {
    // Cleared before the presenter is told, so a presenter that asks OpenDialog finds no offer.
    // The empty optional tells it to close the dialog.
    S().dialog.reset();
    if (DialogPresenter()) DialogPresenter()(std::nullopt);
}

std::string NewTransactionId() {
    StoreState& s = S();
    // At second 1700000000 with the counter at 5 this gives "T1700000000-5" and leaves 6. The
    // counter keeps purchases within one second apart.
    return "T" + std::to_string(engine::Clock::UtcNow().ToSeconds()) + "-" + std::to_string(s.nextTransaction++);
}

}  // namespace

void Store::Initialize(const std::vector<ProductDefinition>& products, Listener* listener) {
    StoreState& s = S();
    // Raised before Deliver below, so results of an earlier initialisation are dropped while the
    // new task carries the new number.
    ++s.generation;
    s.listener = listener;
    s.initialized = false;
    s.products.clear();
    // An offer left open is closed without a failure report; its buyer is the earlier
    // initialisation.
    if (s.dialog) CloseDialog();
    // The definitions are captured by copy, because the caller's list may be gone when the task
    // runs.
    Deliver([products](Listener& target) {
        StoreState& state = S();
        if (Setting("init", "fail")) {
            target.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "purchasing is switched off on this device");
            return;
        }
        const std::optional<std::vector<Product>> catalogue = ReadCatalogue();
        if (!catalogue) {
            target.OnInitializeFailed(InitializationFailureReason::AppNotKnown, "no catalogue at " + CataloguePath());
            return;
        }
        for (const ProductDefinition& definition : products) {
            // Both id and type must match, so a product defined as Consumable does not match a
            // catalogue entry sold as a Subscription. Definitions without a match are left out and
            // the rest can still be sold.
            const auto sold = std::find_if(catalogue->begin(), catalogue->end(),
                                           [&](const Product& p) { return p.id == definition.id && p.type == definition.type; });
            if (sold != catalogue->end()) state.products.push_back(*sold);
        }
        if (state.products.empty()) {
            target.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
            return;
        }
        // The order matters: the file is read after the products are known, the unsold purchases
        // leave the list before anything is delivered, and initialized is set before
        // OnInitialized, so the listener can start a purchase from within that call.
        ReadPending();
        KeepAsideUnsold();
        state.initialized = true;
        target.OnInitialized();
        // Delivered again, as the store does at every start, until the game confirms them.
        for (const Purchase& purchase : state.pending) {
            // Each purchase is copied into its own queued task, since a confirmation may change
            // the pending list before the task runs.
            Deliver([purchase](Listener& again) { again.OnPurchase(purchase); });
        }
    });
}

void Store::Detach(const Listener* listener) {
    StoreState& s = S();
    // A listener that was already replaced cannot detach its successor.
    if (s.listener != listener) return;
    s.listener = nullptr;
    // Results still queued are dropped, but pending purchases stay recorded and are delivered
    // after the next successful Initialize.
    ++s.generation;
    if (s.dialog) CloseDialog();
}

bool Store::IsInitialized() { return S().initialized; }

const Store::Product* Store::FindProduct(const std::string& productId) {
    const auto& products = S().products;
    const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
    // Points into the list of products, so the pointer is valid until the next Initialize or
    // ResetForTests.
    return found != products.end() ? &*found : nullptr;
}

void Store::InitiatePurchase(const std::string& productId) {
    StoreState& s = S();
    const Product* product = FindProduct(productId);
    // Tested before the product, because an uninitialised store has no products and would
    // otherwise report ProductUnavailable for every id.
    if (!s.initialized) {
        FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
    } else if (product == nullptr) {
        FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
    } else if (s.dialog) {
        FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        // Stored before the presenter is called, so the offer can be answered from inside it.
        // Without a presenter the offer still waits, readable through OpenDialog.
        s.dialog = Offer{product->id, product->title, product->priceText};
        if (DialogPresenter()) DialogPresenter()(s.dialog);
    }
}

void Store::AnswerDialog(bool buy) {
    StoreState& s = S();
    if (!s.dialog) return;
    // Copied, because CloseDialog destroys the offer that holds it.
    const std::string productId = s.dialog->productId;
    CloseDialog();
    if (!buy) {
        FailPurchase(productId, PurchaseFailureReason::UserCancelled);
        return;
    }
    if (Setting("purchase", "decline")) {
        FailPurchase(productId, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    // On record before anyone hears of it: a purchase the game never credited comes back. One that
    // cannot be recorded is not made.
    const Purchase purchase{NewTransactionId(), productId};
    // Added before the write because WritePending takes its lists from the state. On failure the
    // last entry, this one, is removed again, and the used number leaves just a gap.
    s.pending.push_back(purchase);
    if (!WritePending()) {
        s.pending.pop_back();
        ++s.unrecorded;
        FailPurchase(productId, PurchaseFailureReason::StorageFull);
        return;
    }
    engine::Log::Info("Store: " + productId + " bought, transaction " + purchase.transactionId);
    // The purchase stays in the pending list after this call; only a confirmation takes it out.
    Deliver([purchase](Listener& listener) { listener.OnPurchase(purchase); });
}

const std::optional<Store::Offer>& Store::OpenDialog() { return S().dialog; }

void Store::ConfirmPendingPurchase(const std::string& transactionId) {
    // The file is written when something was removed; an unknown or repeated id changes nothing.
    // Kept-aside purchases are not searched.
    if (std::erase_if(S().pending, [&](const Purchase& p) { return p.transactionId == transactionId; }) > 0) WritePending();
}

const std::vector<Store::Purchase>& Store::PendingPurchases() { return S().pending; }

const std::vector<Store::Purchase>& Store::KeptAsidePurchases() { return S().keptAside; }

int Store::UnrecordedPurchases() { return S().unrecorded; }

std::optional<Store::PendingRecord> Store::ParsePending(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object() || !root.value("nextTransaction", Json()).is_number_integer()) return std::nullopt;
    // "pending" is required, since its null default is refused as a list, while a record without
    // "keptAside" reads as having none.
    std::optional<std::vector<Purchase>> pending = Purchases(root.value("pending", Json()));
    std::optional<std::vector<Purchase>> keptAside = Purchases(root.value("keptAside", Json::array()));
    if (!pending || !keptAside) return std::nullopt;
    const Json& next = root["nextTransaction"];
    // Clamped while still unsigned, so a huge number cannot turn negative in the conversion. 7
    // stays 7, 0 and -3 become 1, and anything above kMaxTransaction becomes kMaxTransaction.
    const long long number = next.is_number_unsigned() ? static_cast<long long>(std::clamp<uint64_t>(next.get<uint64_t>(), 1, kMaxTransaction))
                                                       : 1LL;
    return PendingRecord{number, std::move(*pending), std::move(*keptAside)};
}

std::string Store::PendingText(const PendingRecord& record) {
    // An indent of -1 puts the record on one line. Invalid UTF-8 is replaced rather than thrown
    // on, so it cannot stop a purchase from being recorded.
    return Json{{"nextTransaction", record.nextTransaction}, {"pending", ToJson(record.pending)}, {"keptAside", ToJson(record.keptAside)}}
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}


void Store::SetPresenter(Presenter presenter) { DialogPresenter() = std::move(presenter); }

std::string Store::ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

std::string Store::ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::StorageFull: return "StorageFull";
    }
    return "PaymentDeclined";
}

// The match is exact, including case; any other text makes ReadCatalogue leave the entry out.
std::optional<Store::ProductType> Store::ParseType(const std::string& text) {
    if (text == "Consumable") return ProductType::Consumable;
    if (text == "NonConsumable") return ProductType::NonConsumable;
    if (text == "Subscription") return ProductType::Subscription;
    return std::nullopt;
}

std::string Store::PriceText(double price, const std::string& currency) {
    char amount[32];
    // Rounds to two decimals: 4.99 in USD gives "$4.99", 5 in CHF gives "5.00 CHF". An amount
    // longer than the buffer is cut, not written past its end.
    std::snprintf(amount, sizeof amount, "%.2f", price);
    if (currency == "USD") return std::string("$") + amount;
    if (currency == "EUR") return std::string("\u20ac") + amount;
    if (currency == "GBP") return std::string("\u00a3") + amount;
    return std::string(amount) + " " + currency;
}

void Store::ResetForTests() {
    // Carried over and raised, because a new state starts at 0 and could match results still
    // queued. The pending file is left alone, so the next Initialize reads it again.
    const int generation = S().generation + 1;
    S() = StoreState{};
    S().generation = generation;
}

}  // namespace platform
