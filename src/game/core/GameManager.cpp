/*
 * Runs a session of the word game: loads and saves the player record, sets up a level, gathers the
 * letters of the word being spelled and keeps the gold counters. LoadData has to run first, as the
 * later steps read dataInGame. SetUpGame picks the level, clears the selection and builds the
 * board; ShowWord then adds tiles until they spell a word of the current layer, and FoundWordStep
 * removes them after a delay. SelectedWrongWord ends an attempt as wrong or as a bonus word.
 * UpdateGold stores gold at once, while goldInFlight_ holds the shown amount back until the coins
 * land.
 */
#include "game/core/GameManager.h"

#include "game/hints/TutorialView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/routine/Wait.h"
#include "game/core/BonusDictionary.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/PlayerRecordReader.h"
#include "game/core/ShowWordSelected.h"
#include "game/core/WordLayers.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/framework/Timer.h"
#include "game/framework/UIAnimation.h"
#include "game/hints/BonusJar.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/EffectManager.h"
#include "game/hints/TextShowEffect.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/SoundManager.h"
#include "game/screens/UnplayableLevelNotice.h"
#include "game/screens/WinPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/LevelOrder.h"
#include "game/services/MonitoringActions.h"
#include "game/services/ReviewController.h"
#include "game/services/UserDataStorage.h"

namespace {

// Serves both as the time after which a gift is due and as the lead a stored date may have over
// the clock.
constexpr long long kSecondsPerDay = 24 * 60 * 60;

// Like the two helpers below, does nothing when its manager is absent, so callers need no check of
// their own.
void PlaySound(const std::string& name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundPlayOneShot(name);
}

void ShowScreen(const std::string& id) {
    if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Show(id);
}

void ShowPopup(const std::string& id) {
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(id);
}

}  // namespace

// The empty listener gives the event a subscriber from the start.
GameManager::GameManager() { OnAnyButtonClick.Add([] {}); }

void GameManager::Awake() { LoadData(); }

void GameManager::Start() {
    if (!makeLevelPosition) DailyGiftPopup::PayPendingGift(*this, rewardDailyGifts);
}

// The record is the stored one, the default with a rebuilt lastLevel, or the plain default. Each
// path ends in UpdateGold(0, false), which leaves a balance in range as it is but saves the record
// and shows the counters.
void GameManager::LoadData() {
    const bool stored = !makeLevelPosition && engine::Prefs::HasKey(kPlayerRecordKey);
    if (stored && ReadStoredRecord()) {
        UpdateGold(0, false);
        if (GiftDayHasPassed()) OpenDailyGift();
        return;
    }
    LoadDataDefault();
    // No stored record but a completed level means the record was lost, not that the player is
    // new: marks up to position 12 give 13, while no marks give 1.
    if (stored || (!makeLevelPosition && LastLevelFromCompletionMarks() > 1)) {
        // An unreadable record is kept aside, a lost one is gone; the furthest level is what can be rebuilt.
        dataInGame->lastLevel = std::max(dataInGame->lastLevel, LastLevelFromCompletionMarks());
        engine::Log::Warning(std::string("GameManager: '") + kPlayerRecordKey + "' rebuilt from the completion marks: lastLevel " +
                             std::to_string(dataInGame->lastLevel) + "; the rest of the record starts anew");
    }
    UpdateGold(0, false);
    // Opened without asking GiftDayHasPassed: the default record carries today's date, so that
    // check would say no.
    if (!makeLevelPosition) OpenDailyGift();
}

