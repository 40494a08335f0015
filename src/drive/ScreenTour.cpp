/*
 * Walks through the game's screens by touch and has a picture taken at each stop. Run goes from
 * the menu through the achievements, settings and pack list to a level; from there ShootBoard,
 * ShootShop and ShootDailyChallenge each end by calling the next, so the result of the first one
 * stands for the rest of the tour. Each stop relies on the screen the one before it left open, so
 * the order matters. Steps return false to end the tour, with the reason in message, except for a
 * failed picture, which shoot_ has to report itself.
 */
#include "drive/ScreenTour.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "content/MenuScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "game/core/BonusDictionary.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/hints/WordMeaningCard.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/WinPopup.h"
#include "game/services/UserDataStorage.h"
#include "platform/StoreDialog.h"
#include "platform/overlays/HouseAdCard.h"

namespace {

// Pauses before a picture: the menu's entrance, the panel's slide, the row's opening extra, and
// from the board's opening, the hand's appearance and first glide.
constexpr float kMenuSettle = 0.6f;
constexpr float kPanelSlide = 0.6f;
constexpr float kRowSettle = 0.3f;
constexpr float kLevelSettle = 5.0f;
// After the first word: its letters have flown to their slots and the praise has gone. After a
// refused word's release: its pill and tiles are in the middle of their shake.
constexpr float kWordSettle = 1.2f;
// The meaning card's pop-in, and the word of the win popup's list whose card is shot.
constexpr float kCardSettle = 0.3f;
constexpr int kMeaningLine = 1;
constexpr float kMidShake = 0.1f;
// A dialog's zoom in; the shake's end; the bought coins half way to the counter.
constexpr float kDialogSettle = 0.5f;
constexpr float kShakeEnd = 1.0f;
constexpr float kCoinsMidFlight = 0.45f;
// Into a rewarded card's countdown, its first two seconds gone; after its Collect, the free coins
// closed and their coins landed.
constexpr float kCountdownUnderWay = 2.2f;
constexpr float kRewardLanded = 2.0f;
// From the win to its popup zoomed in, the bar filled.
constexpr float kWinSettle = GameManager::kWinPopupDelay + 1.5f;

// The achievements' progress of the tour's player: partial bars, and the first row ready to claim
// (its dialog already seen).
void SetUpAchievements(AchievementScreenObj& achievements) {
    // The coins' ladder on its third step, clear of the tour's later gold. A count is the player's
    // total, the earlier steps claimed at their goals.
    struct Progress {
        AchievementsType kind;
        size_t step;
        int count;
    };
    const Progress progress[] = {
        {AchievementsType::WIN_GAME, 0, 6},           {AchievementsType::EARN_COIN, 2, 5200}, {AchievementsType::USE_HINT_ONE_LETTER, 0, 4},
        {AchievementsType::USE_HINT_FULL_LETTER, 0, 1}, {AchievementsType::USE_SHUFFLE, 0, 2},
    };
    for (const Progress& entry : progress) {
        AchievementData* data = achievements.GetCurrentAchievement(entry.kind);
        const auto group = std::find_if(achievements.achievementGroups.begin(), achievements.achievementGroups.end(),
                                        [&entry](const AchievementGroup& candidate) { return candidate.achievementsType == entry.kind; });
        // An entry whose achievement or step is not there is left out, and the rest are still set.
        if (data == nullptr || group == achievements.achievementGroups.end() || entry.step >= group->achievementObjects.size()) continue;
        AchievementObject& step = data->achievementObject;
        // The step's definition is copied over the current one first, as this assignment would
        // wipe counts set before it. The group's own entry stays unchanged.
        step = group->achievementObjects[entry.step];
        step.numCountedBefore = entry.step > 0 ? group->achievementObjects[entry.step - 1].numRequestComplete : 0;
        // The bar counts from the previous step's goal: with 5200 coins in all and an earlier goal
        // of 2000, numCountedBefore is 2000 and the current count 3200.
        step.numCurrentAchievement = entry.count - step.numCountedBefore;
    }
    if (AchievementData* ready = achievements.GetCurrentAchievement(AchievementsType::PLAYED)) {
        // A count equal to the goal makes the row claimable, and showAchievement marks its dialog
        // as seen, so that the dialog does not come up over the tour by itself.
        ready->achievementObject.numCurrentAchievement = ready->achievementObject.numRequestComplete;
        ready->achievementObject.showAchievement = true;
    }
    achievements.SaveDataAchievement();
    // The rows are refreshed after the data has changed, so the screen opens with the new bars.
    achievements.UpdateList();
}

// A tile must be both unfinished and active in the hierarchy, so one whose parent is switched off
// does not count either.
bool InPlay(const LexicombObj* tile) { return tile != nullptr && !tile->isCompleted && tile->gameObject->ActiveInHierarchy(); }

// Whether some prefix of text is a word of the layer still to find.
bool StartsWithWord(const LexicombContainer& layer, const std::string& text) {
    const auto& words = layer.GetWordData();
    return std::any_of(words.begin(), words.end(), [&text](const auto& word) {
        // Text CART matches the word CAR, its first three letters. A word longer than the text
        // cannot match, and an empty one, which would match any text, is left out beforehand.
        return !word->completed && !word->word.empty() && text.compare(0, word->word.size(), word->word) == 0;
    });
}

// Three tiles in play, each a neighbour of the one before, that spell no word of the layer on the
// way and no bonus word; empty when there are none.
std::vector<LexicombObj*> RefusedPath(const LexicombContainer& layer) {
    for (const auto& first : layer.GetLexicombObjsInGame()) {
        if (!InPlay(first.Get())) continue;
        for (const auto& second : first->GetLexicombsConnectAround()) {
            if (!InPlay(second.Get())) continue;
            for (const auto& third : second->GetLexicombsConnectAround()) {
                // The third tile may not be the first again, since a tile's neighbours include the
                // one the finger came from.
                if (!InPlay(third.Get()) || third == first) continue;
                const std::string spelled = first->GetWord() + second->GetWord() + third->GetWord();
                // The layer's words are looked for as prefixes, because one spelled after two
                // tiles would count on the way; the dictionary is asked about the full three-tile
                // string.
                if (!StartsWithWord(layer, spelled) && !BonusDictionary::Shipped().Contains(spelled)) {
                    return {first.Get(), second.Get(), third.Get()};
                }
            }
        }
    }
    return {};
}

}  // namespace

