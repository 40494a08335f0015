/*
 * Carries out the run modes of the app on an engine the caller has started, apart from the layout
 * build, which leaves the engine to LevelPositionBatch. The modes that play or walk through
 * screens drive an AutoPlayer or a ScreenTour, and save their pictures through WriteScreenshot.
 * Failures go to stderr and come back as an exit code or false, so a script can judge a run
 * without reading its output.
 */
#include "drive/RunModes.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

#include "content/MenuScreenBuilder.h"
#include "drive/AutoPlayer.h"
#include "drive/LevelPositionBatch.h"
#include "drive/ScreenTour.h"
#include "engine/loop/Engine.h"
#include "engine/render/Renderer.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/SettingPopup.h"

namespace {

const char* MomentFile(AutoPlayer::Moment moment) {
    switch (moment) {
        case AutoPlayer::Moment::MidPlay: return "mid_play.png";
        case AutoPlayer::Moment::LayerChange: return "layer_change.png";
        case AutoPlayer::Moment::Win: return "win.png";
        case AutoPlayer::Moment::Interstitial: return "interstitial.png";
        case AutoPlayer::Moment::Rating: return "rating.png";
        case AutoPlayer::Moment::Gift: return "gift.png";
        case AutoPlayer::Moment::Claim: return "claim.png";
        case AutoPlayer::Moment::LayersTip: return "layers_tip.png";
        case AutoPlayer::Moment::BonusWord: return "bonus_word.png";
        case AutoPlayer::Moment::BonusList: return "bonus_list.png";
    }
    // Reached just by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new moment is given no file name.
    return "moment.png";
}

// Steps until the menu takes touches, for at most frames frames; the menu, or null (with the
// reason on stderr) when it did not come.
MenuScreenObj* StepUntilMenu(engine::Engine& engine, int frames) {
    for (int i = 0; i <= frames && !engine.QuitRequested(); ++i) {
        // The check comes before the step, so a menu that is already up costs no frame.
        if (MenuScreenObj* menu = AutoPlayer::Menu(); AutoPlayer::ScreenShown(menu)) return menu;
        engine.Step(RunModes::kFrameTime);
    }
    std::fprintf(stderr, "lexicomb: the menu did not take touches within %d frames\n", frames);
    return nullptr;
}

// Makes the folder a run writes its files into; false, with the reason on stderr, when it cannot.
bool MakeFolder(const std::string& dir, const char* option) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A folder that exists already is no error, so a run can write into the one of an earlier run.
    // The second test catches a path that exists but is not a folder.
    if (!error && std::filesystem::is_directory(dir, error)) return true;
    std::fprintf(stderr, "lexicomb: cannot create the folder %s of %s (%s)\n", dir.c_str(), option,
                 error ? error.message().c_str() : "a file has its name");
    return false;
}

// Steps frames of kFrameTime until about seconds of game time have passed.
void Wait(engine::Engine& engine, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += RunModes::kFrameTime) engine.Step(RunModes::kFrameTime);
}

}  // namespace

// The 30 seconds of kWaitLimit come to about 1800 frames at 60 a second.
int RunModes::MenuWaitFrames() { return static_cast<int>(AutoPlayer::kWaitLimit / kFrameTime); }

