/*
 * Opens the rating sheet when the review service calls its presenter, and sends back either a
 * rating or a dismissal. A star leads to the thanks and a delayed hide, while "not now" and the
 * back key hide the sheet at once.
 */
#include "platform/overlays/RatingSheet.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/routine/Wait.h"
#include "platform/ReviewService.h"

namespace platform {

void RatingSheet::Awake() { ReviewService::SetPresenter([this] { Show(); }); }

void RatingSheet::OnDestroy() {
    ReviewService::SetPresenter(nullptr);
    engine::Input::RemoveBackKeyTaker(this);
}

void RatingSheet::Show() {
    // A hide still waiting from an earlier thanks would close the newly opened sheet.
    StopRoutine(hideRoutine_);
    LightStars(0);
    if (notNowButton) notNowButton->SetActive(true);
    if (thanks) thanks->SetActive(false);
    if (sheet) sheet->SetActive(true);
    // The back key dismisses it, as "Not now" does.
    engine::Input::SetBackKeyTaker(this, [this] { OnEventNotNow(); });
}

void RatingSheet::OnStar(int count) {
    if (!ReviewService::SheetShowing()) return;
    LightStars(count);
    ReviewService::Rate(count);
    // Released before the thanks, so that the back key can't send a dismissal after the rating.
    engine::Input::RemoveBackKeyTaker(this);
    if (notNowButton) notNowButton->SetActive(false);
    if (thanks) thanks->SetActive(true);
    hideRoutine_ = StartRoutine(HideAfterThanks());
}

void RatingSheet::OnEventNotNow() {
    engine::Input::RemoveBackKeyTaker(this);
    ReviewService::Dismiss();
    if (sheet) sheet->SetActive(false);
}

void RatingSheet::LightStars(int count) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        // A count of 3 lights indices 0 to 2, and 0 lights none.
        if (stars[i]) stars[i]->color = i < count ? starOn : starOff;
    }
}

engine::Routine RatingSheet::HideAfterThanks() {
    co_await engine::WaitForSeconds(thanksSeconds);
    if (sheet) sheet->SetActive(false);
}

}  // namespace platform
