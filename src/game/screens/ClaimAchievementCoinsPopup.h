#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "game/screens/AchievementData.h"

// The claim dialog of an achievement step (popup "claimachievementcoins"): the step's text and
// the kind's gold, paid by the claim button once, however often it is pressed; the dialog closes
// kCloseDelay after the press.
class ClaimAchievementCoinsPopup : public Popup {
public:
    static constexpr const char* kId = "claimachievementcoins";
    static constexpr float kCloseDelay = 0.3f;

    // Where the gold flies from.
    engine::Ref<engine::Button> btn_claim;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> amountCoinsText;
    // The entry being claimed, as it was when the dialog opened.
    AchievementData data;

    // inData holds the name of the kind; a name that is no kind, or a kind with nothing to claim,
    // closes the dialog.
    void OnShowing(const Values* inData) override;
    void OnClaim();
    void VisibleButtonDaily(bool visible);

private:
    bool claimed_ = false;
};
