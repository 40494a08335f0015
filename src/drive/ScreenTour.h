#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"

#include "drive/AutoPlayer.h"

namespace engine {
class Engine;
class Button;
class GameObject;
}  // namespace engine
class MenuScreenObj;

// A walk through the screens by touch, with a picture at each stop: the menu (once the day's gift,
// when it is up, is taken), the achievements screen over some progress with a row ready, its claim
// dialog (claimed), its settings panel
// open, the pack list with the current pack's row open, the first level of that pack started from
// its row (with the guiding hand when the tutorial is on), that board once its first word is found
// (with the layers waiting behind and the layer count) and that word's meaning card, and a refused
// word in the middle of its
// shake; then from the board's gold counter the free coins, their rewarded card counting down
// and collected, the coin shop, the store's dialog and
// the coins flying in after its Buy; then the menu's daily challenge, its level and its win, with a
// listed word's meaning card over it when the words switch is on. The
// pack list and the achievements must be switched on.
class ScreenTour {
public:
    // Writes the picture of a stop under its file name; false when it could not.
    using Shoot = std::function<bool(const std::string& file)>;

    ScreenTour(engine::Engine& engine, float frameTime, Shoot shoot);

    // The whole walk; false with message at the first stop that cannot be reached.
    bool Run(std::string& message);

private:
    // Steps until ready holds, for at most AutoPlayer::kWaitLimit game seconds.
    bool StepUntil(const std::function<bool()>& ready);
    void Wait(float seconds);
    // From the menu's achievements button to the list and a row's claim dialog, claimed; back to
    // the menu.
    bool ShootAchievements(MenuScreenObj& menu, std::string& message);
    // The level's board: a word found, then a refused one.
    bool ShootBoard(std::string& message);
    // The gold counter's way to the shop, to a coin pack bought in the store's dialog.
    bool ShootShop(std::string& message);
    // Watches the free coins' rewarded card through its countdown and collects.
    bool ShootRewardedCard(const engine::Button* watch, std::string& message);
    // Waits out the rewarded card's countdown and collects.
    bool CollectRewardedCard(std::string& message);
    // From the board to the menu's daily challenge (playing on to level 5's win first),
    // through its rewarded card to the challenge's level, won to its popup, whose plain reward
    // leads back to the menu.
    bool ShootDailyChallenge(std::string& message);
    // The game screen's settings panel's home button, to the menu.
    bool BackToMenu(std::string& message);
    bool TapAndWait(const engine::GameObject* button, float seconds, std::string& message, const std::string& name);
    // The middle of word's slot row on the current layer.
    static std::optional<engine::Vector2> FoundRow(const std::string& word);
    // Taps word (a point on it), shoots its meaning card under file, and closes the card by its cross.
    bool ShootMeaning(std::optional<engine::Vector2> word, const std::string& file, std::string& message);

    engine::Engine& engine_;
    float frameTime_;
    Shoot shoot_;
    AutoPlayer finger_;
};
