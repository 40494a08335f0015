#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PackData.h"
#include "game/framework/ExpandableListHandler.h"
#include "game/framework/ScreenObj.h"

// The pack list "levels": one row per pack of ten levels; a tapped row opens to its level buttons.
class LevelsScreenObj : public ScreenObj {
public:
    static constexpr const char* kId = "levels";
    // From the list's creation to its reset.
    static constexpr float kResetDelay = 0.02f;

    // The row template (a PackItem), the list's content rectangle and its scroll view.
    engine::Prefab packItemTemplate;
    engine::Ref<engine::RectTransform> packListContainer;
    engine::Ref<engine::ScrollRect> packScrollRect;
    engine::Ref<engine::GameObject> _settingsButton;
    engine::Ref<engine::GameObject> _backButton;
    // Seconds to open or close a row.
    float expandAnimDuration = 0.5f;
    // Made on the first show.
    std::unique_ptr<ExpandableListHandler<PackData>> expandableListHandler;

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void ShowScreenAnalytics() override;
};