// Returns false when no record can be made of the stored value, and dataInGame is then left for
// LoadDataDefault. A damaged value is copied aside before the return, because LoadData goes on to
// save over the same key.
bool GameManager::ReadStoredRecord() {
    const std::string key = kPlayerRecordKey;
    // Any text here means the value is not held as a string, so parsing is skipped; an integer
    // reads "the integer 5, not a record" in the log.
    std::string unreadable = HeldInsteadOfText(key);
    if (StoredAsInteger(key)) unreadable += ", not a record";
    if (unreadable.empty()) {
        const PlayerRecordReader::Result read =
            PlayerRecordReader::Read(engine::Prefs::GetString(key), COMPLETED_STAGES_EARN_GOLD, *dataDefaultFirstPlayGame);
        if (read.record) {
            dataInGame = std::make_shared<DataInGame>(*read.record);
            const std::string aside = read.problems.empty() ? "" : KeepAside(key);
            for (const PlayerRecordReader::Problem& problem : read.problems) {
                std::string readAs = problem.readAs;
                // The reader's replacement would not reflect the player's progress, so this one
                // member is taken from the completion marks instead, and the log names the value
                // really used.
                if (problem.member == "lastLevel") {
                    dataInGame->lastLevel = LastLevelFromCompletionMarks();
                    readAs = std::to_string(dataInGame->lastLevel) + ", rebuilt from the completion marks";
                }
                engine::Log::Warning("GameManager: '" + key + "' member '" + problem.member + "' is " + problem.stored + "; read as " + readAs);
            }
            if (!aside.empty()) engine::Log::Warning("GameManager: '" + key + "' as stored is kept as '" + aside + "'");
            return true;
        }
        unreadable = read.unreadable;
    }
    engine::Log::Warning("GameManager: '" + key + "' is unreadable (" + unreadable + "); kept as '" + KeepAside(key) + "'");
    return false;
}

bool GameManager::StoredAsInteger(const std::string& key) { return engine::Prefs::KindOf(key) == engine::Prefs::Kind::Int; }

// Describes the value for the log. The empty result means that nothing speaks against reading the
// key as text, which includes a missing key.
std::string GameManager::HeldInsteadOfText(const std::string& key) {
    switch (engine::Prefs::KindOf(key)) {
        case engine::Prefs::Kind::Int:
            return "the integer " + std::to_string(engine::Prefs::GetInt(key));
        case engine::Prefs::Kind::Other:
            return "a value of an unknown kind";
        case engine::Prefs::Kind::Missing:
        case engine::Prefs::Kind::Text:
            break;
    }
    return "";
}

std::string GameManager::KeepAside(const std::string& key) {
    std::string aside;
    // The empty check makes the loop name a first candidate before any key is looked up. With
    // ".damaged-1" already taken the copy goes to ".damaged-2", so an earlier copy is not
    // overwritten.
    for (int n = 1; aside.empty() || engine::Prefs::HasKey(aside); ++n) aside = key + ".damaged-" + std::to_string(n);
    engine::Prefs::Copy(key, aside);
    return aside;
}

// The position after the furthest completed one, in play order rather than catalogue order. Gaps
// do not matter: with positions 1, 2 and 7 completed the result is 8. Without any completed level
// it is 1.
int GameManager::LastLevelFromCompletionMarks() const {
    int furthest = 0;
    for (const std::shared_ptr<LevelData>& level : allLevel) {
        if (level && level->IsLevelCompleted()) furthest = std::max(furthest, GetLevelPositionFromConfigById(level->ID));
    }
    return furthest + 1;
}

void GameManager::LoadDataDefault() {
    dataInGame = dataDefaultFirstPlayGame;
    const engine::DateTime today = engine::Clock::Now();
    dataInGame->dayGift = today.day;
    dataInGame->monthGift = today.month;
    dataInGame->yearGift = today.year;
    dataInGame->newLevelDailyChallenge = false;
}

void GameManager::SaveData() {
    engine::Log::Info(std::string("DailyChallengeMode ") + (dailyChallengeMode_ ? "True" : "False"));
    engine::Prefs::SetString(kPlayerRecordKey, engine::JsonRecord::ToString(*dataInGame));
}

// Takes a 0-based catalogue index, not a play position. An index outside the catalogue changes
// nothing.
void GameManager::SetCurrentLevelData(int level) {
    if (level < 0 || level >= static_cast<int>(allLevel.size())) return;
    currentLevelData = allLevel[static_cast<size_t>(level)];
    currentLevelData->SetUp();
    // A replay of a won level starts with no word found and no letter revealed; its bonus words,
    // read with the rest, stay found.
    currentLevelData->LoadFoundWord();
    if (currentLevelData->IsLevelCompleted()) currentLevelData->ClearDataWhenReplay();
}

