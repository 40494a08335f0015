#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/AdsPlacement.h"

// The button of a popup that plays a rewarded video for placement: greyed while no video is
// available, and a tap on it then says why on the toast. The popup switches it with SetUsable
// (off while the video plays); it is usable only while both allow it.
class RewardedButton : public engine::Component {
public:
    static constexpr const char* kNoVideo = "No video right now, try again soon";

    // The button on its object.
    engine::Ref<engine::Button> button;
    AdsPlacement placement = AdsPlacement::GetGoldOnPanelClickRewarded;

    // A RewardedButton on button's object for placement.
    static RewardedButton* AddTo(engine::Button& button, AdsPlacement placement);

    // Finds its button and answers the taps it refuses.
    void Awake() override;
    void OnDestroy() override;
    // Follows the video's availability.
    void Update() override;
    void SetUsable(bool usable);
    // A rewarded video for placement is available.
    bool Ready() const;

private:
    void OnRefusedClick();
    bool usable_ = true;
};
