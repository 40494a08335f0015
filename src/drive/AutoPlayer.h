#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/screens/MenuScreenObj.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace platform {
class RatingSheet;
}  // namespace platform
class LevelData;
class LexicombContainer;
class LexicombObj;
class ScreenObj;
class ClaimAchievementCoinsPopup;
class WinPopup;

// A player that plays the game scene through touches only, as a finger would: on the current
// layer it drags along each remaining word's tiles, from tile to neighbouring tile, and lifts. It
// reads the board and the words from the game objects, as a tester reads the screen, and acts only
// through the engine's pointer input, stepping the engine a frame at a time.
class AutoPlayer {
public:
    // Frames of this length between two moves of the finger, and while waiting.
    static constexpr float kDefaultFrameTime = 1.0f / 30.0f;
    // Longest wait, in game seconds, for the board to open or the win to come.
    static constexpr float kWaitLimit = 30.0f;

    // Moments of play worth a picture; each is reported once.
    enum class Moment {
        MidPlay,      // a path with arrows, a word already in its slots, the praise still up
        LayerChange,  // the next layer coming forward
        Win,          // the win celebration
        Interstitial, // an advert card after a win, faded in
        Rating,       // the review service's rating sheet
        Gift,         // the daily gift opened, its amount shown
        Claim,        // an achievement's claim dialog, zoomed in
        LayersTip,    // the one-time layers tip over the first board of several layers, settled
        BonusWord,    // a bonus word's "+1" on its way to the jar, the pill in the bonus tint
        BonusList,    // the jar's list of the level's bonus words, zoomed in
    };

    struct Result {
        int levelsWon = 0;
        // Levels whose board offered a bonus word, which the bot then traced.
        int levelsWithBonusWord = 0;
        bool ok = true;
        // Why the last level could not be won.
        std::string message;
    };

    explicit AutoPlayer(engine::Engine& engine, float frameTime = kDefaultFrameTime);

    // Called after each won level with the number won so far.
    std::function<void(int levelsWon)> onLevelWon;
    // When set, the bot starts each word as soon as the board opens and reports the moments.
    std::function<void(Moment moment)> onMoment;

    // Presses the menu's play button when the game opens on the menu (after the splash), then plays
    // until levels levels are won, or one cannot be, going on from each win popup with its
    // next-level button.
    Result Play(int levels);
    // Plays the level on the board, word by word, until its win popup shows, tracing one bonus word
    // first when the board offers one; false with message when it cannot be won.
    bool WinLevel(std::string& message);
    // Steps until the board takes a word or the win popup is up, closing an advert card that comes
    // up; false after kWaitLimit.
    bool WaitForTurn();
    // Waits for the menu, when the game opens on it, takes the daily gift when it is up and
    // presses the play button; false with message when the menu does not come or the gift does not go.
    bool EnterFromMenu(std::string& message);
    // When the daily gift is up: opens its box once the popup has come in and takes the plain
    // reward once the opened gift takes touches. False with message when it does not close.
    bool TakeDailyGift(std::string& message);
    // A finger down and up at the centre of the object's rectangle, a frame each.
    void Tap(const engine::GameObject& button);
    void Tap(engine::Vector2 world);
    // Down on the first tile, across each next one, up on the last, a frame each.
    void Drag(const std::vector<LexicombObj*>& path);

    // The tiles, in order, that spell word on the layer from neighbour to neighbour among the tiles
    // still in play: the word's own placement when it is whole, else any such path; nullopt when
    // there is none.
    static std::optional<std::vector<LexicombObj*>> FindPath(const LexicombContainer& layer, const std::string& word);
    // The next word to spell on the layer: the shortest one not found yet (a word that begins a
    // longer one goes first, so the longer one's path never spells it on the way), or empty.
    // Words without letters are skipped, as the board has no tiles for them.
    static std::string NextWord(const LexicombContainer& layer);
    // A chain of neighbouring tiles in play that spells a bonus word of the level (see
    // GameManager::IsBonusWord), no word of the layer on the way, and that word; nullopt when the
    // layer has none of up to kBonusLettersAtMost letters.
    static std::optional<std::pair<std::vector<LexicombObj*>, std::string>> FindBonusPath(const LexicombContainer& layer,
                                                                                        const LevelData& level);
    static constexpr size_t kBonusLettersAtMost = 7;
    static bool WordFound(const LexicombContainer& layer, const std::string& word);

    // The splash has handed over to the game scene.
    static bool GameSceneLoaded();
    // The game scene's menu screen; null before the game scene has loaded.
    static MenuScreenObj* Menu();
    // The screen has come in and takes touches.
    static bool ScreenShown(ScreenObj* screen);
    // The board takes touches, with a layer in play and no layer animation running.
    static bool BoardOpen();
    static bool WinShowing();
    static bool GiftShowing();

private:
    // One level, from the open board through the win popup; false with message when it cannot be won.
    bool PlayLevel(std::string& message);
    // Traces a bonus word on the current layer when it has one; false with message when the board
    // does not take it. On a bonus word with moments reported, also opens and closes the jar's list.
    bool TraceBonusWord(std::string& message);
    // Opens the jar's list by a tap on the jar, reports it and closes it; false with message when
    // it does not open or close.
    bool ShowBonusList(std::string& message);
    // Steps until done() or kWaitLimit has passed; false then.
    bool StepUntil(const std::function<bool()>& done);
    // Closes an advert card that is up by its close button once it has faded in, stepping until
    // then; false when none is up.
    bool CloseAdvert();
    void Step();
    // Watches for the layer-change and win moments while waiting.
    void NoteWaitingMoments();
    // Reports the layers tip once it has settled, stepping until then, when it is up.
    void NoteLayersTip();
    void Report(Moment moment);
    // Taps "Not now" when the rating sheet is up, as a player who goes on playing does.
    void DismissRatingSheet();
    // The review service's rating sheet is up over the screen.
    bool RatingSheetShowing();
    // Taps claim when an achievement's claim dialog is up and in, as a player takes the gold,
    // stepping otherwise; true while such a dialog is up or waiting to open.
    bool ClaimAchievement();
    static bool ClaimDialogUp();
    static const ClaimAchievementCoinsPopup* ClaimPopup();

    static const WinPopup* Win();
    // The board is open and its layer has a word left.
    static bool BoardTakesWord();
    static bool PraiseShowing();
    static engine::Vector2 ScreenPosition(const LexicombObj& tile);
    static std::string LevelLabel();

    engine::Engine& engine_;
    // Found on first use; it lives as long as the run.
    engine::Ref<platform::RatingSheet> ratingSheet_;
    float frameTime_;
    std::vector<Moment> reported_;
    // Game seconds spent in the current layer change and with the win popup up.
    float layerChangeTime_ = 0.0f;
    float winTime_ = 0.0f;
    // This level's bonus word has been looked for; levels that offered one.
    bool bonusLookedFor_ = false;
    int levelsWithBonusWord_ = 0;
};
