/*
 * Resolves a name or slash-separated path by matching its first part against the roots and handing
 * the rest to the matching root.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != head || root->IsDestroyQueued()) continue;
        // The first live root of that name decides; later roots with the same name aren't tried.
        return slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace engine
