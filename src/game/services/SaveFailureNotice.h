#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/overlays/NotificationToast.h"

// Tells the player once per run, on the toast, that progress cannot be saved: a write of the
// preference store failed and waits for its retry, or the store could not be opened at all.
class SaveFailureNotice : public engine::Component {
public:
    engine::Ref<platform::NotificationToast> toast;
    std::string title;
    std::string body;

    void Update() override;

private:
    bool shown_ = false;
};
