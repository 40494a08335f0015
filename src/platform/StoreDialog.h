#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Store.h"

namespace platform {

// The store's purchase dialog over every screen: the product's title and price with Buy and
// Cancel, shown while the store has a dialog open. The panel starts hidden.
class StoreDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> btn_buy;
    engine::Ref<engine::Button> btn_cancel;

    void Awake() override;
    void OnDestroy() override;
    // The buttons' actions: the store hears the answer and closes the dialog.
    void OnBuy();
    void OnCancel();
    // The offer, or hidden without one.
    void Present(const std::optional<Store::Offer>& offer);
};

}  // namespace platform
