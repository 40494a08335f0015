/*
 * Runs the game's frames: a window loop or the browser's callback measures the elapsed time, Step
 * advances the game by it, and SecondsUntilDue then decides whether the next frame comes at the
 * display's pace or after a rest. System events record the wanted focus and pause state, and
 * DeliverApplicationState turns the difference into component callbacks at a fixed point of the
 * frame. The screen's size goes through SetScreen, at construction and on a resize. Start hooks
 * have to be added before LoadFirstScene, which runs or copies those present at the call.
 */
#include "engine/loop/Engine.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {
namespace {
Engine* gInstance = nullptr;
// Longest rest between frames when nothing is due, so that what Update polls still runs.
constexpr double kMaxRest = 0.5;
// Longest step of game time after a stall.
constexpr double kMaxStep = 0.1;
}

Engine::Engine(const EngineConfig& config) : config_(config) {
    if (gInstance != nullptr) Log::Error("Engine: a second engine was created; the first one is replaced");
    gInstance = this;
    Time::Reset();
    Random::Seed(config.seed != 0 ? config.seed : SDL_GetPerformanceCounter());
    if (!config.assetsRoot.empty()) Resources::SetRoot(config.assetsRoot);
    Input::Reset();
    if (config.render) {
        RendererConfig rc;
        rc.width = config.device ? config.device->width : config.width;
        rc.height = config.device ? config.device->height : config.height;
        rc.windowed = !config.headless;
        rc.fixedSize = config.device.has_value();
        rc.title = config.title;
        renderer_ = std::make_unique<Renderer>(rc);
        // A renderer that failed to start is dropped, and the run goes on as with render off:
        // frames step without drawing.
        if (!renderer_->Ok()) renderer_.reset();
    }
    // Comes after the renderer, whose actual size and fit it reads.
    SetScreen();
    AudioSystem::Init(!config.headless);
}

Engine::~Engine() {
    Shutdown();
    // Goes after Shutdown, so that the scenes are unloaded while the renderer still exists.
    renderer_.reset();
    Input::Reset();
    // An engine that was replaced leaves its successor registered.
    if (gInstance == this) gInstance = nullptr;
}

void Engine::Shutdown() {
    // The destructor calls this again after an explicit call; the second one does nothing.
    if (shutDown_) return;
    shutDown_ = true;
    SetApplicationFocus(false);
    SetApplicationPaused(true);
    // Delivered here and not left to a next Step, because the components must still exist to hear
    // it.
    DeliverApplicationState();
    SceneManager::UnloadAll();
    Lifecycle::Routines().Clear();
    MainThreadQueue::Clear();
    AudioSystem::Stop();
}

Engine* Engine::Instance() { return gInstance; }

void Engine::Step(float dt) {
    Time::unscaledDeltaTime = dt;
    // With a timeScale of 0.5, a dt of 0.02 moves game time by 0.01; at 0 game time stands still
    // while unscaled time goes on.
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    ++Time::frameCount;
    // Cleared before the frame's game code runs, so that a request made during this frame survives
    // until SecondsUntilDue reads it.
    frameRequested_ = false;

    Input::BeginFrame();
    if (!config_.headless) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            HandleSystemEvent(event);
            Input::HandleSdlEvent(event);
        }
    }
    DeliverApplicationState();
    EventSystem::Process();
    Input::DispatchBackKey();
    MainThreadQueue::RunPending();
    // The list is emptied before the hooks run, so a hook that loads a first scene queues hooks
    // for the next Step and leaves the list being walked alone.
    for (const auto& hook : std::exchange(afterFirstSceneDue_, {})) hook();

    Lifecycle::StartPending();
    fixedAccumulator_ += Time::deltaTime;
    int fixedSteps = 0;
    // Leftover time carries over: with steps of 0.02 s, a frame of 0.05 s runs two and keeps about
    // 0.01 s.
    while (fixedAccumulator_ >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++fixedSteps;
    }
    Lifecycle::FixedUpdateAll(fixedSteps);
    Lifecycle::UpdateAll();
    Lifecycle::Routines().ResumeFrame();
    Lifecycle::LateUpdateAll();

    LayoutSystem::Run();
    // Without a renderer a frame counts as presented, so SecondsUntilDue gives 0 and the loop does
    // not rest.
    presented_ = renderer_ == nullptr || CanvasRenderer::Render(*renderer_);
    Lifecycle::Routines().ResumeEndOfFrame();
    Lifecycle::FlushDestroyed();
    SceneManager::ProcessPendingLoad();
}

void Engine::HandleSystemEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Quit(0); return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetApplicationFocus(false);
            SetApplicationPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetApplicationPaused(false);
            SetApplicationFocus(true);
            return;
        case SDL_WINDOWEVENT: break;
        default: return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            if (renderer_) renderer_->Invalidate();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (renderer_) Resize(event.window.data1, event.window.data2, config_.device);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetApplicationFocus(false); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetApplicationFocus(true); return;
        // A browser's hidden page (another tab, the phone's home screen) is a minimised window.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetApplicationPaused(true); return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SetApplicationPaused(false); return;
        default: return;
    }
}

void Engine::Resize(int width, int height, const std::optional<DeviceProfile>& device) {
    config_.width = width;
    config_.height = height;
    // On a window size change device is config_.device itself, and the assignment leaves it as it
    // was.
    config_.device = device;
    if (renderer_) renderer_->Resize(device ? device->width : width, device ? device->height : height);
    SetScreen();
}