int RunModes::Autoplay(engine::Engine& engine, int levels, const std::string& shotsDir, const int& errors) {
    // With pictures the bot steps at 1/60 of a second instead of 1/30, the pace of the other modes
    // here.
    AutoPlayer bot(engine, shotsDir.empty() ? AutoPlayer::kDefaultFrameTime : kFrameTime);
    bool shotsOk = true;
    if (!shotsDir.empty()) {
        if (!MakeFolder(shotsDir, "--shots")) return kFolderExit;
        bot.onMoment = [&](AutoPlayer::Moment moment) {
            // WriteScreenshot stands left of the &&, so later pictures are still taken after one
            // has failed, and shotsOk stays false from the first failure on.
            shotsOk = WriteScreenshot(engine, (std::filesystem::path(shotsDir) / MomentFile(moment)).string()) && shotsOk;
        };
    }
    bot.onLevelWon = [](int won) {
        std::printf("autoplay: %d won\n", won);
        std::fflush(stdout);
    };
    const AutoPlayer::Result result = bot.Play(levels);
    if (!result.ok) {
        std::fprintf(stderr, "lexicomb: autoplay stopped after %d won: %s\n", result.levelsWon, result.message.c_str());
        return 1;
    }
    std::printf("autoplay: %d levels won, %d errors logged\n", result.levelsWon, errors);
    // errors refers to the caller's count, so it is read after play and includes what was logged
    // meanwhile. Five levels won with one error logged still give exit code 1.
    return errors == 0 && shotsOk ? 0 : 1;
}

int RunModes::Tour(engine::Engine& engine, const std::string& dir) {
    if (!MakeFolder(dir, "--tour")) return kFolderExit;
    ScreenTour tour(engine, kFrameTime, [&](const std::string& file) {
        return WriteScreenshot(engine, (std::filesystem::path(dir) / file).string());
    });
    std::string message;
    // A picture that cannot be written also ends the tour, with its reason already printed by
    // WriteScreenshot.
    if (!tour.Run(message)) {
        std::fprintf(stderr, "lexicomb: the tour stopped: %s\n", message.c_str());
        return 1;
    }
    return 0;
}

int RunModes::ExitWhenMenu(engine::Engine& engine, int frames, std::chrono::steady_clock::time_point processStart) {
    if (StepUntilMenu(engine, frames) == nullptr) return 1;
    // The steady clock does not jump when the system time is changed, and the span includes
    // whatever ran before this call.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
    std::printf("menu: %lld ms\n", static_cast<long long>(elapsed.count()));
    return 0;
}

bool RunModes::OpenScreen(engine::Engine& engine, const std::string& name) {
    MenuScreenObj* menu = StepUntilMenu(engine, MenuWaitFrames());
    if (menu == nullptr) return false;
    AutoPlayer finger(engine, kFrameTime);
    // Holds for the menu, which StepUntilMenu has already waited for; the branches for level and
    // levels replace it with a condition of their own.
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
        // Waits for the list handler as well as the screen, since the list is what a user of this
        // screen goes on to touch.
        shown = [levels] { return AutoPlayer::ScreenShown(levels) && levels->expandableListHandler != nullptr; };
    }
    if (!engine.StepUntil(shown, MenuWaitFrames(), kFrameTime)) {
        std::fprintf(stderr, "lexicomb: %s did not take touches within %d frames\n", name.c_str(), MenuWaitFrames());
        return false;
    }
    std::printf("open: %s\n", name.c_str());
    // The flush lets a script reading a pipe see the line while the app goes on running.
    std::fflush(stdout);
    return true;
}

int RunModes::Frames(engine::Engine& engine, int frames) {
    if (frames < 0) return engine.Run();
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(kFrameTime);
    return engine.ExitCode();
}

int RunModes::MakeLevelPositions(const std::string& assetsRoot, const std::string& outDir) {
    if (!MakeFolder(outDir, "--make-level-positions")) return kFolderExit;
    // SDL reads the drivers when its subsystems start, so they are set before Run creates the
    // engine. The last argument, 0, keeps a driver the environment already names.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    return LevelPositionBatch::Run(assetsRoot, outDir);
}

bool RunModes::WriteScreenshot(engine::Engine& engine, const std::string& path) {
    engine::Renderer* renderer = engine.GetRenderer();
    // A run without a renderer counts as a failed picture, not as a crash.
    if (renderer != nullptr && renderer->Screenshot(path)) {
        std::printf("screenshot: %s\n", std::filesystem::absolute(path).c_str());
        return true;
    }
    std::fprintf(stderr, "lexicomb: could not write the screenshot %s\n", path.c_str());
    return false;
}