// The finger gets the same engine and frame time, so its taps advance the game at the same pace as
// the tour's own waits.
ScreenTour::ScreenTour(engine::Engine& engine, float frameTime, Shoot shoot)
    : engine_(engine), frameTime_(frameTime), shoot_(std::move(shoot)), finger_(engine, frameTime) {}

bool ScreenTour::Run(std::string& message) {
    MenuScreenObj* menu = nullptr;
    if (!StepUntil([&] {
            // The menu is looked up again on each step, as it is null until the game scene has
            // loaded; after the wait, the pointer is the one that passed the check.
            menu = AutoPlayer::Menu();
            return AutoPlayer::ScreenShown(menu);
        })) {
        message = "the menu did not come";
        return false;
    }
    ScreenObjManager* screens = ScreenObjManager::Instance();
    // The day's gift first, as a player takes it.
    if (!finger_.TakeDailyGift(message)) return false;
    Wait(kMenuSettle);
    if (!shoot_("menu.png")) return false;
    // This leads back to the menu, which the settings gear tapped next belongs to.
    if (!ShootAchievements(*menu, message)) return false;

    if (!TapAndWait(MenuScreenBuilder::SettingsGear(*menu), kPanelSlide, message, "the settings gear")) return false;
    if (!shoot_("settings.png")) return false;

    const engine::GameObject* chapters = menu->_chaptersButton.Get();
    if (chapters == nullptr || !chapters->ActiveInHierarchy()) {
        message = "the pack list is switched off (start with --remote is_chapters_available=true)";
        return false;
    }
    auto* levels = dynamic_cast<LevelsScreenObj*>(screens->GetScreenById(LevelsScreenObj::kId));
    if (!TapAndWait(chapters, 0.0f, message, "the packs button")) return false;
    // The null test stands first, so the condition never reads the list handler through a null
    // screen.
    if (levels == nullptr || !StepUntil([levels] { return AutoPlayer::ScreenShown(levels) && levels->expandableListHandler != nullptr; })) {
        message = "the pack list did not come";
        return false;
    }
    // The list sets itself up again a moment after its first show; a row opened before that is
    // forgotten by the list while it still grows.
    Wait(LevelsScreenObj::kResetDelay);

    // The list opens at its top; the current pack when it is in view there, else the first.
    const int lastLevel = GameManager::Instance()->GetDataInGame()->lastLevel;
    const int packs = static_cast<int>(GameManager::Instance()->GetPacksData().size());
    // Levels count from 1 and packs from 0: if a pack held 20 levels, level 20 would give pack 0
    // and level 21 pack 1. The clamp keeps a player past the last level in the last pack, and the
    // inner max keeps its upper bound from falling below 0 when there are no packs.
    const int current = std::clamp((lastLevel - 1) / GameManager::MAX_LEVEL_IN_PACK, 0, std::max(packs - 1, 0));
    PackItem* row = dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(current));
    if (row == nullptr) row = dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(0));
    if (row == nullptr) {
        message = "the pack list shows no row";
        return false;
    }
    // The pause covers the row's own expansion time plus a margin, so the level items are in place
    // for the picture and the next tap.
    if (!TapAndWait(row->gameObject->Find("Panel"), levels->expandAnimDuration + kRowSettle, message, "the pack row")) return false;
    if (!shoot_("levels.png")) return false;

    // An empty row gives null here, which TapAndWait turns into a message.
    const engine::GameObject* first = row->levelItems.empty() ? nullptr : row->levelItems.front()->gameObject;
    if (!TapAndWait(first, 0.0f, message, "the pack's first level")) return false;
    const GameManager* session = GameManager::Instance();
    // Both are needed: the game screen must be the current one and the session must be in play
    // before the settling time starts to count.
    if (!StepUntil([screens, session] { return screens->CurrentScreenId() == GameScreenObj::kId && session->Play(); })) {
        message = "the level's board did not open";
        return false;
    }
    Wait(kLevelSettle);
    if (!shoot_("level.png")) return false;
    return ShootBoard(message);
}

