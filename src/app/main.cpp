#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "content/LevelPositionBatch.h"
#include "content/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 120;

// Assets beside the binary (an installed or copied build), else the build tree's.
std::string AssetsRoot() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside.string();
    }
    return LEXICOMB_ASSETS_DIR;
}

std::string DataDir(const CommandLine& cl) {
    if (!cl.dataDir.empty()) return cl.dataDir;
    std::string dir = ".";
    if (char* pref = SDL_GetPrefPath("Lexicomb", "Lexicomb")) {
        dir = pref;
        SDL_free(pref);
    }
    return dir;
}

bool DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool ok = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = CommandLine::Parse(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "lexicomb: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    CommandLine cl = *parsed;
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl.makeLevelPositions.empty()) {
        // A build step: no window, no sound, and the player's store stays untouched.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        return LevelPositionBatch::Run(AssetsRoot(), cl.makeLevelPositions);
    }
    if (!cl.headless && !DisplayAvailable()) {
        engine::Log::Info("lexicomb: no display found; running headless");
        cl.headless = true;
    }
    if (cl.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    engine::Prefs::Open(DataDir(cl));
    engine::EngineConfig config;
    config.headless = cl.headless;
    config.width = cl.width;
    config.height = cl.height;
    config.seed = cl.seed;
    config.assetsRoot = AssetsRoot();
    int exitCode = 0;
    {
        engine::Engine engine(config);
        DemoScene::Register();
        engine::SceneManager::LoadSceneNow(DemoScene::kPath);

        const int frames = cl.frames >= 0 ? cl.frames : (cl.headless ? kDefaultHeadlessFrames : -1);
        if (frames < 0) {
            exitCode = engine.Run();
        } else {
            for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(kFrameTime);
            exitCode = engine.ExitCode();
        }
        if (!cl.screenshot.empty()) {
            engine::Renderer* renderer = engine.GetRenderer();
            if (renderer != nullptr && renderer->Screenshot(cl.screenshot)) {
                std::printf("screenshot: %s\n", std::filesystem::absolute(cl.screenshot).c_str());
            } else {
                std::fprintf(stderr, "lexicomb: could not write the screenshot %s\n", cl.screenshot.c_str());
                exitCode = 1;
            }
        }
    }
    engine::Prefs::Close();
    return exitCode;
}
