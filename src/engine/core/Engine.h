#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Renderer;

struct EngineConfig {
    int width = 1080;   // window or off-screen image, pixels
    int height = 1920;
    bool headless = true;  // no window, no sound; renders off-screen
    bool render = true;    // false: skip drawing (batch tools)
    std::string title = "Lexicomb";
    std::string assetsRoot;  // Resources root
    uint64_t seed = 0;       // 0: a random seed
};

// The frame loop. One engine per process at a time; its destructor unloads every scene and stops
// every routine and drops the queued main-thread work. Each Step runs, in order: time, input and
// pointer dispatch, the main-thread queue, Start, FixedUpdate
// (0.02 s steps), Update, routines, LateUpdate, layout, render, end-of-frame routines, deferred
// destruction, pending scene load.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance();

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
    // Window loop at the display's pace until quit; returns the exit code.
    int Run();
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exitCode_; }

    Renderer* GetRenderer() const { return renderer_.get(); }
    const EngineConfig& Config() const { return config_; }

private:
    EngineConfig config_;
    std::unique_ptr<Renderer> renderer_;
    float fixedAccumulator_ = 0.0f;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
