#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The first level's guiding hand: it appears, glides to a tile at a time and disappears. The board
// layer's demonstration (TutorialDemonstration) walks it over the tiles of a word; the game session
// ends the tutorial for good with TutorialComplete. The scene finds it by the tag kTag.
class TutorialView : public engine::Component {
public:
    static constexpr const char* kTag = "Tutorial";

    // Reports the end of a hand sequence: always true.
    using HandCallback = std::function<void(bool)>;

    // The hand; moved and scaled.
    engine::Ref<engine::RectTransform> hand;
    // The hand's picture; faded, shown and hidden.
    engine::Ref<engine::Image> handImage;
    // Seconds of one move of the hand to a tile.
    float timeToMove = 2.0f;
    // The hand's scale before it appears.
    float startScale = 1.3f;
    // Seconds of the hand's shrink to scale 1 when it appears.
    float timeToScaleDown = 0.6f;
    // Seconds of the hand's fade in to fullAlpha when it appears.
    float timeToFadeOut = 0.3f;
    // Seconds of the hand's fade to alpha 0 when it goes.
    float timeToFadeIn = 0.5f;
    // The hand's alpha while visible.
    float fullAlpha = 0.5f;
    // The world position the next move goes to.
    engine::Vector3 worldCenterScreenPosition;
    // The hand's running sequence (appear or move).
    engine::Sequence handSequence;
    // The hand's running fade-out.
    engine::Tween fadeTweener;

    // The view on the active object tagged kTag, or null.
    static TutorialView* Find();

    // Shows the hand and starts its appear sequence; onComplete(true) when it ends. Returns at once.
    void StartHand(HandCallback onComplete);
    // Starts moving the hand to the position's x and y, keeping the view's own z; onComplete(true)
    // when it arrives. Returns at once.
    void MoveTo(engine::Vector3 position, HandCallback onComplete);
    // The appear sequence: fade to fullAlpha, then shrink to scale 1.
    void CreateSequenceStart(HandCallback onComplete);
    // The move to worldCenterScreenPosition.
    void MoveToNextLetter(HandCallback onComplete);
    // Fades the hand out; when the fade ends, kills the hand's sequence.
    void StopSequence();
    // Ends the tutorial for good: the mark is stored and the hand disappears at once.
    void TutorialComplete();
    // The hand's start state: local position (0, 0), scale startScale, alpha 0 (colour kept).
    void ResetParameters();
    // The hand's start state over the world position's x and y: it appears there.
    void PlaceHand(engine::Vector3 position);
    // Hides the hand's picture at once.
    void HideHand();

    // A new demonstration owns the hand from now on; an older one stops at its next step.
    uint64_t BeginDemonstration() { return ++demonstration_; }
    bool IsCurrentDemonstration(uint64_t demonstration) const { return demonstration == demonstration_; }

private:
    // Fades the hand out over timeToFadeIn, then kills the hand's sequence.
    engine::Tween FadeOutAndKillSequence();
    void PlayHandSequence(engine::Sequence sequence, HandCallback onComplete);

    uint64_t demonstration_ = 0;
};
