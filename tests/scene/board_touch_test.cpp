// Touch selection on the real game scene: the path a finger draws over the first level's board.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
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
    // A tile and a direction from its centre in which it stays the nearest tile in play, over the
    // board's tray, for at least reach world units: where presses off a tile land on empty board.
    struct Ray {
        LexicombObj* tile;
        engine::Vector2 direction;
        engine::Vector2 At(float distance) const { return BoardScene::At(tile) + direction * distance; }
    };
    static std::optional<Ray> EmptyBoardBeside(float reach) {
        constexpr int kDirections = 12;
        for (const auto& tile : Layer().GetLexicombObjsInGame()) {
            for (int i = 0; i < kDirections; ++i) {
                const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
                const Ray ray{tile.Get(), {std::cos(angle), std::sin(angle)}};
                bool clear = true;
                for (float d = 0.0f; clear && d <= reach; d += 0.01f) {
                    clear = Board().transform->ContainsWorldPoint(ray.At(d)) && NearestInPlay(ray.At(d)) == ray.tile;
                }
                if (clear) return ray;
            }
        }
        return std::nullopt;
    }
    static LexicombObj* NearestInPlay(engine::Vector2 point) {
        LexicombObj* nearest = nullptr;
        for (const auto& tile : Layer().GetLexicombObjsInGame()) {
            if (tile->isCompleted) continue;
            const float distance = engine::Vector2::Distance(At(tile.Get()), point);
            if (nearest == nullptr || distance < engine::Vector2::Distance(At(nearest), point)) nearest = tile.Get();
        }
        return nearest;
    }
    // World units of a length in pixels of the 1080 x 1920 reference screen (canvas units).
    static float ReferencePixels(float pixels) {
        return pixels / engine::Canvas::CanvasUnitsPerPixel() / engine::Camera::Main().PixelsPerWorldUnit();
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
    // A word of four letters or more, so that its first three tiles spell no word yet.
    std::string longer;
    for (const auto& data : Layer().GetWordData()) {
        if (longer.empty() && data->word.size() >= 4) longer = data->word;
    }
    ASSERT_FALSE(longer.empty());
    const std::vector<LexicombObj*> word = PathOf(longer);
    ASSERT_GE(word.size(), 4u);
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

// A press selects a tile only within its drawn radius; off the tiles it does nothing, and its
// release is no attempt.
TEST_F(BoardTouch, APressSelectsATileOnlyWithinItsRadius) {
    const float far = ReferencePixels(215.0f);
    const std::optional<Ray> ray = EmptyBoardBeside(far);
    ASSERT_TRUE(ray) << "no empty board beside a tile";
    const float radius = ray->tile->TouchRadius();
    EXPECT_NEAR(radius, 0.5f * ray->tile->GetRectT()->GetRect().width * ray->tile->GetRectT()->GetLossyScale().x, 1e-4f) << "the tile as drawn";
    ASSERT_GT(far, 1.05f * radius);
    struct Case {
        const char* name;
        float distance;
        bool selects;
    };
    const Case cases[] = {
        {"on the centre", 0.0f, true},
        {"half a radius off", 0.5f * radius, true},
        {"just inside", 0.95f * radius, true},
        {"just outside", 1.05f * radius, false},
        {"215 px off", far, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.clear();
        touch.Down(ray->At(c.distance));
        EXPECT_EQ(Path(), c.selects ? std::vector<LexicombObj*>{ray->tile} : std::vector<LexicombObj*>{});
        EXPECT_EQ(Board().lexicombSelected.Get(), c.selects ? ray->tile : nullptr);
        EXPECT_EQ(Session().selectedWord, c.selects ? ray->tile->GetWord() : "");
        touch.Up(ray->At(c.distance));
        host.Advance(0.1);
        EXPECT_TRUE(Path().empty());
        EXPECT_EQ(Played("word_wrong"), c.selects ? 1 : 0) << "only a press that reached a tile is a failed attempt";
    }
}

// A drag that starts on empty board starts the word on the first tile it reaches.
TEST_F(BoardTouch, ADragFromEmptyBoardStartsTheWordOnTheFirstTileItReaches) {
    const float far = ReferencePixels(215.0f);
    const std::optional<Ray> ray = EmptyBoardBeside(far);
    ASSERT_TRUE(ray) << "no empty board beside a tile";
    LexicombObj* next = nullptr;
    for (const auto& neighbour : ray->tile->GetLexicombsConnectAround()) {
        if (neighbour && neighbour->gameObject->ActiveInHierarchy() && !neighbour->isCompleted) next = neighbour.Get();
    }
    ASSERT_NE(next, nullptr);

    touch.Down(ray->At(far));
    EXPECT_TRUE(Path().empty());
    const float radius = ray->tile->TouchRadius();
    touch.Move(ray->At(1.05f * radius));
    EXPECT_TRUE(Path().empty()) << "still off the tile";
    touch.Move(ray->At(0.9f * radius));
    EXPECT_EQ(Path(), std::vector<LexicombObj*>{ray->tile});
    touch.Move(At(next));
    EXPECT_EQ(Path(), (std::vector<LexicombObj*>{ray->tile, next}));
    touch.Up(At(next));
}

}  // namespace
