#pragma once
#include "engine/core/Vector2.h"
#include "game/framework/MonoHandler.h"

// Scales the object it sits on so that a layout made for one reference resolution fits other
// aspect ratios and, on screens taller than the reference, moves it down towards the safe zone.
class ScreenResolutionFitter : public MonoHandler {
public:
    engine::Vector2 referenceResoluton;
    bool _considerBigRatio = false;    // scale in every case
    bool _onlyToBigRatio = false;      // scale only screens wider than the reference
    bool _moveDownToSafeZone = false;  // move down on tall screens
    float _maxTopSafeZoneOffset = 0.0f;
    bool _checkOnUpdate = false;       // re-check the scale every frame

    float ReferenceRatio() const { return _referenceRatio; }
    float CurrentRatio() const { return _currentRatio; }
    float BaseScale() const { return _baseScale; }

    void Awake() override;
    void Update() override;

private:
    // Scales for the current screen when its ratio changed. Nothing without a reference height
    // or a screen height.
    void ChangeScale();
    void MoveToSafeZone();

    float _referenceRatio = 0.0f;
    float _currentRatio = 0.0f;
    float _baseScale = 1.0f;
};
