#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/ScreenObj.h"
#include "game/framework/SingletonComponent.h"

// Owns the screens, the current one and the back stack of screen ids; switches screens and gives
// the back key its meaning: close the top popup, else go back, else quit from the main menu.
class ScreenObjManager : public SingletonComponent<ScreenObjManager> {
public:
    std::string homeScreenId = "main";
    std::vector<engine::Ref<ScreenObj>> screens;  // in scene order
    // Raised with the id of the screen being left and the id of the screen being shown.
    std::function<void(const std::string& fromId, const std::string& toId)> OnSwitchingScreens;
    std::function<void(const std::string& screenId)> OnShowingScreen;

    // The current screen is the main menu.
    bool MainScreen() const { return CurrentScreenId() == "menu"; }
    const std::string& HomeScreenId() const { return homeScreenId; }
    // Empty when there is no current screen.
    std::string CurrentScreenId() const;
    // Oldest first.
    const std::vector<std::string>& BackStack() const { return backStack_; }

    // Forward and animated; nothing happens when screenId is already current.
    void Show(const std::string& screenId);
    // back: swipe the other way and push nothing; immediate: every transition takes no time.
    void Show(const std::string& screenId, bool back, bool immediate);
    // Goes back to screenId and drops the newest back-stack entry.
    void Back(const std::string& screenId);
    // Goes back to the home screen and empties the back stack.
    void Home();
    void ClearBackStack() { backStack_.clear(); }
    ScreenObj* GetScreenById(const std::string& screenId) const;

    void Awake() override;
    void Update() override;

private:
    void HandleBackKey();

    std::vector<std::string> backStack_;
    engine::Ref<ScreenObj> currentScreen_;
};
