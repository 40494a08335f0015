#pragma once
#include <memory>
#include <string>

#include "content/GameLook.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ScreenObj.h"

class GameManager;

// The look shared by the menu, the pack list and the settings panel: their art and the screens'
// swipe.
class MenuLook {
public:
    // Screens swipe in and out.
    static constexpr float kSwipeDuration = 0.35f;

    static constexpr engine::Color kRowCurrent = engine::Color::Hex(0xffd166);
    static constexpr engine::Color kRowCompleted = engine::Color::Hex(0x1fcf98);
    static constexpr engine::Color kLevelFace = engine::Color::Hex(0xf4f0ff);
    static constexpr engine::Color kShade = engine::Color{0.08f, 0.04f, 0.2f, 0.5f};

    // "art/menu/<name>", with its nine-slice border set where the art has one.
    static std::shared_ptr<engine::Sprite> Art(const std::string& name);

    // A touchable image with a button that plays the button sound.
    static engine::Button* AddButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> face,
                                     engine::Vector2 size, engine::Color color = engine::Color::White());

    // A touchable area of hitSize that draws only its icon, iconSize in its middle: a small picture
    // with a finger-sized hit. Presses tint the icon.
    static engine::Button* AddIconButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                         engine::Vector2 hitSize, engine::Vector2 iconSize);

    // The rows' scroll view under a back header and its content, laid out from the top down.
    struct ScrollList {
        engine::RectTransform* content;
        engine::ScrollRect* scroll;
    };

    // The header of a screen the menu opens: title in the middle and the back arrow at its left,
    // which goes back one screen. Returns the back button.
    static engine::Button* AddBackHeader(engine::GameObject* screen, GameManager& session, const std::string& title);
    // A scroll view named name filling screen below its header, clipping its rows.
    static ScrollList AddScrollList(engine::GameObject* screen, const std::string& name);

    // A full-screen screen component T with id, authored invisible, swiping in and out.
    template <class T>
    static T* AddScreen(engine::GameObject* canvas, const std::string& name, const std::string& id) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas);
        object->transform->Stretch();
        auto* group = object->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
        T* screen = object->AddComponent<T>();
        screen->id = id;
        SetSwipe(screen->showTransition);
        SetSwipe(screen->hideTransition);
        return screen;
    }

private:
    static void SetSwipe(ScreenObj::TransitionInfo& transition);
};
