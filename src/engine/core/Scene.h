#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // A root object by name, or a path "root/child/...".
    GameObject* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend void DontDestroyOnLoad(GameObject*);
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
