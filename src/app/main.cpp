#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "content/AutoPlayer.h"
#include "content/GameBoot.h"
#include "content/GameScene.h"
#include "content/LevelPositionBatch.h"
#include "content/MenuScreenBuilder.h"
#include "content/ScreenTour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/Renderer.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/SettingPopup.h"
#include "platform/PlatformConfig.h"

namespace {

// Taken while the program is loaded, before main.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 120;
// --exit-when menu gives up after this many frames unless --frames says otherwise.
constexpr int kMenuWaitFrames = static_cast<int>(AutoPlayer::kWaitLimit / kFrameTime);
// The secondary analytics key comes from this environment variable, else from the shipped
// services settings.
constexpr const char* kSecondaryApiKeyVariable = "LEXICOMB_SECONDARY_API_KEY";
constexpr const char* kServicesSettings = "services/services.json";
constexpr const char* kSecondaryApiKeySetting = "secondary_api_key";
constexpr const char* kAdsAppKeySetting = "ads_app_key";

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

// The shipped services setting's text; empty, with a warning, when it has none.
std::string ServicesSetting(const std::string& assetsRoot, const char* name) {
    std::ifstream in(std::filesystem::path(assetsRoot) / kServicesSettings);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_object() && settings.contains(name) && settings[name].is_string()) return settings[name].get<std::string>();
    engine::Log::Warning(std::string("lexicomb: no ") + name + " in " + kServicesSettings);
    return {};
}

// Empty when neither has one; the secondary analytics then stays off and says why.
std::string SecondaryApiKey(const std::string& assetsRoot) {
    if (const char* key = std::getenv(kSecondaryApiKeyVariable); key != nullptr && *key != '\0') return key;
    return ServicesSetting(assetsRoot, kSecondaryApiKeySetting);
}

// The local services' configuration, before anything starts.
void ConfigureServices(const CommandLine& cl, const std::string& dataDir) {
    platform::PlatformConfig& services = platform::PlatformConfig::Current();
    services.dataDir = dataDir;
    services.assetsDir = AssetsRoot();
    services.servicesOffline = cl.servicesOffline;
    services.remoteConfigFile = cl.remoteConfig;
    services.remoteOverrides = cl.remote;
    services.storeSettings = cl.store;
    services.secondaryApiKey = SecondaryApiKey(services.assetsDir);
    services.adsAppKey = ServicesSetting(services.assetsDir, kAdsAppKeySetting);
    services.adsOverrides = cl.ads;
    services.reviewRequestFails = cl.reviewRequestFails;
    services.reviewLaunchFails = cl.reviewLaunchFails;
}

bool WriteScreenshot(engine::Engine& engine, const std::string& path) {
    engine::Renderer* renderer = engine.GetRenderer();
    if (renderer != nullptr && renderer->Screenshot(path)) {
        std::printf("screenshot: %s\n", std::filesystem::absolute(path).c_str());
        return true;
    }
    std::fprintf(stderr, "lexicomb: could not write the screenshot %s\n", path.c_str());
    return false;
}

const char* MomentFile(AutoPlayer::Moment moment) {
    switch (moment) {
        case AutoPlayer::Moment::MidPlay: return "mid_play.png";
        case AutoPlayer::Moment::LayerChange: return "layer_change.png";
        case AutoPlayer::Moment::Win: return "win.png";
        case AutoPlayer::Moment::Interstitial: return "interstitial.png";
        case AutoPlayer::Moment::Rating: return "rating.png";
        case AutoPlayer::Moment::Gift: return "gift.png";
        case AutoPlayer::Moment::Claim: return "claim.png";
    }
    return "moment.png";
}

// The bot's run, after the scene has loaded: every level's win on stdout, flushed line by line so
// that a killed run loses none; the exit code. errors counts the error lines logged since the start.
int Autoplay(engine::Engine& engine, const CommandLine& cl, const int& errors) {
    AutoPlayer bot(engine, cl.shots.empty() ? AutoPlayer::kDefaultFrameTime : kFrameTime);
    bool shotsOk = true;
    if (!cl.shots.empty()) {
        std::filesystem::create_directories(cl.shots);
        bot.onMoment = [&](AutoPlayer::Moment moment) {
            shotsOk = WriteScreenshot(engine, (std::filesystem::path(cl.shots) / MomentFile(moment)).string()) && shotsOk;
        };
    }
    bot.onLevelWon = [](int won) {
        std::printf("autoplay: %d won\n", won);
        std::fflush(stdout);
    };
    const AutoPlayer::Result result = bot.Play(cl.autoplay);
    if (!result.ok) {
        std::fprintf(stderr, "lexicomb: autoplay stopped after %d won: %s\n", result.levelsWon, result.message.c_str());
        return 1;
    }
    std::printf("autoplay: %d levels won, %d errors logged\n", result.levelsWon, errors);
    return errors == 0 && shotsOk ? 0 : 1;
}

// The walk through the screens, after the scene has loaded; the exit code.
int Tour(engine::Engine& engine, const CommandLine& cl) {
    std::filesystem::create_directories(cl.tour);
    ScreenTour tour(engine, kFrameTime, [&](const std::string& file) {
        return WriteScreenshot(engine, (std::filesystem::path(cl.tour) / file).string());
    });
    std::string message;
    if (!tour.Run(message)) {
        std::fprintf(stderr, "lexicomb: the tour stopped: %s\n", message.c_str());
        return 1;
    }
    return 0;
}

