/*
 * Carries a letter tile from set-up, through selection and the arrow drawn from it, to its exit
 * once its word is found. Setup clears leftovers through Reset, then fetches the letter's
 * pictures, without which SetSelected does nothing. DestroyWord shrinks the tile and starts a
 * timer that leads to FlyToTarget; ArriveAtTarget then reveals the hint slot's finished object and
 * hides the tile. Target has to be set before that timer fires, and Reset clears both so that a
 * reused tile does not finish an old exit.
 */
#include "game/core/LexicombObj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GraphicTint.h"
#include "game/core/LexicombContainerManager.h"
#include "game/framework/Timer.h"
#include "game/framework/UIAnimation.h"
#include "game/hints/EffectManager.h"
#include "game/hints/WordHintTile.h"

namespace {

// How far a selected tile sits above its rest height, and how fast it gets there.
constexpr float kSelectedLift = 5.0f;
constexpr float kLiftDuration = 0.04f;
// The found-word exit: the shrink, and the flight that starts when it ends.
constexpr float kShrinkDuration = 0.1f;
constexpr float kShrinkFactor = 3.0f;

// value rounded to hundredths through its two-decimal text, as the arrow choice reads it.
double RoundedToHundredths(float value) {
    // Rounding first keeps tiny negative noise out of the left-hand arrows: -0.004 becomes zero,
    // where its raw value times 10 would floor to -1. Text that does not parse counts as 0.
    return engine::FloatText::Parse(engine::FloatText::Fixed(value, 2)).value_or(0.0);
}

}  // namespace

void LexicombObj::Awake() {
    rectT_ = transform;
    originPosition = transform->anchoredPosition;
    lexicombMoveEffect = gameObject->GetComponent<CurveMove>();
}

void LexicombObj::Setup(const std::string& letter, const std::string& wordText, int wordIndex) {
    // Must come before the new values: it still works with the previous letter's pictures, and the
    // normal sprite set below replaces them.
    Reset();
    word = letter;
    fullWord = wordText;
    keyWord = wordIndex;
    const SpriteManager* sprites = SpriteManager::Instance();
    wordImageData = sprites != nullptr ? sprites->GetWordsImage(word) : std::nullopt;
    if (wordImageData && wordImage) wordImage->sprite = wordImageData->wordNormal;
}

