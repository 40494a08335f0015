#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "content/GameBoot.h"
#include "drive/RunModes.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/loop/Engine.h"
#include "engine/loop/SdlMemory.h"
#include "platform/DataFolderLock.h"
#include "platform/PlatformConfig.h"

namespace {

// Taken while the program is loaded, before main.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// The secondary analytics key comes from this environment variable, else from the shipped
// services settings.
constexpr const char* kSecondaryApiKeyVariable = "LEXICOMB_SECONDARY_API_KEY";
constexpr const char* kServicesSettings = "services/services.json";
constexpr const char* kSecondaryApiKeySetting = "secondary_api_key";
constexpr const char* kAdsAppKeySetting = "ads_app_key";
// The exit status of a run refused because another one holds the data folder.
constexpr int kFolderInUseExit = 3;

// Assets beside the binary (an installed or copied build), else the build tree's.
std::string AssetsRoot() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside.string();
    }
    return LEXICOMB_ASSETS_DIR;
}

// The data folder, made when missing; nothing, with the reason in error, when there is none to
// use: the platform's per-user folder needs a home (HOME, or XDG_DATA_HOME), never the current
// folder in its stead.
std::optional<std::string> DataDir(const CommandLine& cl, std::string& error) {
    std::string dir = cl.dataDir;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("Lexicomb", "Lexicomb");
        if (pref == nullptr) {
            error = std::string("no data folder: the per-user folder needs a home (") + SDL_GetError() + "); give one with --data-dir DIR";
            return std::nullopt;
        }
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the data folder " + dir + " (" + ec.message() + ")";
        return std::nullopt;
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

// Whether there is a display to open the window on. When there is, the video subsystem stays up
// for the engine's window, so that the display server is connected to once.
bool OpenDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GetNumVideoDisplays() > 0) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    engine::SdlMemory::Install();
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
        return RunModes::MakeLevelPositions(AssetsRoot(), cl.makeLevelPositions);
    }
    const std::optional<std::string> dataDir = DataDir(cl, error);
    if (!dataDir) {
        std::fprintf(stderr, "lexicomb: %s\n", error.c_str());
        return 2;
    }
    // Before anything in the folder is opened: a second run on it would overwrite what this one
    // stores.
    platform::DataFolderLock lock;
    switch (lock.Take(*dataDir, error)) {
        case platform::DataFolderLock::Result::Taken: break;
        case platform::DataFolderLock::Result::HeldElsewhere:
            std::fprintf(stderr, "lexicomb: the game is already running with the data folder %s\n", dataDir->c_str());
            return kFolderInUseExit;
        case platform::DataFolderLock::Result::Failed:
            std::fprintf(stderr, "lexicomb: %s\n", error.c_str());
            return 2;
    }
    // A bot run counts the errors from the first line on, the store's opening among them.
    int errors = 0;
    int listener = -1;
    if (cl.autoplay > 0) {
        listener = engine::Log::AddListener([&errors](engine::LogLevel level, const std::string&) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    engine::Log::OpenFile(*dataDir);
    const bool displayOpen = !cl.headless && OpenDisplay();
    if (!cl.headless && !displayOpen) {
        engine::Log::Warning("lexicomb: no display found; running headless");
        cl.headless = true;
    }
    if (cl.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    engine::Prefs::Open(*dataDir);
    ConfigureServices(cl, *dataDir);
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

        if (cl.exitWhenMenu) {
            // Gives up after the menu's wait unless --frames says otherwise.
            exitCode = RunModes::ExitWhenMenu(engine, cl.frames >= 0 ? cl.frames : RunModes::MenuWaitFrames(), kProcessStart);
        } else if (cl.autoplay > 0) {
            exitCode = RunModes::Autoplay(engine, cl.autoplay, cl.shots, errors);
        } else if (!cl.tour.empty()) {
            exitCode = RunModes::Tour(engine, cl.tour);
        } else if (!cl.open.empty() && !RunModes::OpenScreen(engine, cl.open)) {
            exitCode = 1;
        } else {
            exitCode = RunModes::Frames(engine, cl.frames >= 0 ? cl.frames : (cl.headless ? RunModes::kDefaultHeadlessFrames : -1));
        }
        if (!cl.screenshot.empty() && !RunModes::WriteScreenshot(engine, cl.screenshot)) exitCode = 1;
        if (!cl.headless) {
            // Once everything stored is written, the window, its renderer and the libraries'
            // teardown are left to the system: they are most of a window's exit.
            engine.Shutdown();
            engine::Prefs::Close();
            engine::Log::CloseFile();
            std::fflush(stdout);
            std::_Exit(exitCode);
        }
    }
    if (listener >= 0) engine::Log::RemoveListener(listener);
    engine::Prefs::Close();
    engine::Log::CloseFile();
    return exitCode;
}
