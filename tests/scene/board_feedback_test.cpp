// What the player sees and hears of a word attempt and of the layers, on the real game scene: the
// spelled-word pill's refusal, acceptance and bonus word, the tick of each tile, the waiting
// layers' faint look and the layer count.
#include <cmath>

#include "game/core/LayerCount.h"
#include "engine/io/Prefs.h"
#include "game/core/ShowWordSelected.h"
#include "game/framework/PopupManager.h"
#include "game/hints/BonusJar.h"
#include "game/screens/BonusWordsPopup.h"
#include "game/screens/SoundManager.h"
#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;

bool Near(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
           std::fabs(a.a - b.a) < 0.01f;
}

class BoardFeedback : public BoardScene {
protected:
    static ShowWordSelected& Display() { return *ShowWordSelected::Instance(); }
    static engine::Color PillColour() { return Display().pill->color; }
    static const std::string& CountText() { return LayerCount::Instance()->countText->text; }
    static bool CountShown() { return LayerCount::Instance()->shown->ActiveInHierarchy(); }

    // Whether every tile in play on layer has look, block and letter.
    static bool LayerLooks(const LexicombContainer& layer, bool waiting) {
        for (const auto& tile : layer.GetLexicombObjsInGame()) {
            const TileLook& look = waiting ? tile->waitingLook : tile->liveLook;
            if (!Near(tile->GetLexicombImage()->color, look.block) || !Near(tile->wordImage->color, look.letter)) return false;
        }
        return !layer.GetLexicombObjsInGame().empty();
    }
    // The first two tiles of the next word: a path that spells no word.
    static std::vector<LexicombObj*> NoWordPath() {
        std::vector<LexicombObj*> path = PathOf(AutoPlayer::NextWord(Layer()));
        path.resize(2);
        return path;
    }
    // Spells every word of the current layer and waits for the next layer's arrival to end.
    void ClearLayer() {
        const LexicombContainer* layer = &Layer();
        for (int words = 0; &Layer() == layer && words < 20; ++words) {
            DragAlong(PathOf(AutoPlayer::NextWord(Layer())));
            ASSERT_TRUE(WaitForBoard());
        }
        ASSERT_NE(&Layer(), layer);
    }
};

TEST_F(BoardFeedback, ARefusedWordTintsThePillRedShakesItAndTheTilesThenFades) {
    Boot();
    const std::vector<LexicombObj*> path = NoWordPath();
    const std::string spelled = path[0]->GetWord() + path[1]->GetWord();
    touch.Down(At(path[0]));
    touch.Move(At(path[1]));
    host.Advance(0.2);
    EXPECT_TRUE(Near(PillColour(), Display().spellingLook.pill));
    EXPECT_FLOAT_EQ(Display().opacityGroup->alpha, 1.0f);

    touch.Up(At(path[1]));
    host.Advance(Display().tintTime + 0.05);
    EXPECT_TRUE(Near(PillColour(), Display().wrongLook.pill));
    EXPECT_TRUE(Near(Display().leavingWord->color, Display().wrongLook.letters));
    EXPECT_TRUE(Display().shake->IsPlaying());
    for (const LexicombObj* tile : path) EXPECT_TRUE(tile->lexicombBKGObj->IsPlaying()) << "the path's tiles wobble";
    // The spelled word is gone, but the refused one stays on the pill for the shake.
    EXPECT_EQ(Display().selectedWord->text, "");
    EXPECT_EQ(Display().leavingWord->text, spelled);
    EXPECT_FLOAT_EQ(Display().opacityGroup->alpha, 1.0f);

    host.Advance(Display().wrongHold + ShowWordSelected::kFadeTime + 0.05);
    EXPECT_FLOAT_EQ(Display().opacityGroup->alpha, 0.0f);
    EXPECT_EQ(Display().leavingWord->text, "");

    // The next attempt starts in the spelling tint, the pill at rest.
    touch.Down(At(path[0]));
    host.Step();
    EXPECT_TRUE(Near(PillColour(), Display().spellingLook.pill));
    touch.Up(At(path[0]));
}

TEST_F(BoardFeedback, ANewWordDuringARefusalShowsAtOnceInTheSpellingTint) {
    Boot();
    const std::vector<LexicombObj*> path = NoWordPath();
    DragAlong(path);
    host.Advance(0.1);
    ASSERT_TRUE(Display().shake->IsPlaying());
    const float restX = Display().transform->anchoredPosition.x;
    touch.Down(At(path[1]));
    host.Step();
    EXPECT_EQ(Display().selectedWord->text, path[1]->GetWord());
    EXPECT_EQ(Display().leavingWord->text, "");
    EXPECT_TRUE(Near(PillColour(), Display().spellingLook.pill));
    EXPECT_FALSE(Display().shake->IsPlaying());
    EXPECT_NE(restX, 0.0f) << "caught mid-shake";
    EXPECT_FLOAT_EQ(Display().transform->anchoredPosition.x, 0.0f);
    host.Advance(0.5);
    EXPECT_FLOAT_EQ(Display().opacityGroup->alpha, 1.0f) << "the refusal's hold does not fade the new word";
    touch.Up(At(path[1]));
}