// Steps until the menu takes touches, for at most frames frames; the menu, or null (with the
// reason on stderr) when it did not come.
MenuScreenObj* StepUntilMenu(engine::Engine& engine, int frames) {
    for (int i = 0; i <= frames && !engine.QuitRequested(); ++i) {
        if (MenuScreenObj* menu = AutoPlayer::Menu(); AutoPlayer::ScreenShown(menu)) return menu;
        engine.Step(kFrameTime);
    }
    std::fprintf(stderr, "lexicomb: the menu did not take touches within %d frames\n", frames);
    return nullptr;
}

// Steps until the menu takes touches and prints the milliseconds since the process started; the
// exit code.
int ExitWhenMenu(engine::Engine& engine, int frames) {
    if (StepUntilMenu(engine, frames) == nullptr) return 1;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart);
    std::printf("menu: %lld ms\n", static_cast<long long>(elapsed.count()));
    return 0;
}

// Steps frames of kFrameTime until about seconds of game time have passed.
void Wait(engine::Engine& engine, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += kFrameTime) engine.Step(kFrameTime);
}

// Walks by touch from the menu to the named screen (menu, levels or level) and prints
// "open: NAME" once it takes touches; false, with the reason on stderr, when it does not come.
bool OpenScreen(engine::Engine& engine, const std::string& name) {
    MenuScreenObj* menu = StepUntilMenu(engine, kMenuWaitFrames);
    if (menu == nullptr) return false;
    AutoPlayer finger(engine, kFrameTime);
    std::function<bool()> shown = [] { return true; };
    std::string message;
    // The day's gift comes first, as for a player.
    if (!finger.TakeDailyGift(message)) {
        std::fprintf(stderr, "lexicomb: %s\n", message.c_str());
        return false;
    }
    if (name == "level") {
        if (!finger.EnterFromMenu(message)) {
            std::fprintf(stderr, "lexicomb: %s\n", message.c_str());
            return false;
        }
        shown = AutoPlayer::BoardOpen;
    } else if (name == "levels") {
        const engine::GameObject* packs = menu->_chaptersButton.Get();
        if (packs == nullptr || !packs->ActiveInHierarchy()) {
            std::fprintf(stderr, "lexicomb: the pack list is switched off (start with --remote is_chapters_available=true)\n");
            return false;
        }
        // The packs button is in the settings column, which the gear slides down once the menu
        // has set the column up.
        Wait(engine, MenuScreenObj::kReloadDelay);
        finger.Tap(*MenuScreenBuilder::SettingsGear(*menu));
        Wait(engine, SettingPopup::kToggleDuration);
        finger.Tap(*packs);
        auto* levels = dynamic_cast<LevelsScreenObj*>(ScreenObjManager::Instance()->GetScreenById(LevelsScreenObj::kId));
        shown = [levels] { return AutoPlayer::ScreenShown(levels) && levels->expandableListHandler != nullptr; };
    }
    if (!engine.StepUntil(shown, kMenuWaitFrames, kFrameTime)) {
        std::fprintf(stderr, "lexicomb: %s did not take touches within %d frames\n", name.c_str(), kMenuWaitFrames);
        return false;
    }
    std::printf("open: %s\n", name.c_str());
    std::fflush(stdout);
    return true;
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
    // The console shows warnings and errors; every line goes to the log file in the data folder.
    engine::Log::SetQuiet(!cl.verbose);
    if (!cl.makeLevelPositions.empty()) {
        // A build step: no window, no sound, and the player's store stays untouched.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        return LevelPositionBatch::Run(AssetsRoot(), cl.makeLevelPositions);
    }
    // A bot run counts the errors from the first line on, the store's opening among them.
    int errors = 0;
    int listener = -1;
    if (cl.autoplay > 0) {
        listener = engine::Log::AddListener([&errors](engine::LogLevel level, const std::string&) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    const std::string dataDir = DataDir(cl);
    engine::Log::OpenFile(dataDir);
    if (!cl.headless && !DisplayAvailable()) {
        engine::Log::Warning("lexicomb: no display found; running headless");
        cl.headless = true;
    }
    if (cl.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    engine::Prefs::Open(dataDir);
    ConfigureServices(cl, dataDir);
    for (const auto& [key, value] : cl.prefs) engine::Prefs::SetInt(key, value);
    engine::EngineConfig config;
    config.headless = cl.headless;
    config.width = cl.width;
    config.height = cl.height;
    if (!cl.device.empty()) config.device = *engine::DeviceProfile::Find(cl.device);
    config.seed = cl.seed;
    config.assetsRoot = AssetsRoot();
    // A headless bot run draws only when it has pictures to take.
    config.render = !(cl.headless && cl.autoplay > 0 && cl.shots.empty() && cl.screenshot.empty());
    int exitCode = 0;
    {
        engine::Engine engine(config);
        GameBoot::Start(engine);

        const int frames = cl.frames >= 0 ? cl.frames : (cl.headless ? kDefaultHeadlessFrames : -1);
        if (cl.exitWhenMenu) {
            exitCode = ExitWhenMenu(engine, cl.frames >= 0 ? cl.frames : kMenuWaitFrames);
        } else if (cl.autoplay > 0) {
            exitCode = Autoplay(engine, cl, errors);
        } else if (!cl.tour.empty()) {
            exitCode = Tour(engine, cl);
        } else if (!cl.open.empty() && !OpenScreen(engine, cl.open)) {
            exitCode = 1;
        } else if (frames < 0) {
            exitCode = engine.Run();
        } else {
            for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(kFrameTime);
            exitCode = engine.ExitCode();
        }
        if (!cl.screenshot.empty() && !WriteScreenshot(engine, cl.screenshot)) exitCode = 1;
    }
    if (listener >= 0) engine::Log::RemoveListener(listener);
    engine::Prefs::Close();
    engine::Log::CloseFile();
    return exitCode;
}
