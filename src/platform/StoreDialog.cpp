/*
 * Registers itself with the store as presenter, so the store decides when the panel opens and
 * closes. Buy and Cancel only pass an answer to the store; the panel changes in Present.
 */
#include "platform/StoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace platform {

void StoreDialog::Awake() {
    Store::SetPresenter([this](const std::optional<Store::Offer>& offer) { Present(offer); });
    // Catches up with an offer opened before this presenter was set; without one, it hides the
    // panel.
    Present(Store::OpenDialog());
}

void StoreDialog::OnBuy() { Store::AnswerDialog(true); }

void StoreDialog::OnCancel() { Store::AnswerDialog(false); }

void StoreDialog::OnDestroy() {
    Store::SetPresenter(nullptr);
    engine::Input::RemoveBackKeyTaker(this);
}

void StoreDialog::Present(const std::optional<Store::Offer>& offer) {
    if (offer) {
        if (titleText) titleText->text = offer->title;
        if (priceText) priceText->text = offer->priceText;
    }
    if (panel) panel->SetActive(offer.has_value());
    // While it is open the back key cancels it.
    if (offer) {
        engine::Input::SetBackKeyTaker(this, [this] { OnCancel(); });
    } else {
        engine::Input::RemoveBackKeyTaker(this);
    }
}

}  // namespace platform