bool ScreenTour::ShootAchievements(MenuScreenObj& menu, std::string& message) {
    AchievementScreenObj* achievements = AchievementScreenObj::instance.Get();
    if (achievements == nullptr || !menu._achievementsButton || !menu._achievementsButton->ActiveInHierarchy()) {
        message = "achievements are switched off (start with --remote is_achievements_available=true)";
        return false;
    }
    // The progress is set before the screen opens, so that its first row has something to claim.
    SetUpAchievements(*achievements);
    if (!TapAndWait(menu._achievementsButton.Get(), 0.0f, message, "the achievements button")) return false;
    if (!StepUntil([achievements] { return AutoPlayer::ScreenShown(achievements); })) {
        message = "the achievements screen did not come";
        return false;
    }
    Wait(kRowSettle);
    if (!shoot_("achievements.png")) return false;

    const auto& list = achievements->expandableListHandler;
    const auto* row = list ? dynamic_cast<AchievementItem*>(list->ItemAt(0)) : nullptr;
    if (row == nullptr || !row->buttonClaim) {
        message = "the achievements list shows no row";
        return false;
    }
    if (!TapAndWait(row->buttonClaim->gameObject, kDialogSettle, message, "the row's claim button")) return false;
    // The popup manager can hand out a popup that is not open, so finding it by its id proves
    // nothing until IsShowing holds.
    const auto* claim = dynamic_cast<ClaimAchievementCoinsPopup*>(PopupManager::instance->GetPopupById(ClaimAchievementCoinsPopup::kId));
    if (claim == nullptr || !claim->IsShowing() || !claim->btn_claim) {
        message = "the row's claim button opened no claim dialog";
        return false;
    }
    if (!shoot_("claim.png")) return false;
    // The longer pause lets the claimed coins land before the tour leaves the screen.
    if (!TapAndWait(claim->btn_claim->gameObject, kRewardLanded, message, "the claim dialog's button")) return false;
    if (!TapAndWait(achievements->_backButton.Get(), 0.0f, message, "the achievements' back button")) return false;
    if (!StepUntil([&menu] { return AutoPlayer::ScreenShown(&menu); })) {
        message = "the menu did not come back from the achievements";
        return false;
    }
    Wait(kMenuSettle);
    return true;
}