int GameManager::GetLevelIdFromConfigByIndex(int level) const {
    return LevelOrder::IdAtPosition(DataModel::UserDataStorage::mapLevels, level, static_cast<int>(allLevel.size()));
}

int GameManager::GetLevelPositionFromConfigById(int id) const {
    return LevelOrder::PositionOfId(DataModel::UserDataStorage::mapLevels, id, static_cast<int>(allLevel.size()));
}

// The stored date counts from its midnight: a gift taken on the 5th at any hour is due again at
// 00:00 on the 6th, when 86400 seconds have passed. A date that gives no answer counts as due, so
// a damaged one cannot lock the gift.
bool GameManager::GiftDayHasPassed() const {
    const DataInGame& record = *dataInGame;
    const std::optional<long long> since = SecondsSinceStoredDate(record.yearGift, record.monthGift, record.dayGift, "gift");
    return !since || *since >= kSecondsPerDay;
}

// Gives nullopt for a date that cannot be used, such as 0-0-0. A date up to one day ahead gives a
// negative number instead, which callers see as not yet due.
std::optional<long long> GameManager::SecondsSinceStoredDate(int year, int month, int day, const std::string& what) {
    if (!engine::DateTime::IsValidDate(year, month, day)) return std::nullopt;
    const long long since = engine::Clock::Now().ToSeconds() - engine::DateTime{year, month, day, 0, 0, 0}.ToSeconds();
    // A date beyond a day of clock skew ahead was stored with a clock set wrong.
    if (since < -kSecondsPerDay) {
        engine::Log::Warning(std::string("GameManager: '") + kPlayerRecordKey + "' " + what + " date " + std::to_string(year) + "-" +
                             std::to_string(month) + "-" + std::to_string(day) + " is later than now; the " + what + " is due");
        return std::nullopt;
    }
    return since;
}

void GameManager::OpenDailyGift() { ShowPopup("gift"); }


// Takes a 0-based play position, while the record, the titles and the level order count from 1.
// The position may lie past the catalogue; a negative one starts the first level.
void GameManager::SetUpGame(int level, bool dailyChallenge) {
    const int levels = static_cast<int>(allLevel.size());
    if (levels == 0) {
        engine::Log::Error("GameManager: the level catalogue is empty; no level to start");
        return;
    }
    level = std::max(level, 0);
    // Layout authoring moves through the catalogue once.
    if (makeLevelPosition && level >= levels) {
        engine::Log::Info("GameManager: every level of the catalogue has its position file");
        return;
    }
    textEffectIndex = 0;
    // Before the level loads: the mode picks its stored words.
    dailyChallengeMode_ = dailyChallenge;
    // Past the end the catalogue repeats. With 100 levels, level 102 plays position 3 of the
    // order, yet the header shows "Level 103", because playPosition_ keeps the unwrapped number.
    const int position = level % levels;
    // The level order gives an ID counting from 1, and the catalogue index is one less.
    SetCurrentLevelData(GetLevelIdFromConfigByIndex(position + 1) - 1);
    if (!currentLevelData) {
        engine::Log::Error("GameManager: play position " + std::to_string(position + 1) + " maps to no level of the catalogue");
        return;
    }
    currentLevelData->playPosition = position + 1;
    playPosition_ = level + 1;
    LoadLayerLevelData();

    SetPlay(true);
    lexicombsSelected.clear();
    // The index belongs to the word list of the previous board, so hints start again from the
    // first word.
    dataInGame->wordHintTileShowPosition = 0;
    selectedWord.clear();

    if (dailyChallenge) {
        ShowHeaderInfor({"daily challenge", currentLevelData->levelName});
    } else {
        ShowHeaderInfor({LevelTitle(playPosition_), currentLevelData->levelName});
    }
    // Closed until the layers' opening sequence ends.
    SetBoardOpen(false);

    // A level whose word list was refused gets no board; the game screen says so instead, and
    // nothing of it counts.
    const bool playable = currentLevelData->IsPlayable();
    UnplayableLevelNotice::Display(!playable);
    if (LexicombContainerManager* board = LexicombContainerManager::Instance(); board != nullptr && playable) board->SetUp();
    if (WordHintTileManager* hints = WordHintTileManager::Instance()) hints->Reset();
    if (ShowWordSelected* display = ShowWordSelected::Instance()) display->SetUp();
    // Leaving here keeps the refused level out of the played count and does not save the record.
    if (!playable) return;
    AchievementScreenObj::SetAchievement(AchievementsType::PLAYED, 1);
    SaveData();
}

