// Touch selection on the real game scene: the path a finger draws over the first level's board.
#include <algorithm>

#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;

class BoardTouch : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Boot();
    }
    // The tiles on the path, in order.
    static std::vector<LexicombObj*> Path() {
        std::vector<LexicombObj*> path;
        for (const auto& tile : Board().lexicombSelectedContainer) path.push_back(tile.Get());
        return path;
    }
    // An in-play tile that is not a neighbour of tile, nor tile itself.
    static LexicombObj* FarFrom(const LexicombObj* tile) {
        for (const auto& other : Layer().GetLexicombObjsInGame()) {
            if (other.Get() != tile && !tile->CanConnect(other.Get()) && other->gameObject->ActiveInHierarchy()) return other.Get();
        }
        return nullptr;
    }
};

TEST_F(BoardTouch, SteppingBackRemovesOneTileAtATimeAndJumpsBackDoNothing) {
    const std::vector<LexicombObj*> word = PathOf(AutoPlayer::NextWord(Layer()));
    ASSERT_GE(word.size(), 3u);
    touch.Down(At(word[0]));
    touch.Move(At(word[1]));
    touch.Move(At(word[2]));
    EXPECT_EQ(Path(), (std::vector<LexicombObj*>{word[0], word[1], word[2]}));
    const std::string three = word[0]->GetWord() + word[1]->GetWord() + word[2]->GetWord();
    EXPECT_EQ(Session().selectedWord, three);

    // Onto the first tile of a three-tile path: nothing.
    touch.Move(At(word[0]));
    EXPECT_EQ(Path().size(), 3u);
    // Back onto the previous tile, twice: one tile off each time, and its arrow goes.
    touch.Move(At(word[1]));
    EXPECT_EQ(Path(), (std::vector<LexicombObj*>{word[0], word[1]}));
    EXPECT_EQ(Session().selectedWord, word[0]->GetWord() + word[1]->GetWord());
    EXPECT_FALSE(word[1]->arrowDirectionObj);
    touch.Move(At(word[0]));
    EXPECT_EQ(Path(), std::vector<LexicombObj*>{word[0]});
    EXPECT_EQ(Session().selectedWord, word[0]->GetWord());

    // Lifting ends the attempt: nothing found, nothing selected, the wrong-word sound.
    sounds.clear();
    touch.Up(At(word[0]));
    host.Advance(0.1);
    EXPECT_TRUE(Path().empty());
    EXPECT_EQ(Session().selectedWord, "");
    EXPECT_TRUE(FoundWords().empty());
    EXPECT_EQ(Played("word_wrong"), 1);
}

TEST_F(BoardTouch, ANonNeighbourLeavesThePathAndANeighbourThenExtendsIt) {
    const std::vector<LexicombObj*> word = PathOf(AutoPlayer::NextWord(Layer()));
    ASSERT_GE(word.size(), 3u);
    LexicombObj* far = FarFrom(word[0]);
    ASSERT_NE(far, nullptr);
    touch.Down(At(word[0]));
    touch.Move(At(far));
    EXPECT_EQ(Path(), std::vector<LexicombObj*>{word[0]});
    EXPECT_FALSE(word[0]->arrowDirectionObj);
    touch.Move(At(word[1]));
    EXPECT_EQ(Path(), (std::vector<LexicombObj*>{word[0], word[1]}));
    // The first tile points at the second.
    ASSERT_TRUE(word[0]->arrowDirectionObj);
    EXPECT_TRUE(word[0]->arrowDirectionObj->gameObject->ActiveSelf());
    touch.Up(At(word[1]));
}

// Two tiles at equal distance from the touch: the one that comes first in the layer's list wins.
// The later tile is moved onto the earlier one, so that every distance ties exactly.
TEST_F(BoardTouch, ATieBetweenTwoTilesGoesToTheEarlierOne) {
    const auto& tiles = Layer().GetLexicombObjsInGame();
    ASSERT_GE(tiles.size(), 6u);
    LexicombObj* earlier = tiles[2].Get();
    LexicombObj* later = tiles[5].Get();
    later->gameObject->Parent()->transform->anchoredPosition = earlier->gameObject->Parent()->transform->anchoredPosition;
    host.Step();
    ASSERT_EQ(At(earlier), At(later));
    touch.Down(At(later) + engine::Vector2{0.05f, 0.02f});
    EXPECT_EQ(Path(), std::vector<LexicombObj*>{earlier});
    touch.Up(At(earlier));
}

}  // namespace