bool ScreenTour::ShootBoard(std::string& message) {
    const LexicombContainer* layer = LexicombContainerManager::Instance()->GetCurrentLexicombLayer();
    const std::string word = AutoPlayer::NextWord(*layer);
    const std::optional<std::vector<LexicombObj*>> path = AutoPlayer::FindPath(*layer, word);
    if (!path) {
        message = "no path spells '" + word + "' on the level's board";
        return false;
    }
    finger_.Drag(*path);
    if (!StepUntil([] { return AutoPlayer::BoardOpen(); })) {
        message = "the board did not take '" + word + "'";
        return false;
    }
    Wait(kWordSettle);
    if (!shoot_("layers.png")) return false;
    // FoundRow gives no position when the word has not reached its row, and ShootMeaning then
    // stops the tour with a message.
    if (!ShootMeaning(FoundRow(word), "meaning.png", message)) return false;

    // Searched after the first word was found, because its completed tiles no longer count as in
    // play and must not be part of this path.
    const std::vector<LexicombObj*> refused = RefusedPath(*layer);
    if (refused.empty()) {
        message = "no three tiles on the board spell something that is neither a word of the level nor a bonus word";
        return false;
    }
    finger_.Drag(refused);
    Wait(kMidShake);
    if (!shoot_("wrong_word.png")) return false;
    return ShootShop(message);
}

bool ScreenTour::ShootShop(std::string& message) {
    // The refused word's shake was photographed half way, so it is given time to end before the
    // next tap.
    Wait(kShakeEnd);
    const engine::RectTransform* gold = GameManager::Instance()->goldContainer.Get();
    if (!TapAndWait(gold != nullptr ? gold->gameObject : nullptr, kDialogSettle, message, "the gold counter")) return false;
    const auto* getCoins = dynamic_cast<GetCoinsPopup*>(PopupManager::instance->GetPopupById(GetCoinsPopup::kId));
    if (getCoins == nullptr || !getCoins->IsShowing()) {
        message = "the gold counter did not open the free coins";
        return false;
    }
    if (!shoot_("getcoins.png")) return false;
    if (!ShootRewardedCard(getCoins->btn_reward.Get(), message)) return false;
    // Collecting the reward closed the free coins, so the counter is tapped again to bring back
    // the popup that holds the shop button.
    if (!TapAndWait(gold != nullptr ? gold->gameObject : nullptr, kDialogSettle, message, "the gold counter")) return false;
    const engine::Button* shopButton = getCoins->btn_shop.Get();
    if (!TapAndWait(shopButton != nullptr ? shopButton->gameObject : nullptr, kDialogSettle, message, "the shop button")) return false;
    const auto* shop = dynamic_cast<BuyCoinsPopup*>(PopupManager::instance->GetPopupById(BuyCoinsPopup::kId));
    if (shop == nullptr || !shop->IsShowing()) {
        message = "the shop button did not open the coin shop";
        return false;
    }
    if (!shoot_("shop.png")) return false;
    if (!TapAndWait(shop->btn_buy ? shop->btn_buy->gameObject : nullptr, kDialogSettle, message, "the shop's buy button")) return false;
    const platform::StoreDialog* dialog = engine::FindObjectOfType<platform::StoreDialog>();
    // The dialog object may be in the scene with its panel switched off, so the panel decides
    // whether it opened.
    if (dialog == nullptr || !dialog->panel || !dialog->panel->ActiveInHierarchy()) {
        message = "the buy button did not open the store's dialog";
        return false;
    }
    if (!shoot_("store_dialog.png")) return false;
    if (!TapAndWait(dialog->btn_buy ? dialog->btn_buy->gameObject : nullptr, kCoinsMidFlight, message, "the store's Buy")) return false;
    if (!shoot_("shop_bought.png")) return false;
    return ShootDailyChallenge(message);
}

