#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/DataInGame.h"
#include "game/core/LevelData.h"
#include "game/core/PackData.h"
#include "game/framework/SingletonComponent.h"

// The game session: the level catalogue, the live player record, the current level and the gold
// balance. Its creation hook only loads the player record; it is found through Instance's search.
class GameManager : public SingletonComponent<GameManager> {
public:
    // Levels per pack.
    static constexpr int MAX_LEVEL_IN_PACK = 10;
    // Letters per board layer.
    static constexpr int MAX_WORD_ON_ONE_LEXICOMB_CONTAINER = 25;

    GameManager();

    // Levels won per completion bonus.
    int COMPLETED_STAGES_EARN_GOLD = 10;
    // Board variants stored per layer; the shuffle draws among them.
    int TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 10;

    // Position i holds the level whose ID is i + 1.
    std::vector<std::shared_ptr<LevelData>> allLevel;
    std::vector<PackData> packsData;
    // The starting record of a new player; it becomes the live record itself.
    std::shared_ptr<DataInGame> dataDefaultFirstPlayGame = std::make_shared<DataInGame>();
    // The live player record, set by LoadData.
    std::shared_ptr<DataInGame> dataInGame;
    // The level being played; null until the first level starts.
    std::shared_ptr<LevelData> currentLevelData;
    // Layout-authoring mode: the stored player record is ignored.
    bool makeLevelPosition = false;
    // Never empty: it starts with a handler that does nothing.
    engine::Event<> OnAnyButtonClick;

    // While true the player record ("Data") and the completion marks are not written.
    bool DailyChallengeMode() const { return dailyChallengeMode_; }
    void SetDailyChallengeMode(bool dailyChallenge) { dailyChallengeMode_ = dailyChallenge; }

    // Loads the player record only; the session does not register itself here.
    void Awake() override;

    // Reads the player record, or installs the starting one, and opens the daily gift on a new day.
    void LoadData();
    void LoadDataDefault();
    void SaveData();
    // Makes the level at list position level (0-based) current and loads its words; a position
    // outside the catalogue changes nothing.
    void SetCurrentLevelData(int level);
    // The level id of a 1-based play position through the remote level order (and back).
    int GetLevelIdFromConfigByIndex(int level) const;
    // Adds value (negative to spend) to the balance and stores the record.
    void UpdateGold(int value, bool useSound);
    void AnyButtonClicked();

    const std::vector<std::shared_ptr<LevelData>>& GetAllLevel() const { return allLevel; }
    const std::vector<PackData>& GetPacksData() const { return packsData; }
    const std::shared_ptr<DataInGame>& GetDataInGame() const { return dataInGame; }
    const std::shared_ptr<LevelData>& GetCurrentLevelData() const { return currentLevelData; }

private:
    static constexpr const char* kPlayerRecordKey = "Data";

    void OpenDailyGift();

    bool dailyChallengeMode_ = false;
};
