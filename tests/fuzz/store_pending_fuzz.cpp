// The store's pending file reader over any bytes: whatever it accepts has a transaction number the
// store can count on from, and writes back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Store.h"

using platform::Store;

namespace {

bool Same(const std::vector<Store::Purchase>& a, const std::vector<Store::Purchase>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].transactionId != b[i].transactionId || a[i].productId != b[i].productId) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Store::PendingRecord> record = Store::ParsePending(text);
    if (!record) return 0;
    if (record->nextTransaction < 1 || record->nextTransaction > Store::kMaxTransaction) std::abort();
    const std::string written = Store::PendingText(*record);
    const std::optional<Store::PendingRecord> again = Store::ParsePending(written);
    if (!again || again->nextTransaction != record->nextTransaction || !Same(again->pending, record->pending) ||
        !Same(again->keptAside, record->keptAside) || Store::PendingText(*again) != written) {
        std::abort();
    }
    return 0;
}
