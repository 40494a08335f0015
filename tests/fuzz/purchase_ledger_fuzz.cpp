// The purchase ledger reader over any text: a readable ledger gives its transactions as they are
// written; a damaged one gives ids that each stand in the text beside a quote, each once, and those
// ids stored as the new ledger read back as a readable ledger of the same ids.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/PurchasingController.h"

using Purchasing::PurchasingController;

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PurchasingController::Ledger ledger = PurchasingController::ParseLedger(text);
    if (ledger.damaged) {
        std::set<std::string> seen;
        for (const std::string& id : ledger.transactions) {
            Check(!id.empty() && seen.insert(id).second);
            Check(id.find_first_of("\"\\,[]{}: ") == std::string::npos);
            Check(text.find("\"" + id) != std::string::npos || text.find(id + "\"") != std::string::npos);
        }
    }
    const std::string stored = nlohmann::ordered_json(ledger.transactions).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const PurchasingController::Ledger again = PurchasingController::ParseLedger(stored);
    Check(!again.damaged && again.transactions == ledger.transactions);
    return 0;
}
