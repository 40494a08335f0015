#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceProfile.h"

union SDL_Event;

namespace engine {

class Renderer;

struct EngineConfig {
    int width = 1080;   // window or off-screen image, pixels
    int height = 1920;
    // Stands in for a phone or tablet: its size replaces width and height, and the screen has its
    // safe area, cutouts and API level; a window shows that screen scaled to fit, letterboxed.
    // Without one the screen is the window's pixels, all of it safe.
    std::optional<DeviceProfile> device;
    bool headless = true;  // no window, no sound; renders off-screen
    bool render = true;    // false: skip drawing (batch tools)
    std::string title = "Lexicomb";
    std::string assetsRoot;  // Resources root
    uint64_t seed = 0;       // 0: a random seed
};

// The frame loop. One engine per process at a time; its destructor unloads every scene and stops
// every routine and the sound (AudioSystem::Stop) and drops the queued main-thread work. Each Step runs, in order: time, input, the
// application's focus and pause changes, pointer dispatch, the main-thread queue, the after-first-scene start hooks (first frame only),
// Start, FixedUpdate (0.02 s steps), Update, routines, LateUpdate, layout, render, end-of-frame
// routines, deferred destruction, pending scene load.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    // Shutdown, then the renderer goes.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Ends the run, once: the app's pause is delivered, the scenes are unloaded (what they store
    // is written), routines and queued work are dropped and the sound stops. The renderer stays,
    // so that a process ending here may leave its window to the system.
    void Shutdown();

    static Engine* Instance();

    // Start hooks run without any scene object: before the first scene loads, and once it has
    // loaded, at the start of the first frame after the main-thread work queued meanwhile.
    enum class StartPhase { BeforeFirstSceneLoad, AfterFirstSceneLoad };
    void AddStartHook(StartPhase phase, std::function<void()> hook);
    // Runs the before hooks and loads the scene at path at once; the after hooks follow in the
    // next Step.
    void LoadFirstScene(const std::string& path);

    // One frame of dt seconds (unscaled).
    void Step(float dt);
    // Steps frames of dt seconds until the predicate holds or maxFrames pass; true if it held.
    template <class Predicate>
    bool StepUntil(Predicate predicate, int maxFrames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step(dt);
        }
        return predicate();
    }
    // Window loop until quit; returns the exit code. It runs frames at the display's pace while
    // anything changes or is due, and otherwise sleeps until the next input or due time (at most
    // half a second, so that what Update polls still runs). In a browser the page runs the frames
    // by the same rules and Run never returns.
    int Run();
    // Asks for the next frame at once: something changes outside routines and tweens (particles,
    // animation clips).
    static void RequestNextFrame();
    // Seconds from now until a frame is due: 0 while the last frame drew, work is queued, a
    // sprite waits for its exact raster or something asked for a frame; otherwise until the next timed routine (infinity: none).
    double SecondsUntilDue() const;
    // Whether the last frame drew and presented anything.
    bool Presented() const { return presented_; }
    void Quit(int exitCode = 0);

    // The app's focus and background state as the system reports it (window focus, minimise,
    // the phone's background and foreground); tests set it by hand. A change is delivered to the
    // active components in the next Step, right after input: going away, OnApplicationFocus(false)
    // then OnApplicationPause(true); coming back, OnApplicationPause(false) then
    // OnApplicationFocus(true). The engine's end sends the app to the background first, so every
    // exit passes through focus loss and pause.
    void SetApplicationFocus(bool hasFocus) { wantFocus_ = hasFocus; }
    void SetApplicationPaused(bool paused) { wantPaused_ = paused; }
    bool HasApplicationFocus() const { return hasFocus_; }
    bool IsApplicationPaused() const { return paused_; }
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exitCode_; }

    // The window or off-screen image is now width x height pixels, standing in for device when one
    // is given (its screen wins; a window then shows it scaled to fit). The window's own size
    // changes come here with the run's device; tests change the screen of a headless run here.
    void Resize(int width, int height, const std::optional<DeviceProfile>& device);

    Renderer* GetRenderer() const { return renderer_.get(); }
    const EngineConfig& Config() const { return config_; }

private:
    // Steps one frame of the time since the last, now in performance-counter ticks (longer after
    // a rest); the seconds until the next frame is due.
    double RunFrame(uint64_t now, bool rested);
#ifdef __EMSCRIPTEN__
    static void BrowserFrame(void* engine);
    uint64_t restUntil_ = 0;  // ticks; 0: not resting
#endif
    void HandleSystemEvent(const SDL_Event& event);
    // The screen the game lays out for: the device's, or else the image's; and how the window
    // shows it. A change during the run refits the canvases and raises Screen::Changed.
    void SetScreen();
    // Delivers the focus and pause changes asked for since the last delivery.
    void DeliverApplicationState();

    EngineConfig config_;
    std::unique_ptr<Renderer> renderer_;
    bool shutDown_ = false;
    std::vector<std::function<void()>> beforeFirstScene_;
    std::vector<std::function<void()>> afterFirstScene_;
    // The after hooks of a loaded first scene, due in the next Step.
    std::vector<std::function<void()>> afterFirstSceneDue_;
    uint64_t lastFrame_ = 0;  // performance-counter ticks of the last window-loop frame
    float fixedAccumulator_ = 0.0f;
    bool hasFocus_ = true;
    bool paused_ = false;
    bool wantFocus_ = true;
    bool wantPaused_ = false;
    bool quit_ = false;
    bool presented_ = true;
    bool frameRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
