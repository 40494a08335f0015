/*
 * Follows the store's state: the store calls Present with an offer or with none, and the panel
 * shows or hides accordingly. The buttons and the back key only send an answer and do not touch
 * the panel themselves.
 */
#include "game/services/StoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void StoreDialog::Awake() {
    platform::Store::SetPresenter([this](const std::optional<platform::Store::Offer>& offer) { Present(offer); });
    // Catches up with a dialog opened before the presenter was set; with none open, this hides the
    // panel.
    Present(platform::Store::OpenDialog());
}

void StoreDialog::OnBuy() { platform::Store::AnswerDialog(true); }

void StoreDialog::OnCancel() { platform::Store::AnswerDialog(false); }

void StoreDialog::OnDestroy() {
    // The presenter holds a pointer to this object and must not outlive it.
    platform::Store::SetPresenter(nullptr);
    engine::Input::RemoveBackKeyTaker(this);
}

void StoreDialog::Present(const std::optional<platform::Store::Offer>& offer) {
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