// A fresh DataInGame holds 0, below the first valid position, so the result is raised to 1.
int GameManager::LastLevelPlayPosition() const { return std::max(dataInGame->lastLevel, 1); }

std::string GameManager::LevelTitle(int playPosition) { return "Level " + std::to_string(playPosition); }

void GameManager::PlayGameLastLevel() {
    if (AdsShower* ads = AdsShower::Instance()) ads->CheckToShowAd();
    SetUpGame(LastLevelPlayPosition() - 1, false);
    ShowScreen(GameScreenObj::kId);
    OnAnyButtonClick.Invoke();
}

// The level counts from 1, as in the titles.
void GameManager::PlayGameSelectedLevel(int level) {
    SetUpGame(level - 1, false);
    ShowScreen(GameScreenObj::kId);
}

void GameManager::PlayDailyChallenge() {
    const int levels = static_cast<int>(allLevel.size());
    if (levels == 0) {
        engine::Log::Error("GameManager: the level catalogue is empty; no daily challenge");
        return;
    }
    // This is a catalogue index, unlike lastLevel, which is a position in the level order.
    int position = dataInGame->levelDaily;
    // The last level is never drawn; a stored position outside the catalogue draws anew.
    if (dataInGame->newLevelDailyChallenge || position < 0 || position >= levels) {
        // With a single level the upper bound would be 0; the max raises it to 1 so that the range
        // is not empty.
        position = engine::Random::Range(0, std::max(levels - 1, 1));
    }
    dataInGame->levelDaily = position;
    dataInGame->newLevelDailyChallenge = false;
    // Saved with the flag cleared before play starts, so leaving and coming back opens the same
    // level until a new challenge is flagged.
    SaveData();
    // The drawn level is played whatever position the level order gives it.
    SetUpGame(GetLevelPositionFromConfigById(allLevel[static_cast<size_t>(position)]->ID) - 1, true);
    ShowScreen(GameScreenObj::kId);
}

void GameManager::LoadLayerLevelData() {
    WordLayers layers = WordLayers::Split(currentLevelData->wordsInLevel);
    allWordsInLevel = std::move(layers.allWordsInLevel);
    totalCharInLayer = std::move(layers.totalCharInLayer);
}

// Adds one tile to the attempt and checks the whole word after each letter, so a match completes
// at once, without waiting for the touch to end. Tiles are kept with their letters, so the word
// can be rebuilt even if a tile goes away.
void GameManager::ShowWord(LexicombObj* lexicomb, bool useBooster) {
    if (lexicomb == nullptr) return;
    PlaySound("tile_tick");
    selectedWord += lexicomb->GetWord();
    lexicombsSelected.emplace_back(lexicomb, lexicomb->GetWord());
    ShowSelectedWord();
    if (!IsWordInLevel()) return;

    // A word pieced together from letters of several placed words.
    const int keyWord = lexicombsSelected.front().first ? lexicombsSelected.front().first->GetKeyWord() : lexicomb->GetKeyWord();
    const bool pieced = std::any_of(lexicombsSelected.begin(), lexicombsSelected.end(), [keyWord](const auto& selected) {
        return selected.first && selected.first->GetKeyWord() != keyWord;
    });
    if (pieced) {
        RetargetSelectedTiles();
        // Only the layer the word was spelled on is laid out again; a layer that has arrived since
        // is already laid out consistently.
        const engine::Ref<LexicombContainer> spelledOn = LexicombContainerManager::CurrentLayer();
        Timer::Schedule(this, kRelayoutDelay, [spelledOn] {
            BoosterManager* boosters = BoosterManager::Instance();
            if (boosters != nullptr && spelledOn && LexicombContainerManager::CurrentLayer() == spelledOn.Get()) {
                boosters->OnEventBoosterShuffle(true);
            }
        });
    }
    currentLevelData->FoundWord(selectedWord);
    // The mark is stored only when the tutorial ran on this board; switched off, it stays unset.
    const LexicombContainerManager* board = LexicombContainerManager::Instance();
    if (!DataModel::UserDataStorage::IsTutorialComplete() && board != nullptr && board->TutorialStarted()) {
        if (TutorialView* tutorial = TutorialView::Find()) tutorial->TutorialComplete();
    }
    // The board ignores touches, the release of this one included, until the step below is over.
    SetBoardOpen(false);
    // The word's tiles belong to the found-word step from now on: whatever happens to the board
    // meanwhile (a re-layout), the next attempt starts from nothing and the word is still counted.
    selectedWord.clear();
    Timer::Schedule(this, useBooster ? kFoundWordDelayBooster : kFoundWordDelay,
                    [this, useBooster, selected = std::exchange(lexicombsSelected, {})] { FoundWordStep(useBooster, selected); });
}

