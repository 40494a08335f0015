#include "content/MenuLook.h"

#include <utility>

#include "engine/ui/Image.h"
#include "game/screens/SoundButton.h"

std::shared_ptr<engine::Sprite> MenuLook::Art(const std::string& name) { return GameLook::LoadArt("art/menu/" + name); }

engine::Button* MenuLook::AddButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> face,
                                    engine::Vector2 size, engine::Color color) {
    engine::Image* image = GameLook::AddImage(parent, name, std::move(face), color, true);
    image->transform->sizeDelta = size;
    image->gameObject->AddComponent<SoundButton>();
    return image->gameObject->AddComponent<engine::Button>();
}

engine::Button* MenuLook::AddIconButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                        engine::Vector2 hitSize, engine::Vector2 iconSize) {
    engine::Button* button = AddButton(parent, name, nullptr, hitSize, engine::Color::White().WithAlpha(0.0f));
    engine::Image* picture = GameLook::AddImage(button->gameObject, "Icon", std::move(icon));
    picture->transform->sizeDelta = iconSize;
    button->targetGraphic = picture;
    return button;
}

void MenuLook::SetSwipe(ScreenObj::TransitionInfo& transition) {
    transition.animate = true;
    transition.animationType = ScreenObj::TransitionInfo::Type::Swipe;
    transition.animationDuration = kSwipeDuration;
    transition.animationStyle = UIAnimation::Style::EaseOut;
}
