#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/core/DataInGame.h"
#include "game/core/LevelData.h"
#include "game/core/LexicombContainer.h"
#include "game/core/WordData.h"
#include "game/hints/WordHintLayer.h"
#include "unit/game/core/SessionTestScene.h"

namespace hints_test {

inline constexpr int kHintCost = 25;
inline constexpr int kFullWordCost = 40;
inline constexpr int kShuffleCost = 15;

// The session tests' game scene with the full booster bar (the three boosters with their prices,
// the settings and coin buttons), the "hint_used" sound and a hint slot template whose letter has
// a picture of its own. Levels are given as word layers and played on the real board.
class HintsTest : public session_test::SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a level of these layers (each must come out of the session's split as one layer), with
    // the words of foundWords found already (a resumed level), plays it and steps until the board
    // opens. Each layer's words are laid along a snake up and down the template's columns.
    void StartLevel(const std::vector<std::vector<std::string>>& layerWords, const std::vector<std::string>& foundWords = {});
    LexicombContainer& Layer(int layer) const { return *layers[static_cast<size_t>(layer)]; }
    // The word record of word index of layer, shared with the level record.
    WordData& Word(int layer, int index) const { return *Layer(layer).GetWordData()[static_cast<size_t>(index)]; }
    std::vector<int> HintShows(int layer) const;
    // Which slots of word index of layer show their letter.
    std::vector<bool> ShownSlots(int layer, int index) const;
    int& HintPosition() { return session->GetDataInGame()->wordHintTileShowPosition; }
    DataInGame& Record() { return *session->GetDataInGame(); }
    // The stored key of the level's found words and revealed letters.
    std::string LevelKey() const { return "LevelData_" + std::to_string(level->ID); }

    engine::Button* coinButton = nullptr;
    std::shared_ptr<LevelData> level;
    std::shared_ptr<engine::Sprite> templateLetter;
    // The board layers of the level, layer 0 first, and their hint layers.
    std::vector<engine::Ref<LexicombContainer>> layers;
    std::vector<std::shared_ptr<WordHintLayer>> hintLayers;
};

}  // namespace hints_test