bool ScreenTour::ShootDailyChallenge(std::string& message) {
    // The bought coins were still in flight for the last picture and need time to land.
    Wait(kRewardLanded);
    if (!DataModel::UserDataStorage::IsAchievementsAvailable()) {
        message = "the daily challenge is switched off (start with --remote is_achievements_available=true)";
        return false;
    }
    if (!BackToMenu(message)) return false;
    // The challenge opens once level 5 is won: the player plays on to it first.
    const int toWin = DailyChallenge::levelUnlockDailyBonus + 1 - GameManager::Instance()->GetDataInGame()->lastLevel;
    // If the challenge unlocks at level 5, a player whose furthest level is 1 has 5 + 1 - 1 = 5
    // levels to win, while one at level 6 or beyond has none and skips this block.
    if (toWin > 0) {
        const AutoPlayer::Result played = finger_.Play(toWin);
        if (!played.ok) {
            message = played.message;
            return false;
        }
        // The next level, past the advert card that may come before it.
        if (!finger_.WaitForTurn()) {
            message = "the level after level 5 did not open";
            return false;
        }
        // Play ends on a game board, but the challenge's button is on the menu.
        if (!BackToMenu(message)) return false;
    }
    engine::GameObject* button = AutoPlayer::Menu()->_dailyChallengeButton.Get();
    const DailyChallenge* daily = button != nullptr ? button->GetComponent<DailyChallenge>() : nullptr;
    // The button can be there before the challenge may be played, so canPlay is waited for as
    // well.
    if (daily == nullptr || !StepUntil([daily] { return daily->canPlay; })) {
        message = "the menu's daily challenge did not open";
        return false;
    }
    Wait(kMenuSettle);
    if (!shoot_("daily_challenge.png")) return false;
    // Starting the challenge brings up a rewarded card first; the pause leads into its countdown,
    // and CollectRewardedCard waits out the rest.
    if (!TapAndWait(button, kCountdownUnderWay, message, "the daily challenge's button")) return false;
    if (!CollectRewardedCard(message)) return false;
    const GameManager* session = GameManager::Instance();
    // Testing the mode too keeps an ordinary level's board from passing for the challenge's.
    if (!StepUntil([session] { return session->DailyChallengeMode() && session->Play(); })) {
        message = "the daily challenge's board did not open";
        return false;
    }
    Wait(kWordSettle);
    if (!shoot_("daily_level.png")) return false;
    if (!finger_.WinLevel(message)) return false;
    // WinLevel returns as soon as the popup shows, which is too early for a picture of its filled
    // bar.
    Wait(kWinSettle);
    if (!shoot_("daily_win.png")) return false;
    const auto* win = dynamic_cast<WinPopup*>(PopupManager::instance->GetPopupById(WinPopup::kId));
    // The list shows while the words switch is on.
    if (win->txtResult->gameObject->ActiveInHierarchy() &&
        !ShootMeaning(win->txtResult->LineCentre(kMeaningLine), "meaning_win.png", message)) {
        return false;
    }
    // The plain reward, and the way back to the menu.
    if (!TapAndWait(win->btn_noTks ? win->btn_noTks->gameObject : nullptr, 0.0f, message, "the daily reward's claim")) return false;
    if (!StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); })) {
        message = "the daily reward's claim did not lead to the menu";
        return false;
    }
    return true;
}

bool ScreenTour::BackToMenu(std::string& message) {
    const auto* game = dynamic_cast<GameScreenObj*>(ScreenObjManager::Instance()->GetScreenById(GameScreenObj::kId));
    // A header or gear that is not found ends as a null button, which TapAndWait reports. This
    // path works from the game screen alone, so it must be the current one.
    engine::GameObject* header = game->gameObject->Find("Header");
    if (!TapAndWait(header != nullptr ? header->Find("Settings") : nullptr, kPanelSlide, message, "the game's settings gear")) return false;
    if (!TapAndWait(game->_homeButton.Get(), 0.0f, message, "the home button")) return false;
    if (!StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); })) {
        message = "the home button did not lead to the menu";
        return false;
    }
    Wait(kMenuSettle);
    return true;
}

