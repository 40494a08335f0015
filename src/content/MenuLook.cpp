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

void MenuLook::SetSwipe(ScreenObj::TransitionInfo& transition) {
    transition.animate = true;
    transition.animationType = ScreenObj::TransitionInfo::Type::Swipe;
    transition.animationDuration = kSwipeDuration;
    transition.animationStyle = UIAnimation::Style::EaseOut;
}
