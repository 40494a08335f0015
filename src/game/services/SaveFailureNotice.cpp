#include "game/services/SaveFailureNotice.h"

#include "engine/io/Prefs.h"
#include "platform/Store.h"

void SaveFailureNotice::Update() {
    if (!toast) return;
    if (!shown_ && engine::Prefs::WritesFailing()) {
        shown_ = true;
        toast->Show(title, body);
    }
    // Last, so that it stays up: it answers the player's own tap on Buy.
    if (const int refused = platform::Store::UnrecordedPurchases(); refused > purchasesTold_) {
        purchasesTold_ = refused;
        toast->Show(purchaseTitle, purchaseBody);
    }
}