// When a word was spelled with tiles of other placed words, the selected tiles take over the
// targets of the word's own tiles, paired by index. Without a layer or a placed entry for the word
// nothing changes.
void GameManager::RetargetSelectedTiles() {
    const LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    if (layer == nullptr) return;
    const LexicombsLayer& placed = layer->GetLexicombsLayer();
    const auto found = placed.find(selectedWord);
    if (found == placed.end()) return;
    // All targets are read before one is written: a selected tile may also be one of the word's
    // own, and writing directly could overwrite a target that is still to be read.
    std::vector<decltype(LexicombObj::Target)> targets;
    for (const engine::Ref<LexicombObj>& tile : found->second) {
        if (tile) targets.push_back(tile->Target);
    }
    for (size_t i = 0; i < lexicombsSelected.size() && i < targets.size(); ++i) {
        if (LexicombObj* tile = lexicombsSelected[i].first.Get()) tile->Target = targets[i];
    }
}

// Works on the tiles handed over by ShowWord, not on lexicombsSelected, which may already hold the
// next attempt.
void GameManager::FoundWordStep(bool useBooster, const SelectedLexicombs& selected) {
    PlaySound("word_correct");
    if (ShowWordSelected* display = ShowWordSelected::Instance()) display->ShowCorrectWord();
    for (const auto& [tile, letter] : selected) {
        if (tile) tile->DestroyWord();
        // Counted even when the tile is gone; the layer's last tile moves the board on.
        if (LexicombContainer* layer = LexicombContainerManager::CurrentLayer()) layer->RemoveLexicombFound(tile.Get());
    }
    // Shows whatever is selected when the delay ends: nothing, or the letters of an attempt begun
    // meanwhile.
    Timer::Schedule(this, kRefreshWordDelay, [this] { ShowSelectedWord(); });
    Timer::Schedule(this, kReopenBoardDelay, [this, useBooster] {
        // After a word of the full-board reveal the next layer's arrival reopens the board.
        if (!useBooster) SetBoardOpen(true);
    });
    // The index goes up with each found word and SetUpGame resets it, so the praise follows the
    // number of words found on this board. A wrong attempt does not reset it.
    if (TextShowEffect* praise = TextShowEffect::Instance()) praise->ShowTextEffect(textEffectIndex);
    ++textEffectIndex;
    if (LexicombContainerManager* board = LexicombContainerManager::Instance()) board->ClearSelectWord();
}

// Looks only at the words of the current layer that are still open. A word of a later layer, or
// one already completed, does not match.
bool GameManager::IsWordInLevel() const {
    const LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    if (layer == nullptr) return false;
    const std::vector<std::shared_ptr<WordData>>& words = layer->GetWordData();
    return std::any_of(words.begin(), words.end(),
                       [this](const std::shared_ptr<WordData>& word) { return !word->completed && word->word == selectedWord; });
}

// The word is put together again from the remaining pairs, since its letters carry no link to
// their tiles: taking the A tile out of C, A, T leaves "CT".
void GameManager::RemoveWord(LexicombObj* lexicomb) {
    std::erase_if(lexicombsSelected, [lexicomb](const auto& selected) { return selected.first.Get() == lexicomb; });
    selectedWord.clear();
    for (const auto& selected : lexicombsSelected) selectedWord += selected.second;
    ShowSelectedWord();
}

