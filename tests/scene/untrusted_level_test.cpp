// Stored progress and word lists the game does not take on trust, on the real game scene.
#include <filesystem>

#include "engine/io/Resources.h"
#include "game/core/JsonArray.h"
#include "game/core/LevelCatalogue.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/UnplayableLevelNotice.h"
#include "scene/BoardScene.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using board_scene::BoardScene;

// Lines of the log holding fragment.
int LinesWith(const std::vector<std::string>& lines, const std::string& fragment) {
    // Counts lines, not occurrences: a line holding the fragment twice counts once. The fragment
    // is matched literally, anywhere in the line.
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

TEST_F(BoardScene, ALetterHintAfterANegativeStoredHintShowRevealsTheFirstLetter) {
    std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue.has_value());
    LevelData& first = *catalogue->allLevel.front();
    // Fills wordsInLevel, which the loop below copies.
    first.SetUp();
    std::vector<WordData> stored;
    for (const auto& word : first.wordsInLevel) stored.push_back({word->word, 0, false});
    // The only value out of range; everything else matches the level, so the repair concerns this
    // count alone. Read as 0, it becomes 1 with the hint and shows one letter. Taken as it stands,
    // -1 would become 0 and the hint would show nothing.
    stored[0].hintShow = -1;
    // Stored before Boot so that the level finds it when it loads its progress.
    engine::Prefs::SetString("LevelData_1", JsonArray::ToJson(stored));

    Boot();
    const engine::Ref<engine::Button> bulb = BoosterManager::Instance()->buttonShowWordHintTile;
    ASSERT_TRUE(host.StepUntil([&] { return bulb->IsInteractable(); }));
    touch.Tap(bulb->transform->GetPosition().XY());
    host.Advance(1.0);

    const WordData& word = *Layer().GetWordData()[0];
    EXPECT_EQ(word.hintShow, 1);
    std::vector<bool> shown;
    for (const auto& slot : WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame[0]->wordHintTilesInGame) {
        shown.push_back(slot->Show());
    }
    // Sized from the slots found, so the test holds for a first word of any length: three slots
    // give true, false, false.
    std::vector<bool> expected(shown.size(), false);
    expected[0] = true;
    EXPECT_EQ(shown, expected);
    const std::optional<std::vector<WordData>> saved = JsonArray::FromJson<WordData>(engine::Prefs::GetString("LevelData_1"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->front().hintShow, 1);
    EXPECT_EQ(LinesWith(host.Lines(), "'LevelData_1' fixed against the level's words: hintShow -1 of '" + word.word + "' read as 0"), 1);
    EXPECT_TRUE(AutoPlayer::BoardOpen()) << "play goes on";
}

// The game's assets with a word list of its own for the first level.
class UnplayableLevel : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        savedRoot_ = engine::Resources::Root();
        for (const auto& entry : std::filesystem::directory_iterator(LEXICOMB_ASSETS_DIR)) {
            // Links every asset into the temporary root, so the game finds all it needs while the
            // broken list is written there and not among the real assets.
            std::filesystem::create_symlink(entry.path(), root_.Path() / entry.path().filename());
        }
        engine::Resources::SetRoot(root_.Path().string());
    }
    void TearDown() override {
        // The resource root is shared by the whole process and has to be put back before the
        // temporary directory goes away with the fixture.
        engine::Resources::SetRoot(savedRoot_);
        BoardScene::TearDown();
    }

    // Loads the scene with the first level's words taken from text.
    void LoadWithFirstList(const std::string& text) {
        io_test::WriteFile(root_ / "Fixtures/broken.txt", text);
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        // The session's level list is there only after the scene load, and the path has to change
        // before the level is entered. The asset name leaves out the .txt extension of the file
        // written above.
        Session().allLevel.front()->wordListAsset = "Fixtures/broken";
    }
    void Play() {
        AutoPlayer player(host.GetEngine());
        std::string message;
        ASSERT_TRUE(player.EnterFromMenu(message)) << message;
        ASSERT_TRUE(host.StepUntil([] { return NoticeShown(); })) << "the notice never showed";
    }
    static bool NoticeShown() {
        const auto* screens = ScreenObjManager::Instance();
        // Both are needed: the notice has to be active, and on the game screen while that is the
        // one shown.
        return AutoPlayer::ScreenShown(screens->GetScreenById("game")) && UnplayableLevelNotice::Instance()->notice->ActiveInHierarchy();
    }

private:
    io_test::TempDir root_;
    std::string savedRoot_;
};

TEST_F(UnplayableLevel, AWordListThatIsNotUtf8OrLacksALetterPictureIsShownUnplayableAndBackLeadsToTheMenu) {
    const struct {
        const char* what;
        // The byte FF occurs nowhere in UTF-8, so the first list fails as text. C3 96 is a valid
        // "Ö", so the second list decodes and fails only for want of a picture. In both literals
        // the W ends the hex escape, not being a hex digit.
        std::string text;
    } cases[] = {{"not UTF-8", "Broken\nCAT\nDE\xFFW\n"}, {"a letter without a picture", "Broken\nCAT\nD\xC3\x96W\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::DeleteAll();
        // Progress with a completed word, so a rewrite or reset by the unplayable level would show
        // in the comparison at the end.
        const std::string stored = R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":true}]})";
        engine::Prefs::SetString("LevelData_1", stored);
        LoadWithFirstList(c.text);
        ASSERT_FALSE(UnplayableLevelNotice::Instance()->notice->ActiveSelf()) << "authored hidden";
        Play();
        host.Advance(2.0);
        EXPECT_TRUE(NoticeShown());
        EXPECT_TRUE(Board().GetLexicombContainersInLevel().empty()) << "no board";
        EXPECT_FALSE(Session().Play());
        EXPECT_FALSE(WinShowing());
        EXPECT_EQ(LinesWith(host.Errors(), "LevelData: level 1 cannot be played: word list 'Fixtures/broken'"), 1);

        // The button leads to the menu; played again, the level shows the notice again and is not logged again.
        touch.Tap(UnplayableLevelNotice::Instance()->notice->Find("Panel/BackToMenu")->transform->GetWorldCenter());
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
        EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), "menu");
        Play();
        // The log has not been cleared since the first try, so a count of 1 covers both.
        EXPECT_EQ(LinesWith(host.Errors(), "cannot be played"), 1);

        EXPECT_EQ(engine::Prefs::GetString("LevelData_1"), stored) << "its progress is left as it was";
        EXPECT_FALSE(engine::Prefs::HasKey("LevelCompleted_1"));
        EXPECT_EQ(Session().GetDataInGame()->lastLevel, 1);
        // The log outlives the case, and the counts of 1 in the next one need it empty.
        host.ClearLog();
    }
}

TEST_F(UnplayableLevel, APlayableLevelAfterwardsHidesTheNotice) {
    LoadWithFirstList("Broken\nD\xC3\x96W\n");
    // Waits until the notice has shown, so its absence at the end means that it was hidden again.
    Play();
    touch.Tap(UnplayableLevelNotice::Instance()->notice->Find("Panel/BackToMenu")->transform->GetWorldCenter());
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
    // Level 2 still has its own word list, since only the first level's was replaced.
    Session().PlayGameSelectedLevel(2);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_FALSE(UnplayableLevelNotice::Instance()->notice->ActiveInHierarchy());
}

}  // namespace
