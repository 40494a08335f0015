#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/WordData.h"

// One level of the catalogue: its words, read from a text resource, and its stored progress under
// "LevelData_{ID}" (the words and the layout of each board layer; "LevelData_Daily_{ID}" while it
// is played as the daily challenge) and "LevelCompleted_{ID}" (the completion mark).
class LevelData {
public:
    // The level's title: the first line of the word list, verbatim.
    std::string levelName;
    // 1-based; it forms the level's preference keys.
    int ID = 0;
    // Resource name of the word list; "LevelPosition/" + name + "_Position" is the level's
    // position resource.
    std::string wordListAsset;
    // Resource name of the position file, kept with the record; the game locates it by name.
    std::string positionAsset;
    // Shared with the session's layers and the board, so a word marked found is seen everywhere.
    std::vector<std::shared_ptr<WordData>> wordsInLevel;
    // Set by Save; completion is always read from the store.
    bool levelCompleted = false;
    // The stored layout variant each board layer plays, layer 0 first; a layer past the end plays
    // variant 0. Stored with the words.
    std::vector<int> layerVariants;
    // The 1-based play position the session last started the level at; 0 before that. The level
    // order decides which level a position plays.
    int playPosition = 0;
    // The bonus words found on the level, in the order found. Stored with the words; a replay
    // keeps them, so a bonus word counts once per level.
    std::vector<std::string> bonusWords;

    // Reads the word list (see WordList) into wordsInLevel unless the list already holds records.
    // A list that cannot be played is logged, gives no words and makes the level unplayable.
    void SetUp();
    // False once SetUp has refused the word list: the level gets no board, and its stored
    // progress is neither read nor written.
    bool IsPlayable() const { return playable_; }
    bool IsLevelCompleted() const;
    // Some record of word is found.
    bool IsWordFound(const std::string& word) const;
    // Takes the stored progress for the words and the layers' layouts (see LevelProgress), new
    // records in list order; what had to be fixed in the stored value (a value that is no text
    // reads as no progress) is logged in one warning. Nothing is written: a value that was fixed is
    // kept aside (GameManager::KeepAside) when the fix is first stored.
    void LoadFoundWord();
    // Marks every not yet completed record spelled exactly word, storing the progress after each.
    void FoundWord(const std::string& word);
    // Stores the words and the layers' layouts.
    void SaveFoundWord() const;
    bool IsBonusWordFound(const std::string& word) const;
    // Adds word to the bonus words and stores it with the words.
    void FoundBonusWord(const std::string& word);
    // The layout variant the board layer plays.
    int LayerVariant(int layer) const;
    // Makes variant the layout of the board layer and stores it with the words.
    void SaveLayerVariant(int layer, int variant);
    // Marks the level won, except during a daily challenge.
    void Save();
    // Resets every word and every layer's layout, and stores the reset; the bonus words stay.
    void ClearData();
    // ClearData, also restarting the count of completed words.
    void ClearDataWhenReplay();
    // The first level a player plays (play position 1): the tutorial's level, reported word by word.
    bool IsFirstLevel() const { return playPosition == 1; }
    // Completed words, recounted on every load; counted up by FoundWord on the first level only.
    int WordsCompleted() const { return wordsCompleted_; }

private:
    std::string ProgressKey() const;
    std::string CompletedKey() const;
    void ResetProgress();

    int wordsCompleted_ = 0;
    bool playable_ = true;
    // A completion mark of an odd kind is logged once per run.
    mutable bool oddMarkLogged_ = false;
    // The progress key whose stored value LoadFoundWord fixed and that is not yet kept aside;
    // empty when none.
    mutable std::string damagedKey_;
};
