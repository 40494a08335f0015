#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/DataInGame.h"
#include "game/core/LevelData.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombObj.h"
#include "game/core/PackData.h"
#include "game/core/WordData.h"
#include "game/framework/SingletonComponent.h"

namespace Review {
class ReviewController;
}

// The game session: the level catalogue, the live player record, the current level and its
// layers of words, the word being spelled, the gold balance and the board's input gate. Its
// creation hook only loads the player record; it is found through Instance's search.
class GameManager : public SingletonComponent<GameManager> {
public:
    // Levels per pack.
    static constexpr int MAX_LEVEL_IN_PACK = 10;
    // Letters per hint row.
    static constexpr int MAX_WORD_ON_ONE_ROW = 14;
    // Width of one hint slot.
    static constexpr float SIZE_WORD_HINT_TILE = 60.0f;
    // Letters per board layer.
    static constexpr int MAX_WORD_ON_ONE_LEXICOMB_CONTAINER = 25;

    // The selected tiles with their letters, in selection order.
    using SelectedLexicombs = std::vector<std::pair<engine::Ref<LexicombObj>, std::string>>;

    GameManager();

    // Levels won per completion bonus.
    int COMPLETED_STAGES_EARN_GOLD = 10;
    // Board variants the position files store per layer.
    static constexpr int kStoredVariants = 10;
    // Board variants stored per layer: the variants a layer may play.
    int TOTAL_SHUFFLE_GIRD_ONE_LEVEL = kStoredVariants;
    // Gold of the completion bonus.
    int GOLD_REWARD_COMPLETED_WORD = 60;
    // Gold for winning a daily challenge.
    int GOLD_REWARD_DAILY_CHALLENGE = 60;
    // Gold of the free-coins offer.
    int GOLD_REWARD_FREE_COIN = 30;

    // Position i holds the level whose ID is i + 1.
    std::vector<std::shared_ptr<LevelData>> allLevel;
    std::vector<PackData> packsData;
    // The starting record of a new player; it becomes the live record itself.
    std::shared_ptr<DataInGame> dataDefaultFirstPlayGame = std::make_shared<DataInGame>();
    // The live player record, set by LoadData.
    std::shared_ptr<DataInGame> dataInGame;
    // The level being played; null until the first level starts.
    std::shared_ptr<LevelData> currentLevelData;
    // Layout-authoring mode: the stored player record is ignored and levels generate their
    // position files instead of being played.
    bool makeLevelPosition = false;

    // The lines of the game header (scene); ShowHeaderInfor fills them.
    std::vector<engine::Ref<engine::Text>> textInfors;
    // Shows the gold balance (scene).
    engine::Ref<engine::Text> goldText;
    // The gold display, pulsed when a purchase is refused (scene).
    engine::Ref<engine::RectTransform> goldContainer;
    // Where flying coins land (scene).
    engine::Ref<engine::RectTransform> goldIconPoint;
    // A gold counter of another screen's header: its balance and where coins land on it.
    struct GoldCounter {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::RectTransform> iconPoint;
    };
    // The other headers' counters (scene): each shows what goldText shows, and coins fly to the one
    // of the current screen.
    std::vector<GoldCounter> goldCounters;
    // Shown only with the game screen (scene).
    std::vector<engine::Ref<engine::GameObject>> objsNotShowOnMenu;
    // Never empty: it starts with a handler that does nothing.
    engine::Event<> OnAnyButtonClick;
    // The review prompt after won levels (scene); may be absent.
    engine::Ref<Review::ReviewController> _reviewController;
    // The daily-gift amounts (scene); the gift pays nothing while it is empty.
    std::vector<int> rewardDailyGifts;
    // The letters of the selected tiles, in selection order.
    std::string selectedWord;
    SelectedLexicombs lexicombsSelected;
    // Words found since the level started; picks the praise effect.
    int textEffectIndex = 0;
    // The level's words split into layers, layer 0 first.
    std::vector<std::vector<std::shared_ptr<WordData>>> allWordsInLevel;
    // The letters of each layer, same order.
    std::vector<int> totalCharInLayer;

    // A daily challenge's level: its win marks no level won and moves no progress, and its found
    // words are stored apart from the level's own. The player record is stored in every mode.
    bool DailyChallengeMode() const { return dailyChallengeMode_; }
    void SetDailyChallengeMode(bool dailyChallenge) { dailyChallengeMode_ = dailyChallenge; }
    // The input gate: the board takes touches only while it is true.
    bool Play() const { return play_; }
    void SetPlay(bool play) { play_ = play; }

