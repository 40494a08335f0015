#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

// A template of objects: a builder that fills a fresh root object. The root may set itself
// inactive, and then its copies start inactive.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

private:
    friend GameObject* Instantiate(const Prefab&, GameObject*, bool);
    std::string name_;
    Builder builder_;
};

// Builds a fresh copy under parent (null: the active scene's root). With keepLocalLayout the
// built layout stays relative to the parent; otherwise the built position is taken as a world
// position. Returns null for an empty prefab.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, bool keepLocalLayout = true);

// The copy's component T (null when the prefab has none).
template <class T>
T* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, bool keepLocalLayout = true) {
    GameObject* root = Instantiate(prefab, parent, keepLocalLayout);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