TEST_F(BoardFeedback, AFoundWordTurnsThePillGreenUntilItGoes) {
    Boot();
    const std::string word = AutoPlayer::NextWord(Layer());
    DragAlong(PathOf(word));
    // The found-word step runs 0.02 s after the last tile.
    host.Advance(0.02 + Display().tintTime + 0.05);
    EXPECT_TRUE(Near(PillColour(), Display().correctLook.pill));
    EXPECT_EQ(Display().selectedWord->text, word);
    // Emptied 0.3 s after that step, the word leaves green as the pill fades.
    host.Advance(0.35 - (0.02 + Display().tintTime + 0.05));
    EXPECT_EQ(Display().selectedWord->text, "");
    EXPECT_EQ(Display().leavingWord->text, word);
    EXPECT_TRUE(Near(Display().leavingWord->color, Display().correctLook.letters));
    host.Advance(ShowWordSelected::kFadeTime + 0.05);
    EXPECT_FLOAT_EQ(Display().opacityGroup->alpha, 0.0f);
}

// A real word off the list: the pill in the bonus tint without the shake, the tiles left at rest
// on the board, the bonus chime, and a "+1" that lands in the jar while the board stays open.
TEST_F(BoardFeedback, ABonusWordTintsThePillItsOwnWayAndFliesToTheJar) {
    // The second level played, whose board spells bonus words.
    engine::Prefs::SetString("Data", R"({"lastLevel":2})");
    Boot();
    const auto bonus = AutoPlayer::FindBonusPath(Layer(), *Session().currentLevelData);
    ASSERT_TRUE(bonus) << "the second level's board spells no bonus word";
    const BonusJar& jar = *BonusJar::Instance();
    ASSERT_EQ(jar.countText->text, "0/10");
    sounds.clear();
    DragAlong(bonus->first);
    host.Advance(Display().tintTime + 0.05);
    EXPECT_TRUE(Near(PillColour(), Display().bonusLook.pill));
    EXPECT_TRUE(Near(Display().selectedWord->color, Display().bonusLook.letters));
    EXPECT_EQ(Display().selectedWord->text, bonus->second) << "on the pill until it fades, as a found word";
    EXPECT_FALSE(Display().shake->IsPlaying());
    for (const LexicombObj* tile : bonus->first) {
        EXPECT_FALSE(tile->isCompleted) << "the tiles stay on the board";
        EXPECT_FALSE(tile->lexicombBKGObj->IsPlaying()) << "and do not wobble";
    }
    EXPECT_EQ(Played("word_bonus"), 1);
    EXPECT_EQ(Played("word_wrong"), 0);
    EXPECT_TRUE(jar.plusOne->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(AutoPlayer::BoardOpen());

    host.Advance(BonusJar::kFlyTime + 0.1);
    EXPECT_FALSE(jar.plusOne->gameObject->ActiveInHierarchy());
    EXPECT_EQ(jar.countText->text, "1/10");
    EXPECT_EQ(Session().currentLevelData->bonusWords, (std::vector<std::string>{bonus->second}));

    // A tap on the jar lists the word and says how far the jar is from paying.
    AutoPlayer finger(host.GetEngine());
    finger.Tap(*jar.jar->gameObject);
    host.Advance(0.5);
    auto* list = dynamic_cast<BonusWordsPopup*>(PopupManager::instance->GetPopupById(BonusJar::kListPopupId));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject->ActiveInHierarchy());
    EXPECT_EQ(list->wordsText->text, bonus->second + "<br>");
    EXPECT_EQ(list->jarText->text, "Jar 1/10: 9 more words pay 25 coins");
}

TEST_F(BoardFeedback, EachTileJoiningThePathTicksUnlessTheSoundIsOff) {
    Boot();
    const std::vector<LexicombObj*> path = NoWordPath();
    for (const bool soundOff : {false, true}) {
        SCOPED_TRACE(soundOff ? "sound off" : "sound on");
        Session().GetDataInGame()->muteSound = soundOff;
        SoundManager::Instance()->MuteSource(true);
        sounds.clear();
        touch.Down(At(path[0]));
        EXPECT_EQ(Played("tile_tick"), soundOff ? 0 : 1);
        touch.Move(At(path[1]));
        EXPECT_EQ(Played("tile_tick"), soundOff ? 0 : 2);
        // Stepping back and onto the same tile again adds nothing but the tile that rejoins.
        touch.Move(At(path[0]));
        touch.Move(At(path[1]));
        EXPECT_EQ(Played("tile_tick"), soundOff ? 0 : 3);
        touch.Up(At(path[1]));
        host.Advance(1.0);
    }
}

TEST_F(BoardFeedback, WaitingLayersAreFaintAndEachComesForwardLiveWithTheLayerCount) {
    Boot();
    const auto& layers = Board().GetLexicombContainersInLevel();
    ASSERT_EQ(layers.size(), 3u) << "the first level has three layers";
    EXPECT_TRUE(LayerLooks(*layers[0], false));
    EXPECT_TRUE(LayerLooks(*layers[1], true));
    EXPECT_TRUE(LayerLooks(*layers[2], true));
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(CountText(), "1/3");

    ClearLayer();
    ASSERT_EQ(&Layer(), layers[1].Get());
    EXPECT_TRUE(LayerLooks(*layers[1], false));
    EXPECT_TRUE(LayerLooks(*layers[2], true));
    EXPECT_EQ(CountText(), "2/3");

    ClearLayer();
    EXPECT_TRUE(LayerLooks(*layers[2], false));
    EXPECT_EQ(CountText(), "3/3");
}

TEST_F(BoardFeedback, TheLayerCountIsHiddenOnALevelOfOneLayer) {
    Boot();
    ASSERT_GT(Session().GetAllWordsInLevel().size(), 1u);
    LayerCount::Instance()->Show(0);
    EXPECT_TRUE(CountShown());
    Session().allWordsInLevel.resize(1);
    LayerCount::Instance()->Show(0);
    EXPECT_FALSE(CountShown());
}

}  // namespace