    // Loads the player record only; the session does not register itself here.
    void Awake() override;
    // Pays a gift that an earlier run opened and left unchosen, once every manager of the scene is
    // awake: it counts towards the achievements like a gift paid at once.
    void Start() override;

    // Reads the player record, or installs the starting one, and opens the daily gift on a new day.
    void LoadData();
    void LoadDataDefault();
    void SaveData();
    // True once today's date is later than the gift date, and for a gift date that is no calendar date.
    bool GiftDayHasPassed() const;
    // Seconds from the midnight of a date of the player record to now; none for a date that is no
    // calendar date, or for one later than now beyond a day of clock skew, which is logged, named by
    // what: whatever waits for a day after such a date is due.
    static std::optional<long long> SecondsSinceStoredDate(int year, int month, int day, const std::string& what);
    // Makes the level at list position level (0-based) current and loads its words; a position
    // outside the catalogue changes nothing.
    void SetCurrentLevelData(int level);
    // The level id of a 1-based play position through the remote level order, and the play
    // position of a level id; one-to-one over the catalogue.
    int GetLevelIdFromConfigByIndex(int level) const;
    int GetLevelPositionFromConfigById(int id) const;

    // Starts the level at the 0-based play position level. A position before the first plays the
    // first; one past the catalogue wraps round to its start, so a player who has won every level
    // replays them in order while the progress goes on counting; in layout-authoring mode it ends
    // the run through the catalogue instead.
    void SetUpGame(int level, bool dailyChallenge);
    // The 1-based play position of the level being played, as started (before the wrap).
    int PlayPosition() const { return playPosition_; }
    // The 1-based play position the play button starts: the furthest reached.
    int LastLevelPlayPosition() const;
    // "Level 23": how the header and the play button name a play position.
    static std::string LevelTitle(int playPosition);
    // The play button: the furthest level reached.
    void PlayGameLastLevel();
    // A level of the level list; level is a 1-based play position.
    void PlayGameSelectedLevel(int level);
    void PlayDailyChallenge();
    // Splits the current level's words, in list order, into layers of at most
    // MAX_WORD_ON_ONE_LEXICOMB_CONTAINER letters.
    void LoadLayerLevelData();

    // Adds a tile to the spelled word and takes the word as soon as it is an unfound word of the
    // current layer. useBooster: the tile comes from the full-board reveal.
    void ShowWord(LexicombObj* lexicomb, bool useBooster);
    // The spelled word is an unfound word of the current layer.
    bool IsWordInLevel() const;
    // Takes a tile back out of the spelled word.
    void RemoveWord(LexicombObj* lexicomb);
    // Ends a spelling attempt that made no word of the level: a bonus word goes to the bonus jar,
    // anything else is refused.
    void SelectedWrongWord();
    // The spelled word is a bonus word: in the bonus dictionary, no word of the level and not yet
    // found as a bonus word on it.
    bool IsBonusWord() const;
    // Ends the attempt in progress without a verdict (the board is about to change under it): no
    // sound, no shake; the tiles, the layers manager's path and the word display are cleared.
    void CancelSelectedWord();
    // The level is won: the board closes and, 1.2 s later on the game screen, the win popup opens.
    void WinGame();

    // Opens or closes the board: Play, and the booster bar's buttons (BoosterManager::
    // VisibleButtonBooster) when the scene has a booster bar.
    void SetBoardOpen(bool open);

    // Adds value (negative to spend) to the balance, held to 0 … DataInGame::kMaxGold, shows it
    // and stores the record.
    void UpdateGold(int value, bool useSound);
    // The balance covers value; when it does not, the gold display pulses.
    bool CanBuy(int value);
    // Grants total gold: the balance is credited and stored at once, in the same write as
    // whatever the caller has already marked in the record (a bonus as paid, a gift as taken).
    // Three coins then fly from the world position to the gold display, which counts them in as
    // they land; they only show what is stored. Every reward pays through here.
    void EarnRewardGold(int total, engine::Vector3 position);
    // A pulse: x and y scale to scale over kScaleTime, a kScaleTime wait, back to 1.
    static engine::Routine ScaleAnimation(engine::Ref<engine::RectTransform> rect, float scale);
    // The landing of a flying coin: its sound, and the gold display counts its gold in.
    void GoldMoveEffectUpdateGold(int value);
    // Coins of a reward are still flying to the gold display.
    bool GoldInFlight() const { return goldInFlight_ > 0; }
    // Hides every header line, then shows one per entry with its text.
    void ShowHeaderInfor(const std::vector<std::string>& infors);
    void VisibleShowObjOnMenu(bool visible);
    void AnyButtonClicked();
    // The free-gold button.
    void OnEventEarnFreeGold();