// Ends an attempt that matched no open word of the layer. The bonus check comes first because
// DeselectAll clears the word it needs.
void GameManager::SelectedWrongWord() {
    if (IsBonusWord()) {
        TakeBonusWord();
        return;
    }
    PlaySound("word_wrong");
    if (ShowWordSelected* display = ShowWordSelected::Instance()) display->ShowWrongWord();
    DeselectAll(true);
    Timer::Schedule(this, kWrongWordRefreshDelay, [this] { ShowSelectedWord(); });
}

// Accepts a dictionary word that is not in the level's own list and has not been taken before. The
// list covers the whole level, so a word due on a later layer does not pay early as a bonus.
bool GameManager::IsBonusWord() const {
    if (!currentLevelData || !currentLevelData->IsPlayable() || !BonusDictionary::Shipped().Contains(selectedWord)) return false;
    const std::vector<std::shared_ptr<WordData>>& words = currentLevelData->wordsInLevel;
    const bool listed =
        std::any_of(words.begin(), words.end(), [this](const std::shared_ptr<WordData>& word) { return word->word == selectedWord; });
    return !listed && !currentLevelData->IsBonusWordFound(selectedWord);
}

void GameManager::TakeBonusWord() {
    // Copied because DeselectAll empties selectedWord before the word is stored and reported.
    const std::string word = selectedWord;
    PlaySound("word_bonus");
    ShowWordSelected* display = ShowWordSelected::Instance();
    if (display != nullptr) display->ShowBonusWord();
    DeselectAll(false);
    Timer::Schedule(this, kRefreshWordDelay, [this] { ShowSelectedWord(); });
    BonusJar* jar = BonusJar::Exists() ? BonusJar::Instance() : nullptr;
    // Without a jar on screen the word still counts; only the flight is left out, and any coins
    // start from the origin.
    CollectBonusWord(word, jar != nullptr ? jar->JarPosition() : engine::Vector3{});
    if (jar != nullptr) jar->FlyWordIn(display != nullptr ? display->transform->GetPosition() : engine::Vector3{});
}

void GameManager::CollectBonusWord(const std::string& word, engine::Vector3 coinsFrom) {
    // With 9 words in the jar this one makes 10, so the jar goes back to 0 and pays 25 gold. With
    // 4 it makes 5, and only the count is saved.
    const int inJar = dataInGame->bonusJar + 1;
    const bool pays = inJar >= DataInGame::kBonusJarWords;
    {
        // The word, the jar's count and the gold a full jar pays land together.
        engine::Prefs::Batch batch;
        currentLevelData->FoundBonusWord(word);
        // Set before either branch, since both save the record: EarnRewardGold does it through
        // UpdateGold.
        dataInGame->bonusJar = pays ? 0 : inJar;
        if (pays) {
            EarnRewardGold(DataInGame::kBonusJarGold, coinsFrom);
        } else {
            SaveData();
        }
    }
    // Reports the count that includes this word, so the word that fills the jar is sent as 10
    // although the record already holds 0.
    MonitoringActions::EventBonusWord(currentLevelData->ID, word, inJar);
    if (pays) MonitoringActions::EventBonusJarPaid(currentLevelData->ID, DataInGame::kBonusJarGold);
}

// Drops the attempt without the sound, shake or bonus check of a wrong word.
void GameManager::CancelSelectedWord() {
    DeselectAll(false);
    if (LexicombContainerManager* board = LexicombContainerManager::Instance()) board->ClearSelectWord();
    ShowSelectedWord();
}

void GameManager::DeselectAll(bool shakeAnimation) {
    for (const auto& selected : lexicombsSelected) {
        if (selected.first) selected.first->SetSelected(false, shakeAnimation);
    }
    lexicombsSelected.clear();
    selectedWord.clear();
}

