#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace platform {

// The review service's rating sheet: a question with a row of stars and a "not now" button. A
// tapped star lights the stars up to it and rates; the thanks take the button's place for a
// moment before the sheet goes. The sheet starts hidden.
class RatingSheet : public engine::Component {
public:
    // Shown while the service asks; blocks touches to the screen under it.
    engine::Ref<engine::GameObject> sheet;
    engine::Ref<engine::GameObject> notNowButton;
    // Shown after a rating.
    engine::Ref<engine::GameObject> thanks;
    // In order, the first is one star.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Color starOff;
    engine::Color starOn;
    float thanksSeconds = 1.5f;

    void Awake() override;
    void OnDestroy() override;
    void Show();
    // A tap on the star for count stars.
    void OnStar(int count);
    void OnEventNotNow();

private:
    void LightStars(int count);
    engine::Routine HideAfterThanks();
    uint64_t hideRoutine_ = 0;
};

}  // namespace platform
