/*
 * Examines a single board tile through its life: set up with a letter, selected and lowered,
 * pointed at a neighbour with an arrow, and finally sent to its hint slot. Setup comes first in
 * most tests, because it finds the letter's pictures, and without them a selection has no effect.
 * Movements and the exit run on host time, so tests advance the clock and look at the tile in
 * between. The arrow choice is a plain function of a direction and is tested without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "game/core/LexicombObj.h"
#include "game/hints/WordHintTile.h"
#include "unit/game/core/BoardTestScene.h"

namespace {

using board_test::BoardTest;

// A direction and the index of the arrow that must show for it, counted as in the tile's set of
// six arrows.
struct ArrowCase {
    engine::Vector3 direction;
    int arrow;
};

// The x value is rounded to two decimals before it is compared, so -0.004 becomes zero and counts
// as straight while -0.01 already means left. Right begins only at 0.10, so the two sides have
// different limits. A y above 0 then picks the upward arrow of that side, anything else the
// downward one.
TEST(LexicombObjArrowTest, DirectionPicksTheArrowByRoundedXAndTheSignOfY) {
    const std::vector<ArrowCase> cases = {
        {{0.0f, -1.0f, 0.0f}, 0},       // straight down
        {{0.0f, 1.0f, 0.0f}, 1},        // straight up
        {{0.866f, 0.5f, 0.0f}, 5},      // up-right
        {{0.866f, -0.5f, 0.0f}, 2},     // down-right
        {{-0.866f, -0.5f, 0.0f}, 3},    // down-left
        {{-0.866f, 0.5f, 0.0f}, 4},     // up-left
        {{0.05f, 1.0f, 0.0f}, 1},       // up to 0.09 counts as straight
        {{0.09f, -1.0f, 0.0f}, 0},
        {{0.1f, -1.0f, 0.0f}, 2},       // 0.10 is right
        {{-0.01f, 1.0f, 0.0f}, 4},      // any negative rounded x is left
        {{-0.004f, 1.0f, 0.0f}, 1},     // rounds to -0.00: straight
        {{0.0f, 0.0f, 0.0f}, 0},        // y of 0 counts as down
    };
    for (const ArrowCase& c : cases) {
        EXPECT_EQ(LexicombObj::ArrowIndex(c.direction), c.arrow) << "direction (" << c.direction.x << ", " << c.direction.y << ")";
    }
}

class LexicombObjTest : public BoardTest {
protected:
    // The base has to run first, since the layer is created under its canvas.
    void SetUp() override {
        BoardTest::SetUp();
        layer = engine::GameObject::Create("Layer", canvas);
        tile = board_test::MakeTile(layer, 2, 1);
    }

    // A hint slot somewhere above the board.
    WordHintTile* MakeSlot() {
        engine::GameObject* object = engine::GameObject::Create("Slot", canvas);
        object->transform->anchoredPosition = {-300.0f, 600.0f};
        engine::GameObject* mark = engine::GameObject::Create("Completed", object);
        // The mark starts hidden, so finding it active later shows that a tile has filled the
        // slot.
        mark->SetActive(false);
        auto* slot = object->AddComponent<WordHintTile>();
        slot->completedObj = mark;
        return slot;
    }

    // Gives one flag for each arrow in index order, so a comparison also catches a second arrow
    // left on.
    std::vector<bool> ActiveArrows(const ArrowDirectionObj& arrows) const {
        std::vector<bool> active;
        for (const auto& arrow : arrows.arrows) active.push_back(arrow->ActiveSelf());
        return active;
    }

    engine::GameObject* layer = nullptr;
    LexicombObj* tile = nullptr;
};

TEST_F(LexicombObjTest, ConstructionDefaultsAndWakeCachesTheRestPositionAndTheFlight) {
    // This tile has no game object and shows the plain field defaults. The fixture's tile was made
    // in the scene and has its cached references already.
    const LexicombObj fresh;
    EXPECT_EQ(fresh.keyWord, 1);
    EXPECT_FLOAT_EQ(fresh.scaleOrigin, 1.0f);
    EXPECT_TRUE(fresh.lexicombsConnectAround.empty());

    EXPECT_EQ(tile->GetRectT(), tile->transform);
    EXPECT_EQ(tile->originPosition, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(tile->lexicombMoveEffect.Get(), tile->gameObject->GetComponent<CurveMove>());
    EXPECT_EQ(tile->GetLexicombImage(), tile->gameObject->GetChild(0)->GetComponent<engine::Image>());
    EXPECT_EQ(tile->GetX(), 2);
    EXPECT_EQ(tile->GetY(), 1);
}

// Pictures are looked up without regard to case, but the letter is kept as it was given: "a" stays
// "a" and still gets the pictures of A.
TEST_F(LexicombObjTest, SetupStoresTheLetterAndFindsItsPicturesWhateverTheCase) {
    for (const std::string letter : {"A", "a"}) {
        tile->Setup(letter, "CAT", 3);
        EXPECT_EQ(tile->GetWord(), letter);
        EXPECT_EQ(tile->GetFullWord(), "CAT");
        EXPECT_EQ(tile->GetKeyWord(), 3);
        ASSERT_TRUE(tile->wordImageData.has_value()) << letter;
        EXPECT_EQ(tile->wordImageData->wordNormal, letterNormal) << letter;
        EXPECT_EQ(tile->wordImageData->wordSelected, letterSelected) << letter;
        EXPECT_EQ(tile->wordImage->sprite, letterNormal) << letter;
    }
}

TEST_F(LexicombObjTest, SetupResetsTheTile) {
    WordHintTile* slot = MakeSlot();
    tile->Setup("A", "CAT", 0);
    // These lines leave the tile as a finished game might: with a target, completed, at full size
    // and away from its place. The second Setup must undo all of it.
    tile->Target = slot->transform;
    tile->isCompleted = true;
    tile->transform->localScale = {1.0f, 1.0f};
    tile->transform->anchoredPosition = {40.0f, 30.0f};

    tile->Setup("T", "CAT", 0);
    EXPECT_FALSE(tile->Target);
    EXPECT_FALSE(tile->isCompleted);
    // A tile is set up at size 0, so it cannot be seen until something scales it up.
    EXPECT_EQ(tile->transform->localScale, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(tile->transform->anchoredPosition, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(tile->GetLexicombImage()->sprite, blockNormal);
}

TEST_F(LexicombObjTest, SelectingLiftsTheTileAndDeselectingLowersItEachIn004Seconds) {
    tile->Setup("A", "CAT", 0);
    host.Advance(0.1);
    ASSERT_FLOAT_EQ(tile->transform->anchoredPosition.y, 0.0f);

    tile->SetSelected(true, false);
    EXPECT_EQ(tile->GetLexicombImage()->sprite, blockSelected);
    EXPECT_EQ(tile->wordImage->sprite, letterSelected);
    // One frame is shorter than the 0.04 s of the lift, so the tile is caught partway between 0
    // and 5.
    host.Step(1);
    EXPECT_GT(tile->transform->anchoredPosition.y, 0.0f);
    EXPECT_LT(tile->transform->anchoredPosition.y, 5.0f);
    host.Advance(0.04);
    EXPECT_FLOAT_EQ(tile->transform->anchoredPosition.y, 5.0f);
    EXPECT_FALSE(tile->lexicombBKGObj->IsPlaying());

    // The second argument asks for the shake. Without it the tile is lowered and its pictures
    // change back, but no animation plays.
    tile->SetSelected(false, false);
    EXPECT_EQ(tile->GetLexicombImage()->sprite, blockNormal);
    EXPECT_EQ(tile->wordImage->sprite, letterNormal);
    EXPECT_FALSE(tile->lexicombBKGObj->IsPlaying());
    host.Advance(0.05);
    EXPECT_FLOAT_EQ(tile->transform->anchoredPosition.y, 0.0f);
}

TEST_F(LexicombObjTest, DeselectWithShakePlaysTheShake) {
    tile->Setup("A", "CAT", 0);
    tile->SetSelected(true, false);
    host.Advance(0.05);
    // Lowering and shaking run side by side: the tile is down again after 0.05 s while the shake
    // goes on for its own length.
    tile->SetSelected(false, true);
    EXPECT_TRUE(tile->lexicombBKGObj->IsPlaying());
    host.Advance(0.05);
    EXPECT_FLOAT_EQ(tile->transform->anchoredPosition.y, 0.0f);
    host.Advance(board_test::kShakeLength);
    EXPECT_FALSE(tile->lexicombBKGObj->IsPlaying());
}

// Setup logs the letter it has no pictures for and leaves the picture data empty. SetSelected then
// changes nothing at all: no lift, no other block and no shake, although the shake is asked for.
TEST_F(LexicombObjTest, ALetterWithoutPicturesIgnoresSelection) {
    tile->Setup("Q", "QUIZ", 0);
    EXPECT_FALSE(tile->wordImageData.has_value());
    EXPECT_TRUE(host.Logged("Q Can't not Found "));
    const auto block = tile->GetLexicombImage()->sprite;

    tile->SetSelected(true, true);
    host.Advance(0.1);
    EXPECT_EQ(tile->GetLexicombImage()->sprite, block);
    EXPECT_FLOAT_EQ(tile->transform->anchoredPosition.y, 0.0f);
    EXPECT_FALSE(tile->lexicombBKGObj->IsPlaying());
}

TEST_F(LexicombObjTest, NeighboursDecideConnectionsAndTheGeneratorsFreeList) {
    LexicombObj* up = board_test::MakeTile(layer, 2, 2);
    LexicombObj* down = board_test::MakeTile(layer, 2, 0);
    LexicombObj* side = board_test::MakeTile(layer, 3, 1);
    LexicombObj* far = board_test::MakeTile(layer, 5, 5);
    // The neighbours are entered by hand. CanConnect goes by this list and not by coordinates, so
    // a tile left out of it, the tile itself and null are all refused.
    tile->lexicombsConnectAround = {up, side, down};

    EXPECT_TRUE(tile->CanConnect(up));
    EXPECT_TRUE(tile->CanConnect(down));
    EXPECT_FALSE(tile->CanConnect(far));
    EXPECT_FALSE(tile->CanConnect(tile));
    EXPECT_FALSE(tile->CanConnect(nullptr));

    EXPECT_EQ(tile->GetRemainLexicombConnect(), (std::vector<LexicombObj*>{up, side, down}));
    // A tile that has a word drops out of the free list, and the others keep their order. The list
    // of neighbours itself is not changed.
    side->SetHasWord(true);
    EXPECT_EQ(tile->GetRemainLexicombConnect(), (std::vector<LexicombObj*>{up, down}));
    up->SetHasWord(true);
    down->SetHasWord(true);
    EXPECT_TRUE(tile->GetRemainLexicombConnect().empty());
}

TEST_F(LexicombObjTest, ShowArrowDirectionPlacesOnePooledArrowAtTheTile) {
    // The arrows take their size from the board's scale; 0.75 differs from the default size of 1,
    // so a set left unscaled would be noticed.
    manager->ScaleContainer = 0.75f;
    tile->Setup("A", "CAT", 0);
    tile->ShowArrowDirection({0.866f, 0.5f, 0.0f});
    ASSERT_TRUE(tile->arrowDirectionObj);
    // The reference stays usable after HideArrow, because the set is only switched off and not
    // destroyed.
    ArrowDirectionObj& arrows = *tile->arrowDirectionObj;
    EXPECT_TRUE(arrows.gameObject->ActiveSelf());
    EXPECT_EQ(ActiveArrows(arrows), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_NEAR(arrows.transform->GetPosition().x, tile->transform->GetPosition().x, 1e-4f);
    EXPECT_NEAR(arrows.transform->GetPosition().y, tile->transform->GetPosition().y, 1e-4f);
    EXPECT_EQ(arrows.transform->localScale, engine::Vector2(0.75f, 0.75f));

    tile->HideArrow();
    // The set is switched off and the tile lets go of it, which makes it free for the next
    // request.
    EXPECT_FALSE(arrows.gameObject->ActiveSelf());
    EXPECT_FALSE(tile->arrowDirectionObj);

    // The pool hands the same set out again with only the new arrow showing.
    tile->ShowArrowDirection({0.0f, -1.0f, 0.0f});
    EXPECT_EQ(tile->arrowDirectionObj.Get(), &arrows);
    EXPECT_EQ(ActiveArrows(arrows), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(LexicombObjTest, VisibleWordShowsAndHidesTheLetter) {
    tile->VisibleWord(false);
    EXPECT_FALSE(tile->wordImage->gameObject->ActiveSelf());
    tile->ShowText();
    EXPECT_TRUE(tile->wordImage->gameObject->ActiveSelf());
}

// The exit has two parts: about 0.1 s of shrinking in place, then a curved flight to the target.
// On arrival the tile switches itself off and the slot's mark goes on.
TEST_F(LexicombObjTest, DestroyWordShrinksThenFliesToItsSlotAndFillsIt) {
    WordHintTile* slot = MakeSlot();
    tile->Setup("A", "CAT", 0);
    tile->scaleOrigin = 0.9f;
    tile->transform->localScale = {0.9f, 0.9f};
    tile->Target = slot->transform;
    // The tile is selected first, so the normal pictures expected below show that DestroyWord puts
    // them back.
    tile->SetSelected(true, false);

    tile->DestroyWord();
    EXPECT_EQ(tile->GetLexicombImage()->sprite, blockNormal);
    EXPECT_EQ(tile->wordImage->sprite, letterNormal);
    host.Advance(0.1);
    // The size falls from 0.9 to 0.3 in the first 0.1 s, and the flight begins only in a frame
    // after that.
    EXPECT_NEAR(tile->transform->localScale.x, 0.3f, 1e-5f);
    EXPECT_NEAR(tile->transform->localScale.y, 0.3f, 1e-5f);
    host.Step(1);
    EXPECT_TRUE(tile->lexicombMoveEffect->isUpdate);

    // The flight is followed frame by frame until the tile switches itself off. The limit of 120
    // keeps a flight that does not arrive from running on without end.
    ASSERT_TRUE(host.StepUntil([&] { return !tile->gameObject->ActiveSelf(); }, 120));
    EXPECT_TRUE(slot->completedObj->ActiveSelf());
    EXPECT_NEAR(tile->transform->GetPosition().x, slot->transform->GetPosition().x, 1e-4f);
    EXPECT_NEAR(tile->transform->GetPosition().y, slot->transform->GetPosition().y, 1e-4f);
}

TEST_F(LexicombObjTest, ResetCancelsTheExitBeforeOrDuringTheFlight) {
    // Seconds after DestroyWord at which the tile is reset: before the flight starts, during it.
    for (const double resetAt : {0.05, 0.15}) {
        WordHintTile* slot = MakeSlot();
        tile->gameObject->SetActive(true);
        tile->Setup("A", "CAT", 0);
        tile->Target = slot->transform;
        tile->DestroyWord();
        host.Advance(resetAt);
        // Reset has to cancel two things. At 0.05 s the flight is still to come, and stopping only
        // the movement would let it begin at about 0.1 s; at 0.15 s the movement itself is under
        // way. In both cases the tile stays active at its own place and the slot stays unfilled.
        tile->Reset();
        host.Advance(1.0);
        EXPECT_TRUE(tile->gameObject->ActiveSelf()) << resetAt;
        EXPECT_FALSE(slot->completedObj->ActiveSelf()) << resetAt;
        EXPECT_FALSE(tile->lexicombMoveEffect->isUpdate) << resetAt;
        EXPECT_EQ(tile->transform->anchoredPosition, engine::Vector2(0.0f, 0.0f)) << resetAt;
    }
}

// A tile without a slot still shrinks, and just after the 0.1 s for that it is switched off and
// the missing slot is logged. It does not stay behind on the board.
TEST_F(LexicombObjTest, DestroyWordWithoutATargetTakesTheTileOffTheBoard) {
    tile->Setup("A", "CAT", 0);
    tile->DestroyWord();
    host.Advance(0.12);
    EXPECT_FALSE(tile->gameObject->ActiveSelf());
    EXPECT_TRUE(host.Logged("has no hint slot to fly to"));
}

}  // namespace
