/*
 * Turns a level's word list and its stored progress into the records played on, and writes each
 * change back to Prefs. SetUp has to run before LoadFoundWord, which checks the stored progress
 * against the words SetUp loaded. Found words, hints, layer variants and bonus words share one
 * JSON text, rewritten whole by SaveFoundWord, while the mark of a won level is an integer under
 * its own key. The progress key depends on the session's daily challenge mode at the moment of the
 * call, so that mode must be set before progress is loaded or saved.
 */
#include "game/core/LevelData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/LevelProgress.h"
#include "game/core/WordList.h"
#include "game/screens/SpriteManager.h"
#include "game/services/MonitoringActions.h"

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// Every letter counts as pictured where the scene has no letter pictures (tools, tests).
bool HasLetterPicture(const std::string& letter) {
    const SpriteManager* sprites = SpriteManager::Exists() ? SpriteManager::Instance() : nullptr;
    return sprites == nullptr || sprites->HasWordsImage(letter);
}

}  // namespace

// Does nothing once words are loaded or the list has proved faulty. A missing resource leaves
// playable_ set, so a later call tries again, while a fault in the list rules the level out for
// good.
void LevelData::SetUp() {
    if (!wordsInLevel.empty() || !playable_) return;
    const std::optional<std::string> text = engine::Resources::LoadText(wordListAsset);
    if (!text) {
        engine::Log::Warning("LevelData: word list '" + wordListAsset + "' not found");
        return;
    }
    WordList list = WordList::Read(*text, HasLetterPicture);
    if (!list.fault.empty()) {
        playable_ = false;
        engine::Log::Error("LevelData: level " + std::to_string(ID) + " cannot be played: word list '" + wordListAsset +
                           "': " + list.fault);
        return;
    }
    levelName = std::move(list.levelName);
    for (std::string& word : list.words) wordsInLevel.push_back(std::make_shared<WordData>(WordData{std::move(word), 0, false}));
}

// A mark of any kind or value means the level was won; one that is no integer is logged once.
bool LevelData::IsLevelCompleted() const {
    const std::string key = CompletedKey();
    const engine::Prefs::Kind kind = engine::Prefs::KindOf(key);
    if (kind != engine::Prefs::Kind::Int && kind != engine::Prefs::Kind::Missing && !oddMarkLogged_) {
        oddMarkLogged_ = true;
        engine::Log::Warning("LevelData: '" + key + "' is stored as " + (kind == engine::Prefs::Kind::Text ? "text" : "a value of an unknown kind") +
                             ", not an integer; the level counts as won");
    }
    return kind != engine::Prefs::Kind::Missing;
}

void LevelData::LoadFoundWord() {
    // What is stored for a level that cannot be played stays as it is.
    if (!playable_) return;
    std::vector<std::string> words;
    words.reserve(wordsInLevel.size());
    for (const std::shared_ptr<WordData>& record : wordsInLevel) words.push_back(record->word);
    const std::string key = ProgressKey();
    const GameManager* session = GameManager::Instance();
    // Without a session the stored count of variants per layer stands in, so progress can still be
    // read.
    const int variants = session != nullptr ? session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL : GameManager::kStoredVariants;
    LevelProgress progress = LevelProgress::Read(engine::Prefs::GetString(key), words, variants);
    // Counting a value of another kind as a fix makes the next save keep it aside before
    // overwriting it.
    if (const std::string held = GameManager::HeldInsteadOfText(key); !held.empty()) {
        progress.fixes.push_back(held + ", not a record, read as no progress");
    }
    // Loading only remembers the key; the copy is made by the first save that would overwrite the
    // value.
    damagedKey_ = progress.fixes.empty() ? "" : key;
    if (!progress.fixes.empty()) {
        engine::Log::Warning("LevelData: stored '" + key + "' fixed against the level's words: " + Joined(progress.fixes));
    }
    // The records are replaced by new objects, so pointers taken from wordsInLevel before this
    // call no longer show the level's progress.
    wordsInLevel.clear();
    for (WordData& record : progress.records) wordsInLevel.push_back(std::make_shared<WordData>(std::move(record)));
    layerVariants = std::move(progress.layerVariants);
    bonusWords = std::move(progress.bonusWords);
    wordsCompleted_ = static_cast<int>(
        std::count_if(wordsInLevel.begin(), wordsInLevel.end(), [](const std::shared_ptr<WordData>& w) { return w->completed; }));
}

