#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/core/LevelData.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"

namespace records_test {

// A headless engine with an empty preference store, a fixed local clock and a resource root of
// its own for word lists.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::mapLevels.clear();
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(resources_.Path().string());
        engine::Clock::Set(kToday);
    }
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot_);
        engine::Clock::UseSystem();
        DataModel::UserDataStorage::mapLevels.clear();
        engine::Prefs::DeleteAll();
    }

    // Writes "<root>/Levels/<name>.txt" and returns its resource name.
    std::string WriteWordList(const std::string& name, const std::string& text) {
        io_test::WriteFile(resources_ / ("Levels/" + name + ".txt"), text);
        return "Levels/" + name;
    }

    // A level with the given id whose word list holds a name line and the words, one a line.
    std::shared_ptr<LevelData> MakeLevel(int id, const std::vector<std::string>& words) {
        std::string text = "Level " + std::to_string(id);
        for (const std::string& word : words) text += "\n" + word;
        auto level = std::make_shared<LevelData>();
        level->ID = id;
        level->wordListAsset = WriteWordList("level_" + std::to_string(id), text);
        return level;
    }

    static std::vector<std::string> Words(const LevelData& level) {
        std::vector<std::string> words;
        for (const auto& record : level.wordsInLevel) words.push_back(record->word);
        return words;
    }
    static std::vector<bool> Completed(const LevelData& level) {
        std::vector<bool> completed;
        for (const auto& record : level.wordsInLevel) completed.push_back(record->completed);
        return completed;
    }

    static constexpr engine::DateTime kToday{2024, 3, 15, 10, 30, 0};

    testing_support::TestHost host;

private:
    io_test::TempDir resources_;
    std::string savedRoot_;
};

}  // namespace records_test
