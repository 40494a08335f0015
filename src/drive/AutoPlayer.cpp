/*
 * Plays the game through its touch input: it reads the state of board and popups, injects pointer
 * events and steps the engine by a fixed frame time. Play gets in from the menu and repeats
 * PlayLevel, which has WinLevel drag words until the win popup shows, lingers there and taps the
 * next-level button. Waiting is done in loops that call Step, with a time limit where the outcome
 * is up to the game. Sheets and dialogs that come up in between are closed on the way, and the
 * first sight of a Moment goes to onMoment. A failure reaches Play as false with a message.
 */
#include "drive/AutoPlayer.h"

#include <algorithm>
#include <functional>

#include "content/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/BonusDictionary.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/BonusJar.h"
#include "game/hints/LayersTip.h"
#include "game/hints/TextShowEffect.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/BonusWordsPopup.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/WinPopup.h"
#include "platform/overlays/HouseAdCard.h"
#include "platform/overlays/RatingSheet.h"

namespace {

// Into a layer change (its 1.1 s wait and half its tween) and into the win celebration.
constexpr float kLayerChangeMoment = 1.35f;
constexpr float kWinMoment = 0.6f;
// The layers tip has dropped in and settled.
constexpr float kLayersTipMoment = 0.4f;
// The win popup stays up this long before the next-level press: the bar has filled and a
// completion bonus has flown by then.
constexpr float kWinLookTime = 1.4f;
// The jar's list has zoomed in.
constexpr float kBonusListMoment = 0.3f;
// A path this long shows arrows worth a picture.
constexpr size_t kMidPlayPathLength = 3;

// Takes null as well, so neighbours and list entries can be passed in unchecked.
bool InPlay(const LexicombObj* tile) { return tile != nullptr && !tile->isCompleted && tile->gameObject->ActiveInHierarchy(); }

// Whether the letters of tile start word at offset.
bool Spells(const LexicombObj& tile, const std::string& word, size_t offset) {
    // A tile may carry several letters. compare stops at the word's end, so a tile "XA" at offset
    // 2 of "HEX" is compared with "X" and fails: a match cannot run past the word. An empty tile
    // is refused because it would match anywhere without moving the offset on. The offset must not
    // exceed the word's length, or compare throws.
    const std::string& letter = tile.GetWord();
    return !letter.empty() && word.compare(offset, letter.size(), letter) == 0;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {}

// Stops at the first failure and keeps the count of levels won until then. With levels at 0 or
// below it only enters from the menu.
AutoPlayer::Result AutoPlayer::Play(int levels) {
    Result result;
    if (!EnterFromMenu(result.message)) {
        result.ok = false;
        return result;
    }
    while (result.levelsWon < levels) {
        if (!PlayLevel(result.message)) {
            result.ok = false;
            return result;
        }
        ++result.levelsWon;
        // Copied from a running total that this call does not reset, so a second Play on the same
        // player goes on counting from the first.
        result.levelsWithBonusWord = levelsWithBonusWord_;
        // By now PlayLevel has already pressed the next-level button, so the callback runs with
        // the win popup gone.
        if (onLevelWon) onLevelWon(result.levelsWon);
    }
    return result;
}

// Each round waits for a turn and then drags at most one word. The bonus word is tried once per
// level, before the first of the layer's own words. A round that ends in continue needs no
// bookkeeping: the word is still open, so NextWord picks it again.
bool AutoPlayer::WinLevel(std::string& message) {
    bonusLookedFor_ = false;
    while (true) {
        if (!WaitForTurn()) {
            message = LevelLabel() + ": the board did not open and the level was not won within " + std::to_string(kWaitLimit) + " s";
            return false;
        }
        if (WinShowing()) return true;
        if (!bonusLookedFor_) {
            bonusLookedFor_ = true;
            if (!TraceBonusWord(message)) return false;
            continue;
        }
        // Fetched again in each round because the layer changes during a level. No null check is
        // needed: without a win showing, WaitForTurn succeeds only when there is a current layer
        // with a word left to find.
        const LexicombContainer* layer = LexicombContainerManager::Instance()->GetCurrentLexicombLayer();
        const std::string word = NextWord(*layer);
        const std::optional<std::vector<LexicombObj*>> path = FindPath(*layer, word);
        if (!path) {
            message = LevelLabel() + ": no path of neighbouring tiles spells '" + word + "'";
            return false;
        }
        Drag(*path);
        // The rating sheet came up over the board during the drag and took its touches: once it
        // is gone, the word again.
        if (!WordFound(*layer, word) && RatingSheetShowing()) {
            DismissRatingSheet();
            if (RatingSheetShowing()) {
                message = LevelLabel() + ": \"Not now\" did not close the rating sheet";
                return false;
            }
            continue;
        }
        // An achievement's claim dialog came up during the drag: claimed, the word again.
        if (!WordFound(*layer, word) && ClaimDialogUp()) continue;
        // The board was open and the path spells the word: a refusal is the game's fault.
        if (!WordFound(*layer, word)) {
            message = LevelLabel() + ": the board refused '" + word + "' dragged along its tiles";
            return false;
        }
    }
}

// Having no bonus word to trace is a success too. False means that the board refused the word with
// nothing in the way, or that the bonus list did not open or close.
bool AutoPlayer::TraceBonusWord(std::string& message) {
    const GameManager* session = GameManager::Instance();
    const LexicombContainer* layer = LexicombContainerManager::Instance()->GetCurrentLexicombLayer();
    if (session == nullptr || !session->currentLevelData || layer == nullptr) return true;
    const auto bonus = FindBonusPath(*layer, *session->currentLevelData);
    if (!bonus) return true;
    // Counted before the drag, so a level whose bonus word is then blocked by a sheet or dialog
    // counts as well.
    ++levelsWithBonusWord_;
    Drag(bonus->first);
    if (session->currentLevelData->IsBonusWordFound(bonus->second)) {
        if (onMoment) {
            // Half the fly time puts the report in the middle of the word's flight to the jar.
            // Without a listener these frames are not spent.
            for (float waited = 0.0f; waited < BonusJar::kFlyTime / 2.0f; waited += frameTime_) Step();
            Report(Moment::BonusWord);
            return ShowBonusList(message);
        }
        return true;
    }
    // A rating sheet or a claim dialog came up and took the touch: the level goes on without it.
    if (RatingSheetShowing() || ClaimDialogUp()) return true;
    message = LevelLabel() + ": the board refused the bonus word '" + bonus->second + "' dragged along its tiles";
    return false;
}

// Done once per player: after the BonusList moment has been reported it returns at once. A game
// without a jar, a list or a close button passes, since there is nothing to show.
bool AutoPlayer::ShowBonusList(std::string& message) {
    if (std::find(reported_.begin(), reported_.end(), Moment::BonusList) != reported_.end() || !BonusJar::Exists()) return true;
    const PopupManager* popups = PopupManager::instance.Get();
    const engine::Ref<BonusWordsPopup> list =
        popups != nullptr ? dynamic_cast<BonusWordsPopup*>(popups->GetPopupById(BonusJar::kListPopupId)) : nullptr;
    if (!list || !list->closeButton) return true;
    Tap(*BonusJar::Instance()->gameObject);
    // The effective alpha takes in the groups above the button, so this waits for the whole list
    // to fade in and not just for the button.
    const auto settled = [&] { return !list || engine::CanvasGroup::EffectiveAlpha(*list->closeButton->gameObject) >= 1.0f; };
    if (!StepUntil(settled)) {
        message = LevelLabel() + ": a tap on the bonus jar did not open its list";
        return false;
    }
    for (float waited = 0.0f; waited < kBonusListMoment; waited += frameTime_) Step();
    Report(Moment::BonusList);
    Tap(*list->closeButton->gameObject);
    if (!StepUntil([&] { return !list || !list->gameObject->ActiveInHierarchy(); })) {
        message = LevelLabel() + ": the bonus words' Close did not close their list";
        return false;
    }
    return true;
}

// Wins the level, leaves the win popup up for a while, then moves on to the next level. On success
// the popup is closed, which lets the next WinLevel take a showing win popup as its own.
bool AutoPlayer::PlayLevel(std::string& message) {
    if (!WinLevel(message)) return false;
    for (float waited = 0.0f; waited < kWinLookTime; waited += frameTime_) {
        DismissRatingSheet();
        // The win is reported 0.6 s into the popup, which falls within this 1.4 s look; WinLevel
        // returns as soon as the popup shows, too early for it.
        NoteWaitingMoments();
        Step();
    }
    const WinPopup* win = Win();
    engine::GameObject* next = win != nullptr && win->normalWinObj ? win->normalWinObj->Find("NextLevel") : nullptr;
    if (next == nullptr || !next->ActiveInHierarchy()) {
        message = LevelLabel() + ": the win popup shows no next-level button";
        return false;
    }
    // The button starts the next level and closes the popup. A rating sheet or a claim dialog up
    // first, or coming up as the finger lands and taking the touch, is seen to, then the button is
    // tapped again.
    for (float waited = 0.0f; WinShowing(); waited += frameTime_) {
        // waited grows by one frame time per round, while a tap steps two frames, so more game
        // time than kWaitLimit can pass before this gives up.
        if (waited > kWaitLimit) {
            message = LevelLabel() + (ClaimDialogUp() ? ": an achievement's claim dialog did not close"
                                                      : ": the next-level button did not close the win popup");
            return false;
        }
        if (RatingSheetShowing()) {
            DismissRatingSheet();
            Step();
        } else if (!ClaimAchievement()) {
            // Tapped in each free round until the popup goes, which covers a tap that something
            // else took.
            Tap(*next);
        }
    }
    return true;
}

// Any current screen other than the menu counts as being in, so a game that starts straight in a
// level passes without a tap. After the tap on Play it returns at once; waiting for the board is
// left to WaitForTurn.
bool AutoPlayer::EnterFromMenu(std::string& message) {
    for (float waited = 0.0f; waited <= kWaitLimit; waited += frameTime_) {
        // The screen manager is asked for only when the game scene is the active one; until then
        // the screen id stays empty and the loop just steps.
        const ScreenObjManager* screens = GameSceneLoaded() ? ScreenObjManager::Instance() : nullptr;
        const std::string current = screens != nullptr ? screens->CurrentScreenId() : std::string();
        if (!current.empty() && current != MenuScreenObj::kId) return true;
        if (GiftShowing()) {
            if (!TakeDailyGift(message)) return false;
            continue;
        }
        if (ClaimAchievement()) continue;
        // Pressed once the menu has come in.
        if (MenuScreenObj* menu = Menu(); ScreenShown(menu)) {
            engine::GameObject* play = menu->gameObject->Find("Play");
            if (play == nullptr) break;
            Tap(*play);
            return true;
        }
        Step();
    }
    message = "the menu's play button could not be pressed";
    return false;
}

// Goes through the gift in three waits: for the box, for the plain claim button that a tap on the
// box brings in, and for the popup to close. Returns true at once when no gift is showing.
bool AutoPlayer::TakeDailyGift(std::string& message) {
    if (!GiftShowing()) return true;
    // Held as a Ref because the popup may go away during the steps below. Each wait takes an empty
    // Ref as done, and each tap is made only if the gift is still there.
    const engine::Ref<DailyGiftPopup> gift = engine::FindObjectOfType<DailyGiftPopup>();
    const auto settled = [](const engine::GameObject* part) {
        // Being fully visible is not enough: a part that does not yet take input would lose the
        // tap. A null part never settles, so a gift without a box ends in the time limit and its
        // message.
        return part != nullptr && engine::CanvasGroup::EffectiveAlpha(*part) >= 1.0f && engine::CanvasGroup::IsInteractable(*part);
    };
    engine::GameObject* box = gift->giftContainer ? gift->giftContainer->Find("Box") : nullptr;
    if (!StepUntil([&] { return !gift || settled(box); })) {
        message = "the daily gift's box did not come in";
        return false;
    }
    if (gift) Tap(*box);
    if (!StepUntil([&] { return !gift || (gift->btn_noTks && settled(gift->btn_noTks->gameObject)); })) {
        message = "the daily gift did not open on a tap of its box";
        return false;
    }
    if (gift) {
        Report(Moment::Gift);
        Tap(*gift->btn_noTks->gameObject);
    }
    if (!StepUntil([&] { return !gift || !gift->gameObject->ActiveInHierarchy(); })) {
        message = "the daily gift's Claim did not close it";
        return false;
    }
    return true;
}

// The condition is checked before the first step, so one that already holds costs no frame. Each
// round is one step, so the limit is in game time.
bool AutoPlayer::StepUntil(const std::function<bool()>& done) {
    for (float waited = 0.0f; !done(); waited += frameTime_) {
        if (waited > kWaitLimit) return false;
        Step();
    }
    return true;
}

// Aims at the centre and not at the transform's position, which lies at the pivot and may be near
// an edge.
void AutoPlayer::Tap(const engine::GameObject& button) { Tap(button.transform->GetWorldCenter()); }

// The press and the release each get a step of their own, so the game sees them in separate
// frames. A tap therefore moves the game on by two frames.
void AutoPlayer::Tap(engine::Vector2 world) {
    const engine::Vector2 at = engine::Camera::Main().WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    engine::Input::InjectPointerDown(at);
    Step();
    engine::Input::InjectPointerUp(at);
    Step();
}

// Clears what may lie over the game first, and only then looks at the win popup and the board, so
// that a drag does not start under a sheet or dialog. True stands for either a win or a board
// ready for a word; the caller tells them apart with WinShowing.
bool AutoPlayer::WaitForTurn() {
    for (float waited = 0.0f; waited <= kWaitLimit; waited += frameTime_) {
        DismissRatingSheet();
        if (GiftShowing()) {
            // The gift's own message is dropped; WinLevel words the failure itself.
            if (std::string ignored; !TakeDailyGift(ignored)) return false;
            continue;
        }
        if (CloseAdvert() || ClaimAchievement()) continue;
        if (WinShowing()) return true;
        if (BoardTakesWord()) {
            NoteLayersTip();
            return true;
        }
        NoteWaitingMoments();
        Step();
    }
    return false;
}

// The path must hold at least one tile. A path of four takes eight frames, one each for press and
// release and two per move, or five when moments are reported and the halfway stops are left out.
void AutoPlayer::Drag(const std::vector<LexicombObj*>& path) {
    // Reporting moments, the finger goes straight from tile to tile, so that the praise of the
    // last word is still up when the arrows show.
    const bool quick = static_cast<bool>(onMoment);
    engine::Input::InjectPointerDown(ScreenPosition(*path.front()));
    Step();
    for (size_t i = 1; i < path.size(); ++i) {
        if (!quick) {
            engine::Input::InjectPointerMove(engine::Vector2::Lerp(ScreenPosition(*path[i - 1]), ScreenPosition(*path[i]), 0.5f));
            Step();
        }
        engine::Input::InjectPointerMove(ScreenPosition(*path[i]));
        Step();
        // i + 1 is the number of tiles reached. The report needs a further tile to come, so that
        // the finger is still on its way: a path of exactly three gives none.
        if (quick && i + 1 == kMidPlayPathLength && i + 1 < path.size() && PraiseShowing()) Report(Moment::MidPlay);
    }
    engine::Input::InjectPointerUp(ScreenPosition(*path.back()));
    Step();
}

// The one place where this code moves the engine on. The fixed frame time is what lets the loops
// measure game seconds by adding it up.
void AutoPlayer::Step() { engine_.Step(frameTime_); }

// Returns true whenever the card is up, having spent at least one frame on it, so that the caller
// starts its round again. Until the card is fully shown and has its close button, it only steps.
bool AutoPlayer::CloseAdvert() {
    const platform::HouseAdCard* card = engine::FindObjectOfType<platform::HouseAdCard>();
    if (card == nullptr || !card->IsShowing()) return false;
    if (card->IsShown() && card->closeButton) {
        Report(Moment::Interstitial);
        Tap(*card->closeButton->gameObject);
    } else {
        Step();
    }
    return true;
}

// Each timer adds up the frames spent in its state and falls back to 0 on leaving it. A call
// counts as one frame, so call this once per Step.
void AutoPlayer::NoteWaitingMoments() {
    const LexicombContainerManager* board = LexicombContainerManager::Instance();
    const bool changing = board != nullptr && (board->gameState == GameState::ANIMATION_SHOW_NEXT_LAYER ||
                                               board->gameState == GameState::WAIT_RUN_ANIMATION_NEXT_LAYER);
    layerChangeTime_ = changing ? layerChangeTime_ + frameTime_ : 0.0f;
    if (layerChangeTime_ >= kLayerChangeMoment) Report(Moment::LayerChange);
    winTime_ = WinShowing() ? winTime_ + frameTime_ : 0.0f;
    if (winTime_ >= kWinMoment) Report(Moment::Win);
}

void AutoPlayer::NoteLayersTip() {
    // Checked before the wait below, so that frames are spent on the tip only when a listener has
    // yet to see it.
    if (!onMoment || std::find(reported_.begin(), reported_.end(), Moment::LayersTip) != reported_.end()) return;
    if (!LayersTip::Exists() || !LayersTip::Instance()->IsOpen()) return;
    for (float waited = 0.0f; waited < kLayersTipMoment; waited += frameTime_) Step();
    Report(Moment::LayersTip);
}

// A moment is reported at most once in the player's life. It is noted before the callback runs, so
// a callback that leads back here does not repeat it.
void AutoPlayer::Report(Moment moment) {
    if (!onMoment || std::find(reported_.begin(), reported_.end(), moment) != reported_.end()) return;
    reported_.push_back(moment);
    onMoment(moment);
}

// Costs no frame when no sheet is up, so the loops can call it in every round. One tap need not
// have closed the sheet on return; a caller that depends on it asks RatingSheetShowing again.
void AutoPlayer::DismissRatingSheet() {
    if (!RatingSheetShowing()) return;
    Report(Moment::Rating);
    // ratingSheet_ is set here because RatingSheetShowing, just above, looks the sheet up and
    // keeps it.
    if (ratingSheet_->notNowButton) Tap(*ratingSheet_->notNowButton);
}

// Tries the tiles on which the layer placed the word, then searches the board for another chain.
// The result runs in spelling order, ready for Drag.
std::optional<std::vector<LexicombObj*>> AutoPlayer::FindPath(const LexicombContainer& layer, const std::string& word) {
    // An empty word would count as spelled at once and give a path without tiles, which Drag
    // cannot take.
    if (word.empty()) return std::nullopt;
    // The word's own placement, when all of its tiles are still there in a chain.
    if (const auto placed = layer.GetLexicombsLayer().find(word); placed != layer.GetLexicombsLayer().end()) {
        std::vector<LexicombObj*> path;
        size_t offset = 0;
        for (const engine::Ref<LexicombObj>& tile : placed->second) {
            if (offset == word.size()) break;
            if (!InPlay(tile.Get()) || !Spells(*tile, word, offset) || (!path.empty() && !path.back()->CanConnect(tile.Get()))) break;
            path.push_back(tile.Get());
            offset += tile->GetWord().size();
        }
        // A break at a tile that is gone, does not match or does not connect leaves the offset
        // short of the word's length, so only a full spelling is returned.
        if (offset == word.size()) return path;
    }
    // Any chain of neighbouring tiles in play that spells it.
    std::vector<LexicombObj*> path;
    // Depth-first search with backtracking; the caller has already checked that the tile spells
    // its part. For "CAT", an A without a T beside it is taken off the path again and the next A
    // beside the C is tried. On success path keeps the whole chain, on failure it is as before the
    // call. The offset is passed by value and needs no undoing.
    std::function<bool(LexicombObj*, size_t)> extend = [&](LexicombObj* tile, size_t offset) {
        path.push_back(tile);
        offset += tile->GetWord().size();
        if (offset == word.size()) return true;
        for (const engine::Ref<LexicombObj>& next : tile->GetLexicombsConnectAround()) {
            LexicombObj* candidate = next.Get();
            // A tile already on the path is skipped, since one drag cannot use it twice.
            if (InPlay(candidate) && Spells(*candidate, word, offset) && std::find(path.begin(), path.end(), candidate) == path.end() &&
                extend(candidate, offset)) {
                return true;
            }
        }
        path.pop_back();
        return false;
    };
    for (const engine::Ref<LexicombObj>& start : layer.GetLexicombObjsInGame()) {
        if (InPlay(start.Get()) && Spells(*start, word, 0) && extend(start.Get(), 0)) return path;
    }
    return std::nullopt;
}

// Searches like FindPath, but led by the dictionary instead of a given word: a branch ends as soon
// as its letters begin no dictionary word. It returns the first hit, not the longest, as the tiles
// together with the word they spell.
std::optional<std::pair<std::vector<LexicombObj*>, std::string>> AutoPlayer::FindBonusPath(const LexicombContainer& layer,
                                                                                           const LevelData& level) {
    const BonusDictionary& dictionary = BonusDictionary::Shipped();
    const auto listed = [&level](const std::string& word) {
        // Looks at the whole level and not just the current layer, so a word that belongs to
        // another layer is not offered as a bonus.
        return std::any_of(level.wordsInLevel.begin(), level.wordsInLevel.end(),
                           [&word](const std::shared_ptr<WordData>& data) { return data->word == word; });
    };
    const auto spellsLayerWord = [&layer](const std::string& word) {
        // Only words still to be found cut a path short; a completed one does not stop the search
        // from passing through it.
        return std::any_of(layer.GetWordData().begin(), layer.GetWordData().end(),
                           [&word](const std::shared_ptr<WordData>& data) { return !data->completed && data->word == word; });
    };
    std::vector<LexicombObj*> path;
    std::string spelled;
    std::function<bool(LexicombObj*)> extend = [&](LexicombObj* tile) {
        // Remembered because a tile may add several letters; going back cuts the text to this
        // length instead of dropping one character.
        const size_t before = spelled.size();
        spelled += tile->GetWord();
        path.push_back(tile);
        // The board takes a word of the layer as soon as the path spells it.
        if (!spellsLayerWord(spelled) && dictionary.StartsAWord(spelled)) {
            // A word that is already found or listed does not end the branch. With "CAR" found,
            // the search can still go on to "CARD".
            if (dictionary.Contains(spelled) && !listed(spelled) && !level.IsBonusWordFound(spelled)) return true;
            // The limit counts tiles, not letters, and bounds how deep the search goes.
            if (path.size() < kBonusLettersAtMost) {
                for (const engine::Ref<LexicombObj>& next : tile->GetLexicombsConnectAround()) {
                    LexicombObj* candidate = next.Get();
                    if (InPlay(candidate) && std::find(path.begin(), path.end(), candidate) == path.end() && extend(candidate)) return true;
                }
            }
        }
        path.pop_back();
        spelled.resize(before);
        return false;
    };
    for (const engine::Ref<LexicombObj>& start : layer.GetLexicombObjsInGame()) {
        if (InPlay(start.Get()) && extend(start.Get())) return std::pair{path, spelled};
    }
    return std::nullopt;
}

// Judges a drag by the layer's own word data: the word counts once its entry is marked completed.
bool AutoPlayer::WordFound(const LexicombContainer& layer, const std::string& word) {
    return std::any_of(layer.GetWordData().begin(), layer.GetWordData().end(),
                       [&word](const std::shared_ptr<WordData>& data) { return data->completed && data->word == word; });
}

// Picks the shortest word still open, and the earlier one among equals: from TREE, SUN and CAT it
// gives SUN. An empty result means that nothing is left to find, which BoardTakesWord relies on.
std::string AutoPlayer::NextWord(const LexicombContainer& layer) {
    std::string next;
    for (const std::shared_ptr<WordData>& word : layer.GetWordData()) {
        // A word list line of white space only gives a word without letters: nothing to spell.
        if (word->completed || word->word.empty()) continue;
        if (next.empty() || word->word.size() < next.size()) next = word->word;
    }
    return next;
}

// Null when there is no popup manager or when the popup under the id is of another type, so it can
// be asked at any time.
const WinPopup* AutoPlayer::Win() {
    const PopupManager* popups = PopupManager::instance.Get();
    return popups != nullptr ? dynamic_cast<const WinPopup*>(popups->GetPopupById(WinPopup::kId)) : nullptr;
}

bool AutoPlayer::GiftShowing() {
    const DailyGiftPopup* gift = engine::FindObjectOfType<DailyGiftPopup>();
    return gift != nullptr && gift->IsShowing();
}

bool AutoPlayer::WinShowing() {
    const WinPopup* win = Win();
    return win != nullptr && win->IsShowing();
}

bool AutoPlayer::RatingSheetShowing() {
    // Looked up only while no sheet is held; once found, it is kept for later calls.
    if (!ratingSheet_) ratingSheet_ = engine::FindObjectOfType<platform::RatingSheet>();
    return ratingSheet_ && ratingSheet_->sheet && ratingSheet_->sheet->ActiveInHierarchy();
}

// Returns true while a claim is up or waiting, having spent at least one frame on it, so callers
// start their round again. The button is tapped only when the dialog is fully faded in and takes
// input; before that it just steps.
bool AutoPlayer::ClaimAchievement() {
    if (!ClaimDialogUp()) return false;
    const ClaimAchievementCoinsPopup* claim = ClaimPopup();
    const engine::CanvasGroup* group = claim != nullptr ? claim->gameObject->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group != nullptr && group->alpha >= 1.0f && claim->IsShowing() && claim->btn_claim && claim->btn_claim->IsInteractable()) {
        Report(Moment::Claim);
        Tap(*claim->btn_claim->gameObject);
    } else {
        Step();
    }
    return true;
}

// A claim still in the queue counts as up even when the dialog is not active. This bridges the gap
// before a dialog opens, when a drag could start and then be cut off.
bool AutoPlayer::ClaimDialogUp() {
    const ClaimAchievementCoinsPopup* claim = ClaimPopup();
    const AchievementScreenObj* achievements = AchievementScreenObj::instance.Get();
    return (claim != nullptr && claim->gameObject->ActiveInHierarchy()) ||
           (achievements != nullptr && !achievements->datasSendPopup.empty());
}

const ClaimAchievementCoinsPopup* AutoPlayer::ClaimPopup() {
    const PopupManager* popups = PopupManager::instance.Get();
    const Popup* claim = popups != nullptr ? popups->GetPopupById(ClaimAchievementCoinsPopup::kId) : nullptr;
    return dynamic_cast<const ClaimAchievementCoinsPopup*>(claim);
}

// The scene's name is compared with the scene's path, so the game scene has to be loaded under
// that path.
bool AutoPlayer::GameSceneLoaded() { return engine::SceneManager::ActiveScene().Name() == GameScene::kPath; }

MenuScreenObj* AutoPlayer::Menu() {
    ScreenObjManager* screens = GameSceneLoaded() ? ScreenObjManager::Instance() : nullptr;
    return screens != nullptr ? dynamic_cast<MenuScreenObj*>(screens->GetScreenById(MenuScreenObj::kId)) : nullptr;
}

// Asks for full alpha as well as input, so a screen that is still fading in does not count. Null
// counts as not shown.
bool AutoPlayer::ScreenShown(ScreenObj* screen) {
    return screen != nullptr && screen->CG()->interactable && screen->CG()->alpha >= 1.0f;
}

// The two layer-change states that NoteWaitingMoments watches fail the NONE test, so the board
// counts as closed while a layer changes.
bool AutoPlayer::BoardOpen() {
    const GameManager* session = GameManager::Instance();
    const LexicombContainerManager* board = LexicombContainerManager::Instance();
    return session != nullptr && board != nullptr && session->Play() && board->gameState == GameState::NONE &&
           board->GetCurrentLexicombLayer() != nullptr;
}

bool AutoPlayer::BoardTakesWord() {
    // BoardOpen comes first because it establishes that the manager and the layer exist. The word
    // test keeps the player waiting after the last word, when the board may still be open with
    // nothing to drag.
    return BoardOpen() && !NextWord(*LexicombContainerManager::Instance()->GetCurrentLexicombLayer()).empty();
}

bool AutoPlayer::PraiseShowing() {
    const TextShowEffect* praise = TextShowEffect::Instance();
    return praise != nullptr && std::any_of(praise->textEffects.begin(), praise->textEffects.end(),
                                            [](const engine::Ref<engine::GameObject>& picture) { return picture && picture->ActiveSelf(); });
}

// Worked out afresh for each pointer event, so a tile that has moved since the last step is still
// hit.
engine::Vector2 AutoPlayer::ScreenPosition(const LexicombObj& tile) {
    return engine::Camera::Main().WorldToScreenPoint(tile.transform->GetPosition()).XY();
}

// Starts the failure messages, so it also has to work without a session or a level.
std::string AutoPlayer::LevelLabel() {
    const GameManager* session = GameManager::Instance();
    if (session == nullptr || !session->currentLevelData) return "no level";
    return "level " + std::to_string(session->currentLevelData->ID) + " (" + session->currentLevelData->levelName + ")";
}