    const std::vector<std::shared_ptr<LevelData>>& GetAllLevel() const { return allLevel; }
    const std::vector<PackData>& GetPacksData() const { return packsData; }
    const std::shared_ptr<DataInGame>& GetDataInGame() const { return dataInGame; }
    const std::shared_ptr<LevelData>& GetCurrentLevelData() const { return currentLevelData; }
    const std::vector<std::vector<std::shared_ptr<WordData>>>& GetAllWordsInLevel() const { return allWordsInLevel; }
    engine::RectTransform* GetGoldIconPoint() const { return goldIconPoint.Get(); }
    // Where coins land: the counter of the current screen among goldCounters, else goldIconPoint.
    engine::Vector3 GoldTarget() const;
    bool GetMakeLevelPosition() const { return makeLevelPosition; }

    // Delay of the found-word step after the last letter: by a finger, by the full-board reveal.
    static constexpr float kFoundWordDelay = 0.02f;
    static constexpr float kFoundWordDelayBooster = 0.1f;
    // After the found-word step: the word display refreshes, then the board reopens.
    static constexpr float kRefreshWordDelay = 0.3f;
    static constexpr float kReopenBoardDelay = 0.4f;
    // The free re-layout after a word spelled from letters of several placed words.
    static constexpr float kRelayoutDelay = 1.0f;
    // The word display's refresh after a failed attempt.
    static constexpr float kWrongWordRefreshDelay = 0.02f;
    // From the win to the win popup.
    static constexpr float kWinPopupDelay = 1.2f;
    // Each half of the gold display's pulse, and its scale.
    static constexpr float kScaleTime = 0.3f;
    static constexpr float kCanBuyPulseScale = 1.2f;
    // Between two flying coins.
    static constexpr float kCoinInterval = 0.04f;

    // Copies the stored value of key, of whichever kind, to the first of key + ".damaged-1",
    // ".damaged-2", ... that the store does not hold, and returns that key.
    static std::string KeepAside(const std::string& key);
    // The key holds an integer.
    static bool StoredAsInteger(const std::string& key);
    // What the key holds when it is neither a text nor missing: "the integer N" or "a value of an
    // unknown kind"; empty otherwise.
    static std::string HeldInsteadOfText(const std::string& key);

private:
    static constexpr const char* kPlayerRecordKey = "Data";

    void OpenDailyGift();
    // Makes the stored player record the live one, logging each member replaced on reading; false
    // when it is unreadable, after keeping it aside (KeepAside) and logging both keys.
    bool ReadStoredRecord();
    // The play position after the furthest won level in the level order; 1 when none is won.
    int LastLevelFromCompletionMarks() const;
    // The balance less the gold still flying to the display, on every counter.
    void ShowGold();
    // The level-passed reports of a win with the player's lastLevel, and the review prompt after
    // certain levels.
    void ReportLevelPassed(int lastLevel);
    // The found-word step, delay seconds after the word was completed, over the word's tiles.
    void FoundWordStep(bool useBooster, const SelectedLexicombs& selected);
    // Gives the selected tiles, in order, the hint slots of the found word's own tiles on the
    // current layer.
    void RetargetSelectedTiles();
    // Deselects every selected tile, with the shake or without, and empties the spelled word.
    void DeselectAll(bool shakeAnimation);
    void ShowSelectedWord() const;
    // The release of a bonus word: its tint and chime, the tiles back at rest, the word to the jar.
    void TakeBonusWord();
    // Stores word as a bonus word of the level and puts it in the jar, all in one write; a jar that
    // fills with it pays DataInGame::kBonusJarGold in that write, its coins flying from coinsFrom.
    void CollectBonusWord(const std::string& word, engine::Vector3 coinsFrom);
    // Three coins carrying total between them, kCoinInterval apart.
    static engine::Routine FlyCoins(engine::Ref<GameManager> session, int total, engine::Vector3 position);

    bool dailyChallengeMode_ = false;
    bool play_ = false;
    int playPosition_ = 0;
    // Gold credited whose coins have not landed yet.
    int goldInFlight_ = 0;
};
