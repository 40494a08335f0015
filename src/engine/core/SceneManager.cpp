/*
 * Keeps the scene builders, a persistent scene and an active scene in one shared state. A deferred
 * load only records a path; processing it at the end of the frame destroys the active scene's
 * objects and runs the new scene's builder. Unloading empties both scenes but leaves the builders
 * registered.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/ActivationBatch.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

struct SceneManager::State {
    std::map<std::string, Builder> builders;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::string pending;
};

SceneManager::State& SceneManager::S() {
    static State state;
    return state;
}

void SceneManager::Register(const std::string& path, Builder builder) { S().builders[path] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& path) { return S().builders.count(path) != 0; }

void SceneManager::LoadScene(const std::string& path) {
    if (!IsRegistered(path)) {
        Log::Error("Scene '" + path + "' couldn't be loaded because it has not been registered");
        return;
    }
    // A second request made before this one is processed replaces it.
    S().pending = path;
}

namespace {
void DestroyRoots(Scene& scene) {
    for (const auto& root : scene.Roots()) Destroy(root.get());
    Lifecycle::FlushDestroyed();
}
}  // namespace

void SceneManager::LoadSceneNow(const std::string& path) {
    State& s = S();
    auto it = s.builders.find(path);
    // Checked before anything is destroyed, so an unknown path leaves the active scene in place.
    if (it == s.builders.end()) {
        Log::Error("Scene '" + path + "' couldn't be loaded because it has not been registered");
        return;
    }
    DestroyRoots(*s.active);
    // Set before the builder runs, so ActiveScene() already returns the new scene while it is
    // being built.
    s.active = std::make_unique<Scene>(path);
    {
        ActivationBatch batch;
        it->second(*s.active);
    }
}

Scene& SceneManager::ActiveScene() { return *S().active; }

Scene& SceneManager::PersistentScene() { return *S().persistent; }

std::vector<Scene*> SceneManager::LoadedScenes() { return {S().persistent.get(), S().active.get()}; }


void SceneManager::ProcessPendingLoad() {
    State& s = S();
    if (s.pending.empty()) return;
    const std::string path = std::move(s.pending);
    // Cleared before loading, so a LoadScene call made during the load stays pending for the next
    // call instead of being lost.
    s.pending.clear();
    LoadSceneNow(path);
}

void SceneManager::UnloadAll() {
    State& s = S();
    s.pending.clear();
    DestroyRoots(*s.active);
    DestroyRoots(*s.persistent);
    s.active = std::make_unique<Scene>("Untitled");
}

}  // namespace engine
