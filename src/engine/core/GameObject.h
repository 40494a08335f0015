#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class RectTransform;
class Scene;

// A node of the scene tree: a name, a tag, an active flag, ordered children (draw order) and
// components. Every object carries a RectTransform as its first component.
class GameObject final : public Object {
public:
    // Creates an active object under parent, or at the root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string tag;
    RectTransform* transform = nullptr;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->IsAlive()) return t;
        }
        return nullptr;
    }
    // The object's T, added first when it has none.
    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing != nullptr ? existing : AddComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component* c) {
            if (found == nullptr) found = dynamic_cast<T*>(c);
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitComponents(includeInactive, [&out](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;

    GameObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    // Moves this object under newParent (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local layout is.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // A direct child by name, or a path "a/b/c" of names.
    GameObject* Find(const std::string& path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Active objects with this tag over all loaded scenes, in hierarchy order.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool IsDestroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    friend class ComponentAccess;
    friend class Lifecycle;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const;
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, Scene* scene);
    // This object and its whole subtree now belong to scene.
    void SetSceneRecursive(Scene* scene);

    // Activation bookkeeping: run Awake/OnEnable or OnDisable on components whose effective
    // state changed.
    void PropagateActivation(bool nowActive);
    void MarkDestroyedRecursive();
    void RunDestroyHooks();

    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deferred to the end of the frame; Ref<T> to the object, its children and components read null
// at once.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

#include "engine/core/RectTransform.h"
