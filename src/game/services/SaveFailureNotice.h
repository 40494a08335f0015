#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/overlays/NotificationToast.h"

// Tells the player on the toast what the device could not store: once per run, that progress
// cannot be saved (a write of the preference store failed and waits for its retry, or the store
// could not be opened at all); and for each purchase the store refused because it could not record
// it, that the device is full and the purchase was not made.
class SaveFailureNotice : public engine::Component {
public:
    engine::Ref<platform::NotificationToast> toast;
    std::string title;
    std::string body;
    std::string purchaseTitle;
    std::string purchaseBody;

    void Update() override;

private:
    bool shown_ = false;
    // The store's refused purchases already told.
    int purchasesTold_ = 0;
};
