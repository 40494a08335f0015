#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

// The drop-down column of a header's settings buttons. Each of its buttons owns an equal share of
// the column's authored height, measured once; the column is as high as the shares of the buttons
// shown.
class SettingsButtonColumn {
public:
    // Measures the share: the column's height divided by its number of children.
    explicit SettingsButtonColumn(engine::RectTransform* column);

    // Shows or hides button, then fits the column's height to its active children.
    void EnableButton(engine::GameObject* button, bool show);
    float ButtonShare() const { return buttonShare_; }

private:
    engine::Ref<engine::RectTransform> column_;
    float buttonShare_ = 0.0f;
};
