/*
 * Carries a purchase from the store's delivery to its credit in the game. OnPurchase first looks
 * the transaction up in the stored ledger: one found there is only confirmed, another waits in
 * uncredited_ while Purchased is raised. CreditPurchase then takes it from that queue, runs the
 * credit, stores the ledger with it and confirms to the store. The ledger survives a restart and
 * the queue does not, so the ledger decides what a redelivered transaction means.
 */
#include "game/services/PurchasingController.h"

#include <algorithm>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "platform/CrashReporting.h"

namespace Purchasing {
namespace {

using Json = nlohmann::ordered_json;
using platform::Store;

void LogFailure(const std::string& line) {
    engine::Log::Warning(line);
    platform::CrashReporting::Log(line);
}

}  // namespace

// The definitions are built once, so products must be filled before this runs; one added later is
// not registered by this code.
void PurchasingController::Awake() {
    std::vector<Store::ProductDefinition> definitions;
    for (const PurchasingProductData& product : products) definitions.push_back({product.Id(), product.Type()});
    Store::Initialize(definitions, this);
}

// The store was given this object as its listener in Awake, so it has to let go before the object
// is gone.
void PurchasingController::OnDestroy() { Store::Detach(this); }

// Returns the first match, or null. The pointer leads into products, so adding or removing
// products can leave it dangling.
const PurchasingProductData* PurchasingController::GetProductDataById(const std::string& productId) const {
    const auto found = std::find_if(products.begin(), products.end(), [&](const PurchasingProductData& p) { return p.Id() == productId; });
    return found != products.end() ? &*found : nullptr;
}

std::optional<std::string> PurchasingController::GetLocalizedPrice(const std::string& productId) const {
    if (!storeReady_) {
        platform::CrashReporting::Log("Store controller has not initialized when trying get price!");
        return std::string();
    }
    const Store::Product* product = Store::FindProduct(productId);
    if (product == nullptr) return std::nullopt;
    return product->priceText;
}

void PurchasingController::InitiatePurchase(const std::string& productId) {
    if (!storeReady_) {
        platform::CrashReporting::Log("Store controller has not initialized when initiating purchase!");
        // Its caller waits for one of the two events about productId.
        OnPurchaseFailed(productId, Store::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    Store::InitiatePurchase(productId);
}

bool PurchasingController::CreditPurchase(const PurchasingProductData& product, const std::function<void()>& credit) {
    const auto waiting = std::find_if(uncredited_.begin(), uncredited_.end(),
                                      [&](const Store::Purchase& p) { return p.productId == product.Id(); });
    if (waiting == uncredited_.end()) return false;
    // A copy, because the erase below destroys the queued element while its transactionId is still
    // needed for the ledger and the confirmation.
    const Store::Purchase purchase = *waiting;
    uncredited_.erase(waiting);
    std::vector<std::string> ledger = ReadLedger();
    ledger.push_back(purchase.transactionId);
    // Drops from the front, where the oldest are: with 65 entries the first goes and 64 stay.
    if (ledger.size() > kLedgerSize) ledger.erase(ledger.begin(), ledger.end() - static_cast<long>(kLedgerSize));
    {
        // The credit and its ledger entry land together: a kill leaves both or neither.
        engine::Prefs::Batch batch;
        // The credit has to write its results to Prefs before it returns; a write made later would
        // fall outside the batch and part from the ledger entry.
        credit();
        engine::Prefs::SetString(kLedgerKey, Json(ledger).dump());
    }
    // A credit still waiting for the disk is not confirmed: the next start decides by the ledger.
    if (!engine::Prefs::WritesFailing()) Store::ConfirmPendingPurchase(purchase.transactionId);
    // True means the credit has run, even when the confirmation was held back.
    return true;
}

// Although const, this writes to Prefs when the stored text is damaged: it replaces the ledger, so
// the next read finds a well-formed one.
std::vector<std::string> PurchasingController::ReadLedger() const {
    const std::string text = engine::Prefs::GetString(kLedgerKey);
    Ledger ledger = ParseLedger(text);
    if (!ledger.damaged) return ledger.transactions;
    // Its transactions may come back and must not be credited again: the ids still legible in it
    // make the new ledger, stored with the kept-aside text before anything is credited.
    std::vector<std::string>& recovered = ledger.transactions;
    if (recovered.size() > kLedgerSize) recovered.erase(recovered.begin(), recovered.end() - static_cast<long>(kLedgerSize));
    std::string aside = std::string(kLedgerKey) + "_unreadable";
    // Looks for a free key so that an earlier kept text is not overwritten:
    // "CreditedPurchases_unreadable" first, then the same with "-2", "-3" and so on.
    for (int n = 2; engine::Prefs::HasKey(aside); ++n) aside = std::string(kLedgerKey) + "_unreadable-" + std::to_string(n);
    {
        engine::Prefs::Batch batch;
        engine::Prefs::SetString(aside, text);
        engine::Prefs::SetString(kLedgerKey, Json(recovered).dump());
    }
    engine::Log::Warning(std::string("PurchasingController: ") + kLedgerKey + " unreadable, kept as " + aside + "; " +
                         std::to_string(recovered.size()) + " transactions recovered from it");
    return recovered;
}

PurchasingController::Ledger PurchasingController::ParseLedger(const std::string& text) {
    // Empty text is an empty ledger, not a damaged one, so no recovery starts.
    if (text.empty()) return {};
    // With exceptions off, malformed text yields a discarded value, which is not an array and so
    // falls through to the recovery below.
    const Json ledger = Json::parse(text, nullptr, false);
    if (ledger.is_array() && std::all_of(ledger.begin(), ledger.end(), [](const Json& id) { return id.is_string(); })) {
        return {ledger.get<std::vector<std::string>>(), false};
    }
    const auto inId = [](char c) { return c > ' ' && c < '\x7f' && std::string_view("\"\\,[]{}:").find(c) == std::string_view::npos; };
    Ledger damaged{{}, true};
    std::set<std::string> seen;
    // Cut-off text such as ["tx1","tx2 still gives tx1 and tx2, since each touches a quote. In
    // ["a",12] only a is kept, as no quote touches 12.
    for (size_t start = 0; start < text.size();) {
        if (!inId(text[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < text.size() && inId(text[end])) ++end;
        const bool quoted = (start > 0 && text[start - 1] == '"') || (end < text.size() && text[end] == '"');
        std::string id = text.substr(start, end - start);
        // The set only filters repeats; the vector keeps the order of first appearance, which the
        // trimming in ReadLedger relies on to drop the oldest.
        if (quoted && seen.insert(id).second) damaged.transactions.push_back(std::move(id));
        start = end;
    }
    return damaged;
}

void PurchasingController::OnInitialized() {
    engine::Log::Info("In-App Purchasing successfully initialized");
    storeReady_ = true;
}

// storeReady_ is left alone, so until OnInitialized runs, prices stay "" and each InitiatePurchase
// fails at once.
void PurchasingController::OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& /*message*/) {
    LogFailure("In-App Purchasing initialize failed: " + Store::ToString(reason));
}

void PurchasingController::OnPurchase(const Store::Purchase& purchase) {
    engine::Log::Info("Purchased: " + purchase.productId);
    const std::vector<std::string> ledger = ReadLedger();
    if (std::find(ledger.begin(), ledger.end(), purchase.transactionId) != ledger.end()) {
        // Credited before a kill took the confirmation.
        Store::ConfirmPendingPurchase(purchase.transactionId);
        return;
    }
    // Compared by transaction, not product: two purchases of one product wait separately, while a
    // repeated delivery of a waiting one is not queued twice.
    const bool known = std::any_of(uncredited_.begin(), uncredited_.end(),
                                   [&](const Store::Purchase& p) { return p.transactionId == purchase.transactionId; });
    if (!known) uncredited_.push_back(purchase);
    // Nobody listening: it stays pending with the store until the shop credits it.
    if (!Purchased.Empty()) Purchased.Invoke(GetProductDataById(purchase.productId));
}

// Reached from the store and also directly from InitiatePurchase when the store is not ready, so
// listeners get both kinds of failure through the same event.
void PurchasingController::OnPurchaseFailed(const std::string& productId, Store::PurchaseFailureReason reason) {
    LogFailure("OnPurchaseFailed: " + Store::ToString(reason));
    if (!PurchaseFailed.Empty()) PurchaseFailed.Invoke(productId);
}

}  // namespace Purchasing
