#pragma once

class AchievementPopUp;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the achievement notice: a small panel with a trophy and one line of text.
class AchievementPopUpBuilder {
public:
    static AchievementPopUp* Build(engine::GameObject* parent);
    // Builds the notice under popupLayer and lists it with popups under its id.
    static AchievementPopUp* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
