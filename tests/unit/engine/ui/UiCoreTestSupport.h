#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ui_core_test {

// A canvas root fitted to the current screen.
inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::Canvas>();
    return root;
}

// A flat-colour image centred at position (canvas units from the parent's centre).
inline engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color = engine::Color::White()) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform->anchoredPosition = position;
    object->transform->sizeDelta = size;
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// An image covering its whole parent.
inline engine::Image* MakeFullImage(engine::GameObject* parent, const std::string& name, engine::Color color) {
    engine::Image* image = MakeImage(parent, name, {}, {}, color);
    image->transform->Stretch();
    return image;
}

inline engine::Vector2 WorldCenter(const engine::Component* component) { return component->transform->GetPosition().XY(); }

}  // namespace ui_core_test
