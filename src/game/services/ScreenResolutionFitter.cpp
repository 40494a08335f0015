/*
 * Awake works in a fixed order: the reference ratio first, because ChangeScale does nothing
 * without it, then the scale, then the move, which divides by that scale. Update can repeat the
 * scaling, never the move.
 */
#include "game/services/ScreenResolutionFitter.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

void ScreenResolutionFitter::Awake() {
    _referenceRatio = referenceResoluton.y > 0.0f ? referenceResoluton.x / referenceResoluton.y : 0.0f;
    ChangeScale();
    if (_moveDownToSafeZone) MoveToSafeZone();
}

void ScreenResolutionFitter::Update() {
    if (_checkOnUpdate) ChangeScale();
}

void ScreenResolutionFitter::ChangeScale() {
    if (_referenceRatio <= 0.0f || engine::Screen::height <= 0) return;
    const float current = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    if (current == _currentRatio) return;
    _currentRatio = current;
    if ((current < _referenceRatio && !_onlyToBigRatio) || _considerBigRatio || (current > _referenceRatio && _onlyToBigRatio)) {
        // A 1080 x 2400 screen (0.45) against a 1080 x 1920 reference (0.5625) gives a scale of
        // 0.8.
        const float s = current / _referenceRatio;
        transform->localScale = {s, s};
        _baseScale = s;
    } else {
        transform->localScale = {1.0f, 1.0f};
    }
}

void ScreenResolutionFitter::MoveToSafeZone() {
    if (_baseScale <= 0.0f) return;
    // With 100 pixels outside the safe height and a scale of 0.8 the offset is 125, unless the
    // maximum is lower.
    const float offset = std::min(_maxTopSafeZoneOffset, (static_cast<float>(engine::Screen::height) - engine::Screen::safeArea.height) / _baseScale);
    if (_currentRatio < _referenceRatio) transform->anchoredPosition.y -= offset;
}
