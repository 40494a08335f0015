#pragma once
#include <chrono>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

// The ways a run of the app goes once the game scene has started. Each steps the engine by frames
// of kFrameTime (the bot's by its own) and gives the process's exit code.
class RunModes {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Headless runs without a frame count step this many frames.
    static constexpr int kDefaultHeadlessFrames = 120;
    // The exit code of a run whose folder of pictures or layouts cannot be made, as of a bad
    // command line.
    static constexpr int kFolderExit = 2;
    // How long a wait for the menu lasts unless a frame count says otherwise.
    static int MenuWaitFrames();

    // The bot plays until levels levels are won: every win on stdout, flushed line by line so that
    // a killed run loses none, and, with a shots folder (made first), a picture of each moment of
    // play there.
    // errors counts the error lines logged since the start; any of them fails the run.
    static int Autoplay(engine::Engine& engine, int levels, const std::string& shotsDir, const int& errors);
    // The walk through the screens, a picture of each stop in dir (made first).
    static int Tour(engine::Engine& engine, const std::string& dir);
    // Steps until the menu takes touches, for at most frames frames, and prints the milliseconds
    // since processStart.
    static int ExitWhenMenu(engine::Engine& engine, int frames, std::chrono::steady_clock::time_point processStart);
    // Walks by touch from the menu to the named screen (menu, levels or level) and prints
    // "open: NAME" once it takes touches; false, with the reason on stderr, when it does not come.
    static bool OpenScreen(engine::Engine& engine, const std::string& name);
    // Steps frames frames, or runs the window loop until quit when frames is negative.
    static int Frames(engine::Engine& engine, int frames);
    // A build step before any engine starts: every level's board layouts into outDir (made
    // first), with no window, no sound and the player's store untouched.
    static int MakeLevelPositions(const std::string& assetsRoot, const std::string& outDir);
    // Saves the last frame as a PNG and prints its path; false, with the reason on stderr, when it
    // could not.
    static bool WriteScreenshot(engine::Engine& engine, const std::string& path);
};
