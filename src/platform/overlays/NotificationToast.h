#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace platform {

// Shows each notification the device's service delivers while the game runs, as a small banner
// with its title and body, for a few seconds. The panel starts hidden.
class NotificationToast : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    float showSeconds = 3.0f;

    void Awake() override;
    void OnDestroy() override;
    // Replaces what is shown and shows it for showSeconds.
    void Show(const std::string& title, const std::string& body);

private:
    engine::Routine HideLater();
    uint64_t hideRoutine_ = 0;
};

}  // namespace platform