void Engine::SetScreen() {
    // The values from before the update, compared below so that a size reported again does not
    // refit the canvases.
    const int width = Screen::width, height = Screen::height;
    const Rect safeArea = Screen::safeArea;
    const std::vector<Rect> cutouts = Screen::cutouts;
    if (config_.device) {
        Screen::SetDevice(*config_.device);
    } else {
        Screen::SetWindow(renderer_ ? renderer_->Width() : config_.width, renderer_ ? renderer_->Height() : config_.height);
    }
    // Not part of the comparison: a window resized around an unchanged device profile gets a new
    // fit but keeps its layout.
    if (renderer_) Screen::window = renderer_->Fit();
    if (width != Screen::width || height != Screen::height || safeArea != Screen::safeArea || cutouts != Screen::cutouts) {
        Canvas::FitAll();
        Screen::Changed().Invoke();
    }
}

// Compares what was last asked for with what was last delivered, so a pause undone before the
// delivery is not reported.
void Engine::DeliverApplicationState() {
    // Focus goes before the pause, and comes back after it.
    if (!wantFocus_ && hasFocus_) {
        // Set before the callbacks, so that a component asking HasApplicationFocus gets the new
        // state.
        hasFocus_ = false;
        Lifecycle::ForEachActive([](Component& c) { c.OnApplicationFocus(false); });
    }
    if (wantPaused_ != paused_) {
        paused_ = wantPaused_;
        const bool paused = paused_;
        Lifecycle::ForEachActive([paused](Component& c) { c.OnApplicationPause(paused); });
    }
    if (wantFocus_ && !hasFocus_) {
        hasFocus_ = true;
        Lifecycle::ForEachActive([](Component& c) { c.OnApplicationFocus(true); });
    }
}

void Engine::AddStartHook(StartPhase phase, std::function<void()> hook) {
    (phase == StartPhase::BeforeFirstSceneLoad ? beforeFirstScene_ : afterFirstScene_).push_back(std::move(hook));
}

void Engine::LoadFirstScene(const std::string& path) {
    // Hooks run in the order added; one must not add to this list while it is being walked.
    for (const auto& hook : beforeFirstScene_) hook();
    SceneManager::LoadSceneNow(path);
    // A copy: the registered hooks stay, and a second call would queue them again.
    afterFirstSceneDue_ = afterFirstScene_;
}

void Engine::RequestNextFrame() {
    if (gInstance != nullptr) gInstance->frameRequested_ = true;
}

double Engine::SecondsUntilDue() const {
    // A frame that drew asks for another, so motion keeps the display's pace until a frame draws
    // nothing.
    if (presented_ || frameRequested_ || MainThreadQueue::HasPending() || !afterFirstSceneDue_.empty() ||
        wantFocus_ != hasFocus_ || wantPaused_ != paused_ || (renderer_ && renderer_->SpritesSettling())) {
        return 0.0;
    }
    return Lifecycle::Routines().SecondsUntilDue();
}

double Engine::RunFrame(uint64_t now, bool rested) {
    // A rest passes whole in game time, so that timed waits keep the clock.
    const double elapsed = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    // A 3 s stall between ordinary frames counts as 0.1 s; after a rest up to 0.6 s counts, the
    // longest rest plus one longest step.
    Step(static_cast<float>(std::min(elapsed, rested ? kMaxRest + kMaxStep : kMaxStep)));
    return SecondsUntilDue();
}

#ifdef __EMSCRIPTEN__
// The browser calls for a frame at the display's pace; while resting, one with no input and
// nothing due returns at once, so a page that shows no change draws nothing.
void Engine::BrowserFrame(void* engine) {
    auto& self = *static_cast<Engine*>(engine);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (self.restUntil_ > now) {
        // SDL_HasEvents looks at the queue without filling it, hence the pump; what it finds stays
        // queued for Step.
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) return;
    }
    const double due = self.RunFrame(now, self.restUntil_ != 0);
    const double period = self.renderer_ ? self.renderer_->FramePeriod() : 1.0 / 60.0;
    // An infinite due time is cut to kMaxRest before the conversion to ticks. Due in 2 s rests 0.5
    // s; due within one period sets 0, no rest.
    self.restUntil_ = due > period ? now + static_cast<Uint64>(std::min(due, kMaxRest) * static_cast<double>(SDL_GetPerformanceFrequency())) : 0;
    if (!self.quit_) return;
    // As every exit does, the game loses focus and pauses; then the page leaves (its onQuit).
    self.SetApplicationFocus(false);
    self.SetApplicationPaused(true);
    self.DeliverApplicationState();
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module["onQuit"]) Module["onQuit"]($0); }, self.exitCode_);
}

int Engine::Run() {
    // The first frame's elapsed time is measured from here.
    lastFrame_ = SDL_GetPerformanceCounter();
    // Never returns: the page goes on calling BrowserFrame, with this frame's locals kept.
    emscripten_set_main_loop_arg(BrowserFrame, this, 0, 1);
    return exitCode_;
}
#else
int Engine::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = SDL_GetPerformanceCounter();
    bool rested = false;
    while (!quit_) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double due = RunFrame(now, rested);
        const double period = renderer_ ? renderer_->FramePeriod() : 1.0 / 60.0;
        rested = due > period;
        // A quit asked for during the frame does not wait out a rest.
        if (quit_) break;
        if (rested) {
            // The null event leaves the input queued for Step. Rounded up so as not to wake just
            // before the due time: 0.0204 s waits 21 ms.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(due, kMaxRest) * 1000.0)));
            continue;
        }
        // Paced to the display by the present's vsync; by a sleep when nothing was presented or the
        // driver does not wait.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // The fraction is dropped: 5 ms spent of a 16.7 ms period sleeps 11 ms.
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    return exitCode_;
}
#endif

// Sets a mark that the loop reads after the frame in progress; a later call replaces the exit
// code.
void Engine::Quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

}  // namespace engine