// Play stops at once and the result is reported, while the popup waits. The screen is checked only
// when the delay is over, because the player can leave during it.
void GameManager::WinGame() {
    SetPlay(false);
    ReportLevelPassed(dataInGame->lastLevel);
    Timer::Schedule(this, kWinPopupDelay, [this] {
        const ScreenObjManager* screens = ScreenObjManager::Instance();
        // Left the game screen meanwhile: no popup.
        if (screens == nullptr || screens->CurrentScreenId() != GameScreenObj::kId) return;
        // One empty text hides the other header lines and blanks the first.
        ShowHeaderInfor({""});
        ShowPopup(WinPopup::kId);
        AchievementScreenObj::SetAchievement(DailyChallengeMode() ? AchievementsType::WIN_DAILY_GAME : AchievementsType::WIN_GAME, 1);
    });
}

// Level 3 is a milestone without a review request, 10 is both and 12 is neither. From 50 on each
// level asks for a review, but only multiples of 50 are milestones: 51 only asks, 100 does both.
void GameManager::ReportLevelPassed(int lastLevel) {
    MonitoringActions::EventLevelPassed(lastLevel);
    bool milestone = false;
    bool askReview = false;
    if (lastLevel <= 4) {
        milestone = true;
    } else if (lastLevel <= 49) {
        milestone = askReview = lastLevel % 5 == 0;
    } else {
        milestone = lastLevel % 50 == 0;
        askReview = true;
    }
    if (milestone) MonitoringActions::EventLevelPassedX5(lastLevel);
    if (askReview && _reviewController) _reviewController->ShowRateUs();
}

void GameManager::SetBoardOpen(bool open) {
    SetPlay(open);
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->VisibleButtonBooster(open);
}

// A negative value spends. The balance stops at 0 and at kMaxGold instead of failing, so a caller
// that must not overspend asks CanBuy first.
void GameManager::UpdateGold(int value, bool useSound) {
    if (useSound) PlaySound("gold_earn");
    const int before = dataInGame->gold;
    dataInGame->gold = DataInGame::Saturated(before, value, 0, DataInGame::kMaxGold);
    {
        // The coins counted towards "Earn coins" land with the gold that holds them.
        engine::Prefs::Batch batch;
        SaveData();
        // Counts the gold really added: at 5 below the maximum, a reward of 25 adds 5. Spending
        // and a change of 0 count nothing.
        if (dataInGame->gold > before) AchievementScreenObj::SetAchievement(AchievementsType::EARN_COIN, dataInGame->gold - before);
    }
    ShowGold();
}

// Only answers and does not take the gold. A refusal pulses the gold display.
bool GameManager::CanBuy(int value) {
    if (dataInGame->gold >= value) return true;
    StartRoutine(ScaleAnimation(goldContainer, kCanBuyPulseScale));
    return false;
}

// The reward is in the record before the first coin flies, so leaving early does not lose it.
void GameManager::EarnRewardGold(int total, engine::Vector3 position) {
    // Worked out before UpdateGold changes the balance. Near the maximum it is less than total,
    // and the coins must carry just this amount or goldInFlight_ would not return to its earlier
    // value.
    const int credited = DataInGame::Saturated(dataInGame->gold, total, 0, DataInGame::kMaxGold) - dataInGame->gold;
    // Raised before UpdateGold shows the counter. With 100 gold and a reward of 25 the record
    // holds 125 but the counter stays at 100, then goes through 108 and 116 to 125.
    goldInFlight_ += credited;
    UpdateGold(total, false);
    StartRoutine(FlyCoins(this, credited, position));
}

// Spreads over several frames, so it holds the session by reference and checks it after each wait:
// the GameManager may be gone before the last coin starts.
engine::Routine GameManager::FlyCoins(engine::Ref<GameManager> session, int total, engine::Vector3 position) {
    const int third = static_cast<int>(std::floor(static_cast<float>(total) / 3.0f));
    // The last part takes the remainder, so the parts always add up to total: 25 gives 8, 8 and 9.
    for (const int part : {third, third, total - 2 * third}) {
        EffectManager* effects = EffectManager::Instance();
        GoldMoveEffect* coin = effects != nullptr ? effects->RegisterGoldMove() : nullptr;
        if (!session) co_return;
        if (coin != nullptr) {
            coin->GetRect()->SetPosition(position);
            // Removing first leaves a single subscription on a coin that already had one; a second
            // would take its part off goldInFlight_ twice.
            coin->updateGold.Remove(session.Get(), &GameManager::GoldMoveEffectUpdateGold);
            coin->updateGold.Add(session.Get(), &GameManager::GoldMoveEffectUpdateGold);
            coin->Move(session->GoldTarget(), part);
        } else {
            // No coin to fly: the part reaches the counter at once.
            session->GoldMoveEffectUpdateGold(part);
        }
        co_await engine::WaitForSeconds(kCoinInterval);
    }
}