bool ScreenTour::ShootRewardedCard(const engine::Button* watch, std::string& message) {
    // The pause ends inside the countdown, so the picture shows it running before
    // CollectRewardedCard waits for its end.
    if (!TapAndWait(watch != nullptr ? watch->gameObject : nullptr, kCountdownUnderWay, message, "the free coins' advert button")) return false;
    const platform::HouseAdCard* card = engine::FindObjectOfType<platform::HouseAdCard>();
    if (card == nullptr || !card->IsShown()) {
        message = "the advert button did not bring a rewarded card";
        return false;
    }
    if (!shoot_("rewarded.png")) return false;
    return CollectRewardedCard(message);
}

bool ScreenTour::CollectRewardedCard(std::string& message) {
    const platform::HouseAdCard* card = engine::FindObjectOfType<platform::HouseAdCard>();
    if (card == nullptr || !card->IsShowing()) {
        message = "no rewarded card came";
        return false;
    }
    // The Collect button becomes active when the countdown is over; TapAndWait would refuse it
    // before that.
    if (!StepUntil([card] { return card->collectButton && card->collectButton->gameObject->ActiveInHierarchy(); })) {
        message = "the rewarded card's countdown did not end";
        return false;
    }
    return TapAndWait(card->collectButton->gameObject, kRewardLanded, message, "the card's Collect");
}

bool ScreenTour::StepUntil(const std::function<bool()>& ready) {
    // The limit is given in game seconds, so the number of steps depends on the frame time: 30
    // seconds at 1/60 make about 1800.
    return engine_.StepUntil(ready, static_cast<int>(AutoPlayer::kWaitLimit / frameTime_), frameTime_);
}

void ScreenTour::Wait(float seconds) {
    // Rounds up to whole frames: 0.02 seconds at 1/60 take two steps. Zero seconds take none,
    // which suits callers that wait for a condition of their own next.
    for (float waited = 0.0f; waited < seconds; waited += frameTime_) engine_.Step(frameTime_);
}

std::optional<engine::Vector2> ScreenTour::FoundRow(const std::string& word) {
    for (const engine::Ref<WordHintContainer>& row : WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame) {
        // The position is the row's centre in world space, the form the finger's Tap takes.
        if (row && row->GetWordFull() == word) return row->transform->GetWorldCenter();
    }
    return std::nullopt;
}

// Takes an optional position so that a failed search can be passed straight in. It opens the card,
// shoots it and closes it again, leaving the screen below free for the next touch.
bool ScreenTour::ShootMeaning(std::optional<engine::Vector2> word, const std::string& file, std::string& message) {
    WordMeaningCard* card = WordMeaningCard::Instance();
    if (!word || card == nullptr) {
        message = "no found word to tap for " + file;
        return false;
    }
    finger_.Tap(*word);
    Wait(kCardSettle);
    if (!card->IsOpen()) {
        message = "a found word's tap opened no meaning card for " + file;
        return false;
    }
    if (!shoot_(file)) return false;
    if (!TapAndWait(card->closeButton->gameObject, 0.0f, message, "the meaning card's cross")) return false;
    // No extra time is waited, so the card must count as closed by the end of the tap's own
    // frames.
    if (card->IsOpen()) {
        message = "the meaning card's cross did not close it";
        return false;
    }
    return true;
}

// Callers pass the result of a lookup straight in, so a missing or hidden button is reported here
// by name instead of being tapped blindly at its place. True means that the tap was made, not that
// it had an effect; callers check that themselves.
bool ScreenTour::TapAndWait(const engine::GameObject* button, float seconds, std::string& message, const std::string& name) {
    if (button == nullptr || !button->ActiveInHierarchy()) {
        message = name + " is not on the screen";
        return false;
    }
    finger_.Tap(*button);
    Wait(seconds);
    return true;
}
