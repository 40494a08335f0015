#include "platform/Store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdio>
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

struct StoreState {
    Store::Listener* listener = nullptr;
    bool initialized = false;
    // The game's products that the catalogue sells.
    std::vector<Store::Product> products;
    std::vector<Store::Purchase> pending;
    // Makes each transaction id of this data folder new.
    long long nextTransaction = 1;
    std::optional<Store::Offer> dialog;
    // Tells a queued result of an earlier initialisation or reset to do nothing.
    int generation = 0;
};

StoreState& S() {
    static StoreState state;
    return state;
}

Store::Presenter& DialogPresenter() {
    static Store::Presenter presenter;
    return presenter;
}

bool Setting(const std::string& key, const std::string& value) {
    const auto& settings = PlatformConfig::Current().storeSettings;
    return std::find(settings.begin(), settings.end(), std::pair{key, value}) != settings.end();
}

// Runs task on a later frame with the listener of now, unless a new initialisation, a reset or a
// Detach comes first.
void Deliver(std::function<void(Store::Listener&)> task) {
    engine::MainThreadQueue::Post([generation = S().generation, task = std::move(task)] {
        if (generation == S().generation && S().listener != nullptr) task(*S().listener);
    });
}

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
    if (!text) return std::nullopt;
    const Json root = Json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) return std::nullopt;
    std::vector<Store::Product> products;
    for (const Json& entry : root["products"]) {
        Store::Product product;
        std::optional<Store::ProductType> type;
        if (entry.is_object() && entry.value("id", Json()).is_string() && entry.value("type", Json()).is_string() &&
            entry.value("price", Json()).is_number() && entry.value("currency", Json()).is_string() &&
            entry.value("title", Json()).is_string()) {
            product.id = entry["id"].get<std::string>();
            type = Store::ParseType(entry["type"].get<std::string>());
            product.price = entry["price"].get<double>();
            product.currency = entry["currency"].get<std::string>();
            product.title = entry["title"].get<std::string>();
        }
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

void WritePending() {
    Json pending = Json::array();
    for (const Store::Purchase& purchase : S().pending) {
        pending.push_back({{"transactionId", purchase.transactionId}, {"productId", purchase.productId}});
    }
    const Json root = {{"nextTransaction", S().nextTransaction}, {"pending", pending}};
    std::string error;
    if (!DataFiles::Replace(DataFiles::PathOf(Store::kPendingFile), root.dump(), DataFiles::Durability::Synced, &error)) {
        engine::Log::Warning("Store: " + std::string(Store::kPendingFile) + " not written: " + error);
    }
}

// The pending purchases of the data folder; a file that cannot be read is kept aside.
void ReadPending() {
    StoreState& s = S();
    s.pending.clear();
    const std::string path = DataFiles::PathOf(Store::kPendingFile);
    const std::optional<std::string> text = path.empty() ? std::nullopt : DataFiles::Read(path);
    if (!text) return;
    const Json root = Json::parse(*text, nullptr, false);
    bool readable = root.is_object() && root.value("nextTransaction", Json()).is_number_integer() &&
                    root.value("pending", Json()).is_array();
    if (readable) {
        s.nextTransaction = std::max(root["nextTransaction"].get<long long>(), 1LL);
        for (const Json& entry : root["pending"]) {
            if (!entry.is_object() || !entry.value("transactionId", Json()).is_string() || !entry.value("productId", Json()).is_string()) {
                readable = false;
                break;
            }
            s.pending.push_back({entry["transactionId"].get<std::string>(), entry["productId"].get<std::string>()});
        }
    }
    if (readable) return;
    engine::Log::Warning("Store: " + std::string(Store::kPendingFile) + " unreadable, kept as " + Store::kDamagedPendingFile);
    std::string error;
    DataFiles::Replace(DataFiles::PathOf(Store::kDamagedPendingFile), *text, DataFiles::Durability::Synced, &error);
    s.pending.clear();
}

void CloseDialog() {
    S().dialog.reset();
    if (DialogPresenter()) DialogPresenter()(std::nullopt);
}

std::string NewTransactionId() {
    StoreState& s = S();
    return "T" + std::to_string(engine::Clock::UtcNow().ToSeconds()) + "-" + std::to_string(s.nextTransaction++);
}

}  // namespace

void Store::Initialize(const std::vector<ProductDefinition>& products, Listener* listener) {
    StoreState& s = S();
    ++s.generation;
    s.listener = listener;
    s.initialized = false;
    s.products.clear();
    if (s.dialog) CloseDialog();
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
            const auto sold = std::find_if(catalogue->begin(), catalogue->end(),
                                           [&](const Product& p) { return p.id == definition.id && p.type == definition.type; });
            if (sold != catalogue->end()) state.products.push_back(*sold);
        }
        if (state.products.empty()) {
            target.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
            return;
        }
        ReadPending();
        state.initialized = true;
        target.OnInitialized();
        // Delivered again, as the store does at every start, until the game confirms them.
        for (const Purchase& purchase : state.pending) {
            Deliver([purchase](Listener& again) { again.OnPurchase(purchase); });
        }
    });
}

void Store::Detach(const Listener* listener) {
    StoreState& s = S();
    if (s.listener != listener) return;
    s.listener = nullptr;
    ++s.generation;
    if (s.dialog) CloseDialog();
}

bool Store::IsInitialized() { return S().initialized; }

const Store::Product* Store::FindProduct(const std::string& productId) {
    const auto& products = S().products;
    const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
    return found != products.end() ? &*found : nullptr;
}

void Store::InitiatePurchase(const std::string& productId) {
    StoreState& s = S();
    const Product* product = FindProduct(productId);
    if (!s.initialized) {
        FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
    } else if (product == nullptr) {
        FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
    } else if (s.dialog) {
        FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        s.dialog = Offer{product->id, product->title, product->priceText};
        if (DialogPresenter()) DialogPresenter()(s.dialog);
    }
}

void Store::AnswerDialog(bool buy) {
    StoreState& s = S();
    if (!s.dialog) return;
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
    // On record before anyone hears of it: a purchase the game never credited comes back.
    const Purchase purchase{NewTransactionId(), productId};
    s.pending.push_back(purchase);
    WritePending();
    engine::Log::Info("Store: " + productId + " bought, transaction " + purchase.transactionId);
    Deliver([purchase](Listener& listener) { listener.OnPurchase(purchase); });
}

const std::optional<Store::Offer>& Store::OpenDialog() { return S().dialog; }

void Store::ConfirmPendingPurchase(const std::string& transactionId) {
    if (std::erase_if(S().pending, [&](const Purchase& p) { return p.transactionId == transactionId; }) > 0) WritePending();
}

const std::vector<Store::Purchase>& Store::PendingPurchases() { return S().pending; }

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
    }
    return "PaymentDeclined";
}

std::optional<Store::ProductType> Store::ParseType(const std::string& text) {
    if (text == "Consumable") return ProductType::Consumable;
    if (text == "NonConsumable") return ProductType::NonConsumable;
    if (text == "Subscription") return ProductType::Subscription;
    return std::nullopt;
}

std::string Store::PriceText(double price, const std::string& currency) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", price);
    if (currency == "USD") return std::string("$") + amount;
    if (currency == "EUR") return std::string("\u20ac") + amount;
    if (currency == "GBP") return std::string("\u00a3") + amount;
    return std::string(amount) + " " + currency;
}

void Store::ResetForTests() {
    const int generation = S().generation + 1;
    S() = StoreState{};
    S().generation = generation;
}

}  // namespace platform