// Scales up, waits for that to finish, then returns to 1. The target is checked again after the
// wait, as it may be destroyed meanwhile.
engine::Routine GameManager::ScaleAnimation(engine::Ref<engine::RectTransform> rect, float scale) {
    if (!rect) co_return;
    UIAnimation::ScaleX(rect.Get(), scale, kScaleTime)->Play();
    UIAnimation::ScaleY(rect.Get(), scale, kScaleTime)->Play();
    co_await engine::WaitForSeconds(kScaleTime);
    if (!rect) co_return;
    UIAnimation::ScaleX(rect.Get(), 1.0f, kScaleTime)->Play();
    UIAnimation::ScaleY(rect.Get(), 1.0f, kScaleTime)->Play();
}

// The gold is already in the record, so this only releases the part to the counter.
void GameManager::GoldMoveEffectUpdateGold(int value) {
    PlaySound("gold_earn");
    goldInFlight_ -= value;
    ShowGold();
}

void GameManager::ShowGold() {
    // Gold can be spent while coins are in the air: a balance of 5 with 25 in flight would show
    // -20, so the counter stops at 0.
    const std::string shown = std::to_string(std::max(dataInGame->gold - goldInFlight_, 0));
    if (goldText) goldText->text = shown;
    for (const GoldCounter& counter : goldCounters) {
        if (counter.text) counter.text->text = shown;
    }
}

engine::Vector3 GameManager::GoldTarget() const {
    // Every screen stays active when it is not shown: the one on top is the current screen.
    const ScreenObjManager* screens = ScreenObjManager::Instance();
    const std::string current = screens != nullptr ? screens->CurrentScreenId() : std::string();
    const auto onCurrentScreen = [&current](const engine::Ref<engine::RectTransform>& point) {
        const ScreenObj* screen = point ? point->gameObject->GetComponentInParent<ScreenObj>() : nullptr;
        return screen != nullptr && screen->Id() == current;
    };
    // The first counter on the current screen wins. If none is there, the coins fly to
    // goldIconPoint, or to the origin when that is missing too.
    for (const GoldCounter& counter : goldCounters) {
        if (onCurrentScreen(counter.iconPoint)) return counter.iconPoint->GetPosition();
    }
    return goldIconPoint ? goldIconPoint->GetPosition() : engine::Vector3{};
}

// Hides the lines first, so texts left from an earlier, longer header do not stay visible. Texts
// beyond the available lines are dropped with a warning.
void GameManager::ShowHeaderInfor(const std::vector<std::string>& infors) {
    for (const engine::Ref<engine::Text>& line : textInfors) {
        if (line) line->gameObject->SetActive(false);
    }
    if (infors.size() > textInfors.size()) {
        engine::Log::Warning("GameManager: the header has " + std::to_string(textInfors.size()) + " lines for " +
                             std::to_string(infors.size()) + " texts");
    }
    for (size_t i = 0; i < infors.size() && i < textInfors.size(); ++i) {
        if (engine::Text* line = textInfors[i].Get()) {
            line->gameObject->SetActive(true);
            line->text = infors[i];
        }
    }
}

void GameManager::VisibleShowObjOnMenu(bool visible) {
    for (const engine::Ref<engine::GameObject>& object : objsNotShowOnMenu) {
        if (object) object->SetActive(visible);
    }
}

void GameManager::AnyButtonClicked() { OnAnyButtonClick.Invoke(); }

void GameManager::OnEventEarnFreeGold() {
    MonitoringActions::EventGoldPanelPressed();
    OnAnyButtonClick.Invoke();
    ShowPopup("getcoins");
}

void GameManager::ShowSelectedWord() const {
    if (ShowWordSelected* display = ShowWordSelected::Instance()) display->ShowWord(selectedWord);
}
