#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class LexicombContainer;
class TutorialView;

// The board layer's part of the tutorial: the hand of the scene's TutorialView walks over the
// first word still on the layer, lighting each tile as it reaches it, pauses, puts the lights out
// and starts again, until the tutorial is complete or the layer has nothing left in play. The
// layer's TutorialShowFirstWord and TutorialStart run these.
class TutorialDemonstration {
public:
    // Before the first demonstration, while the board opens.
    static constexpr double kFirstWordDelay = 2.0;
    // With the word lit, before the lights go out.
    static constexpr double kLitPause = 1.0;

    // Waits kFirstWordDelay and, if the layer is still opening then, for its opening animation to
    // end (the hand heads for the tiles where they rest); then demonstrates like TutorialStart.
    static engine::Routine TutorialShowFirstWord(engine::Ref<LexicombContainer> layer);
    // Demonstrations one after another. Without a tutorial view nothing runs; a newer
    // demonstration stops this one at its next step; so do the layer leaving the board and the
    // end of the tutorial.
    static engine::Routine TutorialStart(engine::Ref<LexicombContainer> layer);

private:
    static engine::Routine Demonstrate(engine::Ref<LexicombContainer> layer, engine::Ref<TutorialView> view,
                                       uint64_t demonstration);
};
