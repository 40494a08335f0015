// Resumed levels and words spelled across placed words, on the real game scene.
#include <functional>
#include <set>

#include "game/core/LevelCatalogue.h"
#include "game/core/WordLayers.h"
#include "game/hints/WordHintTileManager.h"
#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;

// A path of in-play tiles spelling one of the layer's unfound words with letters of at least two
// placed words, or empty.
std::vector<LexicombObj*> CrossWordPath(const LexicombContainer& layer, std::string& spelled) {
    std::vector<LexicombObj*> path;
    std::function<bool(LexicombObj*, const std::string&, size_t)> extend = [&](LexicombObj* tile, const std::string& word, size_t at) {
        path.push_back(tile);
        if (at + 1 == word.size()) {
            const std::set<int> keys = [&] {
                std::set<int> k;
                for (const LexicombObj* t : path) k.insert(t->GetKeyWord());
                return k;
            }();
            if (keys.size() > 1) return true;
        } else {
            for (const auto& next : tile->GetLexicombsConnectAround()) {
                LexicombObj* n = next.Get();
                if (n->gameObject->ActiveInHierarchy() && !n->isCompleted && n->GetWord()[0] == word[at + 1] &&
                    std::find(path.begin(), path.end(), n) == path.end() && extend(n, word, at + 1)) {
                    return true;
                }
            }
        }
        path.pop_back();
        return false;
    };
    for (const auto& word : layer.GetWordData()) {
        if (word->completed) continue;
        for (const auto& start : layer.GetLexicombObjsInGame()) {
            if (start->gameObject->ActiveInHierarchy() && !start->isCompleted && start->GetWord()[0] == word->word[0] &&
                extend(start.Get(), word->word, 0)) {
                spelled = word->word;
                return path;
            }
        }
    }
    return {};
}

TEST_F(BoardScene, AResumedLevelWithLayerZeroFoundStartsOnTheNextLayer) {
    // The first level's words of layer 0 are stored as found before the game starts.
    std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue.has_value());
    LevelData& first = *catalogue->allLevel.front();
    first.SetUp();
    first.LoadFoundWord();
    const WordLayers split = WordLayers::Split(first.wordsInLevel);
    ASSERT_GE(split.allWordsInLevel.size(), 2u) << "the first level has a second layer";
    for (const auto& word : split.allWordsInLevel[0]) first.FoundWord(word->word);

    Boot();
    EXPECT_EQ(Board().GetLexicombContainersInLevel().size(), split.allWordsInLevel.size() - 1);
    std::vector<std::string> expected, shown;
    for (const auto& word : split.allWordsInLevel[1]) expected.push_back(word->word);
    for (const auto& word : Layer().GetWordData()) shown.push_back(word->word);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Board().currentLexicombContainerIndex, 0);

    // Play goes on from there to the win.
    AutoPlayer bot(host.GetEngine());
    const AutoPlayer::Result result = bot.Play(1);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(engine::Prefs::GetInt("LevelCompleted_1", 0), 1);
}

TEST_F(BoardScene, AWordSpelledAcrossPlacedWordsFillsItsOwnSlotsAndTheLayerIsLaidOutAgain) {
    Boot();
    AutoPlayer bot(host.GetEngine());
    std::string word;
    std::vector<LexicombObj*> path = CrossWordPath(Layer(), word);
    // Level by level until a board offers such a path.
    for (int level = 0; path.empty() && level < 40; ++level) {
        ASSERT_TRUE(bot.Play(1).ok);
        ASSERT_TRUE(WaitForBoard());
        path = CrossWordPath(Layer(), word);
    }
    ASSERT_FALSE(path.empty()) << "no board offered a word across placed words";

    const auto& containers = WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame;
    const auto container = std::find_if(containers.begin(), containers.end(), [&](const auto& c) { return c->GetWordFull() == word; });
    ASSERT_NE(container, containers.end());
    LexicombContainer& layer = Layer();
    const float shuffledBefore = layer.DurationLoadShuffleSuccess;
    DragAlong(path);
    EXPECT_TRUE(AutoPlayer::WordFound(layer, word));
    for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i]->Target.Get(), (*container)->GetWordHintTile(static_cast<int>(i))) << i;

    // The free re-layout comes a second later; before it, nothing is re-laid.
    host.Advance(0.9);
    EXPECT_EQ(layer.DurationLoadShuffleSuccess, shuffledBefore);
    host.Advance(0.2);
    EXPECT_GT(layer.DurationLoadShuffleSuccess, 0.0f);
    ASSERT_TRUE(WaitForBoard());
    // Every remaining word can still be spelled along its own tiles.
    for (const auto& remaining : Layer().GetWordData()) {
        if (!remaining->completed) {
            EXPECT_EQ(PathOf(remaining->word).size(), remaining->word.size()) << remaining->word;
        }
    }
}

// The bot is a player, not a tolerance: a drag the open board refuses ends its run.
TEST_F(BoardScene, TheBotStopsAtTheFirstDragTheBoardRefuses) {
    Boot();
    // A letter left in the spelled word makes the next drag spell something else.
    Session().selectedWord = "Q";
    AutoPlayer bot(host.GetEngine());
    const AutoPlayer::Result result = bot.Play(1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.levelsWon, 0);
    EXPECT_NE(result.message.find("refused"), std::string::npos) << result.message;
}

}  // namespace