void LexicombObj::Reset() {
    Target = nullptr;
    isCompleted = false;
    SetSelected(false, false);
    ShowWaitingLook(false, 0.0f);
    engine::RectTransform* rect = GetRectT();
    rect->localScale = {0.0f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    // Drops a flight DestroyWord may have pending. With Target already null, it would otherwise
    // reach FlyToTarget and deactivate the reused tile.
    Timer::StopSchedule(this);
    if (lexicombMoveEffect) lexicombMoveEffect->isUpdate = false;
}

void LexicombObj::SetXY(int gridX, int gridY) {
    x = gridX;
    y = gridY;
}

void LexicombObj::SetSelected(bool selected, bool shakeAnimation) {
    if (!wordImageData) return;
    ShowPictures(selected);
    SelectedWordAnimation(selected, shakeAnimation);
}

void LexicombObj::SelectedWordAnimation(bool selected, bool shakeAnimation) {
    if (shakeAnimation && lexicombBKGObj) lexicombBKGObj->Play();
    // Both heights are measured from originPosition, not from the present height, so repeated
    // selections do not add up: a rest height of 120 goes to 125 and back to 120.
    const float restY = originPosition.y;
    UIAnimation::PositionY(GetRectT(), selected ? restY + kSelectedLift : restY, kLiftDuration)->Play();
}

// Reads only this tile's neighbour list, so the answer is symmetric only if both lists name each
// other.
bool LexicombObj::CanConnect(const LexicombObj* other) const {
    return other != nullptr && std::any_of(lexicombsConnectAround.begin(), lexicombsConnectAround.end(),
                                           [other](const engine::Ref<LexicombObj>& neighbour) { return neighbour == other; });
}

std::vector<LexicombObj*> LexicombObj::GetRemainLexicombConnect() const {
    std::vector<LexicombObj*> free;
    for (const engine::Ref<LexicombObj>& neighbour : lexicombsConnectAround) {
        if (LexicombObj* tile = neighbour.Get(); tile != nullptr && !tile->HasWord()) free.push_back(tile);
    }
    return free;
}

// The sign of k picks left, middle or right, and y picks up or down, with y of exactly 0 counting
// as down. For (-0.87, 0.5), k is floor(-8.7) = -9, giving 4; for (0.05, -1), k is 0, giving 0.
int LexicombObj::ArrowIndex(engine::Vector3 direction) {
    const int k = static_cast<int>(std::floor(RoundedToHundredths(direction.x) * 10.0));
    const bool up = direction.y > 0.0f;
    if (k < 0) return up ? 4 : 3;
    if (k == 0) return up ? 1 : 0;
    return up ? 5 : 2;
}

void LexicombObj::ShowArrowDirection(engine::Vector3 direction) {
    EffectManager* effects = EffectManager::Instance();
    ArrowDirectionObj* arrow = effects != nullptr ? effects->RegisterArrowDirection() : nullptr;
    // Stored even when null, so that a later HideArrow does not act on an arrow from an earlier
    // call.
    arrowDirectionObj = arrow;
    if (arrow == nullptr) return;
    arrow->transform->SetPosition(transform->GetPosition());
    arrow->HideAllArrow();
    const LexicombContainerManager* manager = LexicombContainerManager::Instance();
    const float scale = manager != nullptr ? manager->ScaleContainer : 1.0f;
    arrow->transform->localScale = {scale, scale};
    arrow->ShowArrow(ArrowIndex(direction));
}

void LexicombObj::HideArrow() {
    if (arrowDirectionObj) arrowDirectionObj->gameObject->SetActive(false);
    arrowDirectionObj = nullptr;
}

void LexicombObj::ShowWaitingLook(bool waiting, float duration) {
    const TileLook& look = waiting ? waitingLook : liveLook;
    GraphicTint::To(GetLexicombImage(), look.block, duration, lookDelay);
    GraphicTint::To(wordImage.Get(), look.letter, duration, lookDelay);
}

void LexicombObj::ShowWaitingLook(const std::vector<engine::Ref<LexicombObj>>& tiles, bool waiting, float duration) {
    for (const engine::Ref<LexicombObj>& tile : tiles) {
        if (tile) tile->ShowWaitingLook(waiting, duration);
    }
}

void LexicombObj::VisibleWord(bool visible) {
    if (wordImage) wordImage->gameObject->SetActive(visible);
}

void LexicombObj::DestroyWord() {
    ShowPictures(false);
    engine::RectTransform* rect = GetRectT();
    UIAnimation::ScaleX(rect, scaleOrigin / kShrinkFactor, kShrinkDuration)->Play();
    UIAnimation::ScaleY(rect, scaleOrigin / kShrinkFactor, kShrinkDuration)->Play();
    // The delay equals the shrink time, so the flight starts from the reduced size; a scaleOrigin
    // of 0.9 has come down to 0.3 by then.
    Timer::Schedule(this, kShrinkDuration, [this] { FlyToTarget(); });
}

engine::RectTransform* LexicombObj::GetRectT() {
    // Also filled here because callers may need the rectangle before Awake has run.
    if (!rectT_) rectT_ = transform;
    return rectT_.Get();
}

// Half the longer side, measured between world corners so that scaling counts: 80 by 100 gives 50,
// and a tile still at scale 0 gives 0.
float LexicombObj::TouchRadius() {
    engine::Vector2 corners[4];
    GetRectT()->GetWorldCorners(corners);
    const float width = engine::Vector2::Distance(corners[0], corners[3]);
    const float height = engine::Vector2::Distance(corners[0], corners[1]);
    return 0.5f * std::max(width, height);
}

engine::Image* LexicombObj::GetLexicombImage() {
    // The block picture is expected on the first child; while none is found, each call looks
    // again.
    if (!lexicombImage_ && gameObject->ChildCount() > 0) lexicombImage_ = gameObject->GetChild(0)->GetComponent<engine::Image>();
    return lexicombImage_.Get();
}

void LexicombObj::ShowPictures(bool selected) {
    if (engine::Image* block = GetLexicombImage()) {
        if (const SpriteManager* sprites = SpriteManager::Instance()) block->sprite = sprites->GetBlock(selected);
    }
    if (wordImageData && wordImage) wordImage->sprite = selected ? wordImageData->wordSelected : wordImageData->wordNormal;
}

void LexicombObj::FlyToTarget() {
    if (!Target) {
        engine::Log::Warning("LexicombObj: tile '" + word + "' of '" + fullWord + "' has no hint slot to fly to; it leaves the board");
        gameObject->SetActive(false);
        return;
    }
    if (!lexicombMoveEffect) lexicombMoveEffect = gameObject->GetComponent<CurveMove>();
    // Without a mover the tile jumps to the slot and arrives within this same call.
    if (!lexicombMoveEffect) {
        transform->SetPosition(Target->GetPosition());
        ArriveAtTarget();
        return;
    }
    engine::Ref<LexicombObj> self = this;
    lexicombMoveEffect->Move(Target.Get(), transform->GetPosition(), [self] {
        if (self) self->ArriveAtTarget();
    });
}

void LexicombObj::ArriveAtTarget() {
    // Reset clears Target, so a late arrival leaves a reused tile active.
    if (!Target) return;
    if (const WordHintTile* slot = Target->gameObject->GetComponent<WordHintTile>(); slot != nullptr && slot->completedObj) {
        slot->completedObj->SetActive(true);
    }
    gameObject->SetActive(false);
}
