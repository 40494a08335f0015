#include "game/core/GameManager.h"

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/framework/PopupManager.h"
#include "game/services/UserDataStorage.h"

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

// True once today's date is later than the gift date, and for a gift date that is no calendar date.
bool GiftDayHasPassed(const DataInGame& record) {
    if (!engine::DateTime::IsValidDate(record.yearGift, record.monthGift, record.dayGift)) return true;
    const engine::DateTime giftDay{record.yearGift, record.monthGift, record.dayGift, 0, 0, 0};
    return engine::Clock::Now().ToSeconds() - giftDay.ToSeconds() >= kSecondsPerDay;
}

}  // namespace

GameManager::GameManager() { OnAnyButtonClick.Add([] {}); }

void GameManager::Awake() { LoadData(); }

void GameManager::LoadData() {
    const std::string stored = makeLevelPosition ? std::string() : engine::Prefs::GetString(kPlayerRecordKey);
    std::optional<DataInGame> record;
    if (!stored.empty()) {
        record = engine::JsonRecord::Parse<DataInGame>(stored);
        if (!record) {
            engine::Log::Warning(std::string("GameManager: stored '") + kPlayerRecordKey +
                                 "' is unreadable; starting with a new player record");
        }
    }
    if (!record) {
        LoadDataDefault();
        UpdateGold(0, false);
        if (!makeLevelPosition) OpenDailyGift();
        return;
    }
    dataInGame = std::make_shared<DataInGame>(*record);
    // One subtraction, not a remainder.
    if (dataInGame->ProgressEarnReward - COMPLETED_STAGES_EARN_GOLD > 0) {
        dataInGame->ProgressEarnReward -= COMPLETED_STAGES_EARN_GOLD;
    }
    UpdateGold(0, false);
    if (GiftDayHasPassed(*dataInGame)) OpenDailyGift();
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
    if (!dailyChallengeMode_) engine::Prefs::SetString(kPlayerRecordKey, engine::JsonRecord::ToString(*dataInGame));
}

void GameManager::SetCurrentLevelData(int level) {
    if (level < 0 || level >= static_cast<int>(allLevel.size())) return;
    currentLevelData = allLevel[static_cast<size_t>(level)];
    currentLevelData->SetUp();
    // A replay of a won level starts with no word found and no letter revealed.
    if (currentLevelData->IsLevelCompleted()) {
        currentLevelData->ClearDataWhenReplay();
    } else {
        currentLevelData->LoadFoundWord();
    }
}

int GameManager::GetLevelIdFromConfigByIndex(int level) const {
    const std::map<int, int>& order = DataModel::UserDataStorage::mapLevels;
    const auto found = order.find(level);
    return found != order.end() ? found->second : level;
}

void GameManager::UpdateGold(int value, [[maybe_unused]] bool useSound) {
    dataInGame->gold += value;
    SaveData();
}

void GameManager::AnyButtonClicked() { OnAnyButtonClick.Invoke(); }

void GameManager::OpenDailyGift() {
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show("gift");
}
