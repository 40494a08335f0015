/*
 * Supplies recording doubles for screens and popups, plus builders that place them with their
 * managers under one canvas. Screens log each call as text and popups count theirs, and most
 * overrides then pass on to the real base behaviour, so a test can compare what was asked with
 * what happened. A test makes the canvas first, then screens and popups under it, then hands their
 * pointers to the managers.
 */
#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObj.h"
#include "game/framework/ScreenObjManager.h"

// Screens and popups that record what the framework asks of them, and builders for a canvas
// holding them. Build inside an engine::ActivationBatch so the managers wake fully configured.
namespace navigation_test {

class RecordingScreen : public ScreenObj {
public:
    void Initialize() override { calls.push_back("Initialize"); }
    void Show(bool back, bool immediate) override {
        // Logged before the base runs, so anything the base triggers in turn appears later in the
        // list.
        calls.push_back(Describe("Show", back, immediate));
        ScreenObj::Show(back, immediate);
    }
    void Hide(bool back, bool immediate) override {
        calls.push_back(Describe("Hide", back, immediate));
        ScreenObj::Hide(back, immediate);
    }
    void ShowScreenAnalytics() override { ++analyticsReports; }

    // Visible and Hidden each need all three values to agree, so a screen halfway through a fade,
    // say at alpha 0.5, is neither.
    bool Visible() { return CG()->alpha == 1.0f && CG()->interactable && CG()->blocksRaycasts; }
    bool Hidden() { return CG()->alpha == 0.0f && !CG()->interactable && !CG()->blocksRaycasts; }
    float X() const { return transform->anchoredPosition.x; }

    std::vector<std::string> calls;
    int analyticsReports = 0;

private:
    // Describe("Show", true, false) gives "Show back animated"; tests compare these strings
    // exactly.
    static std::string Describe(const char* what, bool back, bool immediate) {
        return std::string(what) + (back ? " back" : " forward") + (immediate ? " now" : " animated");
    }
};

class RecordingPopup : public Popup {
public:
    void Initialize() override { ++initializeCalls; }
    void OnShowing(const Values* inData) override {
        ++showingCalls;
        // Copied so that tests can read it after the call. An empty optional means no data was
        // passed, which differs from data that holds nothing.
        receivedData = inData != nullptr ? std::optional<Values>(*inData) : std::nullopt;
    }
    void OnShowing(const Action& action) override {
        // Runs the action at once and leaves showingCalls alone; an empty action is skipped.
        if (action) action();
    }
    void OnHiding() override {
        ++hidingCalls;
        Popup::OnHiding();
    }

    int initializeCalls = 0;
    int showingCalls = 0;
    int hidingCalls = 0;
    std::optional<Values> receivedData;
};

inline ScreenObj::TransitionInfo Instant() { return {}; }

// Starts from the same defaults as Instant and sets only the animation fields.
inline ScreenObj::TransitionInfo Animated(ScreenObj::TransitionInfo::Type type, float duration) {
    ScreenObj::TransitionInfo info;
    info.animate = true;
    info.animationType = type;
    info.animationDuration = duration;
    return info;
}

// A root object with a Canvas: 1080 x 1920 canvas units on the test host's 540 x 960 screen.
inline engine::GameObject* MakeCanvas() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    return root;
}

// A full-canvas screen authored invisible, with the same transition both ways.
inline RecordingScreen* AddScreen(engine::GameObject* parent, const std::string& id,
                                  const ScreenObj::TransitionInfo& transition) {
    engine::GameObject* object = engine::GameObject::Create("Screen " + id, parent);
    object->transform->Stretch();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Matches what Hidden() tests, so a screen counts as hidden until something shows it.
    group->alpha = 0.0f;
    group->interactable = group->blocksRaycasts = false;
    auto* screen = object->AddComponent<RecordingScreen>();
    screen->id = id;
    screen->showTransition = transition;
    screen->hideTransition = transition;
    return screen;
}

inline ScreenObjManager* AddScreenManager(engine::GameObject* parent, const std::vector<RecordingScreen*>& screens,
                                          const std::string& homeScreenId) {
    auto* manager = engine::GameObject::Create("Screens", parent)->AddComponent<ScreenObjManager>();
    // Set after AddComponent, so a manager that woke at once would see neither the home id nor the
    // screens.
    manager->homeScreenId = homeScreenId;
    for (RecordingScreen* screen : screens) manager->screens.emplace_back(screen);
    return manager;
}

// An inactive popup with an inner panel that zooms.
inline RecordingPopup* AddPopup(engine::GameObject* parent, Popup::AnimType type, float duration, bool backCloses) {
    engine::GameObject* object = engine::GameObject::Create("Popup", parent);
    object->transform->Stretch();
    object->AddComponent<engine::CanvasGroup>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", object);
    auto* popup = object->AddComponent<RecordingPopup>();
    popup->animType = type;
    popup->animDuration = duration;
    popup->canAndroidBackClosePopup = backCloses;
    // The zoom acts on the panel, a child, while the popup's own object keeps covering the canvas.
    popup->animContainer = panel->transform;
    // A straight line makes progress equal the elapsed share of the duration: 0.5 at half time.
    popup->animCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Done last, once every field is set.
    object->SetActive(false);
    return popup;
}

inline PopupManager* AddPopupManager(engine::GameObject* parent,
                                     const std::vector<std::pair<std::string, Popup*>>& popups) {
    auto* manager = engine::GameObject::Create("Popups", parent)->AddComponent<PopupManager>();
    // Each id is paired with its popup, in the order given.
    for (const auto& [popupId, popup] : popups) manager->popupInfos.push_back({popupId, popup});
    return manager;
}

}  // namespace navigation_test