bool LevelData::IsWordFound(const std::string& word) const {
    return std::any_of(wordsInLevel.begin(), wordsInLevel.end(),
                       [&word](const std::shared_ptr<WordData>& record) { return record->completed && record->word == word; });
}

// A word already completed is skipped, so finding it again neither reports nor saves.
void LevelData::FoundWord(const std::string& word) {
    for (const std::shared_ptr<WordData>& record : wordsInLevel) {
        if (record->completed || record->word != word) continue;
        record->completed = true;
        if (IsFirstLevel()) MonitoringActions::EventLevel1WordComplete(++wordsCompleted_);
        SaveFoundWord();
    }
}

void LevelData::SaveFoundWord() const {
    if (!playable_) return;
    LevelProgress progress;
    progress.records.reserve(wordsInLevel.size());
    for (const std::shared_ptr<WordData>& record : wordsInLevel) progress.records.push_back(*record);
    progress.layerVariants = layerVariants;
    progress.bonusWords = bonusWords;
    const std::string key = ProgressKey();
    // The copy must come before SetString, or it would hold the new progress. Comparing keys
    // leaves the mark standing when the save goes to the other mode's key, and clearing it limits
    // this to one copy per load.
    if (key == damagedKey_) {
        engine::Log::Warning("LevelData: '" + key + "' as stored is kept as '" + GameManager::KeepAside(key) + "'");
        damagedKey_.clear();
    }
    engine::Prefs::SetString(key, progress.ToJson());
}

bool LevelData::IsBonusWordFound(const std::string& word) const {
    return std::find(bonusWords.begin(), bonusWords.end(), word) != bonusWords.end();
}

void LevelData::FoundBonusWord(const std::string& word) {
    if (IsBonusWordFound(word)) return;
    bonusWords.push_back(word);
    SaveFoundWord();
}

int LevelData::LayerVariant(int layer) const {
    // A layer with nothing stored plays variant 0.
    if (layer < 0 || layer >= static_cast<int>(layerVariants.size())) return 0;
    return layerVariants[static_cast<size_t>(layer)];
}

void LevelData::SaveLayerVariant(int layer, int variant) {
    if (layer < 0) return;
    // Skipped layers are filled with 0, the value LayerVariant gives for them anyway: with one
    // entry stored, saving layer 3 grows the list to four, and layers 1 and 2 get 0.
    if (layer >= static_cast<int>(layerVariants.size())) layerVariants.resize(static_cast<size_t>(layer) + 1, 0);
    layerVariants[static_cast<size_t>(layer)] = variant;
    SaveFoundWord();
}

void LevelData::Save() {
    const GameManager* session = GameManager::Instance();
    if (session != nullptr && session->DailyChallengeMode()) return;
    levelCompleted = true;
    engine::Prefs::SetInt(CompletedKey(), 1);
}

void LevelData::ClearData() {
    ResetProgress();
    SaveFoundWord();
}

void LevelData::ClearDataWhenReplay() {
    ResetProgress();
    // Restarts the count behind the first level's reports, so the next word found there reports 1.
    wordsCompleted_ = 0;
    SaveFoundWord();
}

std::string LevelData::ProgressKey() const {
    const GameManager* session = GameManager::Instance();
    const bool daily = session != nullptr && session->DailyChallengeMode();
    // Level 7 uses "LevelData_7" in normal play and "LevelData_Daily_7" in a daily challenge, so
    // neither overwrites the other.
    return (daily ? "LevelData_Daily_" : "LevelData_") + std::to_string(ID);
}

std::string LevelData::CompletedKey() const { return "LevelCompleted_" + std::to_string(ID); }

// Resets the records in place, so whoever shares them sees the change. Bonus words stay, and
// FoundBonusWord goes on ignoring those already found.
void LevelData::ResetProgress() {
    for (const std::shared_ptr<WordData>& record : wordsInLevel) {
        record->hintShow = 0;
        record->completed = false;
    }
    layerVariants.clear();
}
