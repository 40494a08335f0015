#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes by path over registered builders. A builder runs inside an activation batch, so every
// component of the new scene wakes (Awake, OnEnable) after the whole scene has been built.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& path, Builder builder);
    static bool IsRegistered(const std::string& path);
    // Replaces the active scene at the end of this frame. Objects marked DontDestroyOnLoad stay.
    static void LoadScene(const std::string& path);
    // Replaces the active scene at once (boot, tests).
    static void LoadSceneNow(const std::string& path);
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    // The persistent scene first, then the active one.
    static std::vector<Scene*> LoadedScenes();

    // Called by the engine at the end of a frame.
    static void ProcessPendingLoad();
    // Destroys every scene and forgets the registered builders' pending loads.
    static void UnloadAll();

private:
    struct State;
    static State& S();
};

// The first component of type T over the loaded scenes, in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyQueued() || (!includeInactive && !root->ActiveSelf())) continue;
            if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyQueued() || (!includeInactive && !root->ActiveSelf())) continue;
            for (T* t : root->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
    }
    return out;
}

}  // namespace engine
