#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BoardScene.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/WordMeanings.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/WordHintContainer.h"
#include "game/hints/WordHintTileManager.h"
#include "game/hints/WordMeaningCard.h"
#include "game/services/UserDataStorage.h"

namespace board_scene {
namespace {

class WordMeaningScene : public BoardScene {
protected:
    void TearDown() override {
        DataModel::UserDataStorage::mapLevels.clear();
        BoardScene::TearDown();
    }
    static WordMeaningCard& Card() { return *WordMeaningCard::Instance(); }
    static std::string Screen() { return engine::FindObjectOfType<ScreenObjManager>()->CurrentScreenId(); }

    // The slot row of word on the current layer.
    static WordHintContainer& Row(const std::string& word) {
        for (const engine::Ref<WordHintContainer>& row : WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame) {
            if (row->GetWordFull() == word) return *row;
        }
        ADD_FAILURE() << "no row for " << word;
        return *WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame.front();
    }
    static engine::Vector2 Centre(const engine::Component& component) { return component.transform->GetWorldCenter(); }
    // Where nothing takes a touch: just under the band of slot rows, above the board.
    static engine::Vector2 BelowTheRows() {
        engine::Vector2 corners[4];
        WordHintTileManager::Instance()->transform->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, std::min(corners[0].y, corners[2].y) - 0.1f};
    }

    // Finds word on the board and waits for its letters to land in their slots.
    void Find(const std::string& word) {
        DragAlong(PathOf(word));
        ASSERT_TRUE(host.StepUntil([&] { return Row(word).ShowFullWord(); }));
        host.Advance(1.0);
    }
    // The first layer's first word, found; the card open on it.
    std::string OpenOnAFoundWord() {
        const std::string word = AutoPlayer::NextWord(Layer());
        Find(word);
        touch.Tap(Centre(Row(word)));
        EXPECT_TRUE(Card().IsOpen());
        EXPECT_EQ(Card().Word(), word);
        return word;
    }

    // The first level won by the bot, its win popup up with the words listed.
    void WinWithTheWordsListed(AutoPlayer& bot) {
        Boot();
        DataModel::UserDataStorage::SetIsWordsOnWinPageEnabled(true);
        std::string message;
        ASSERT_TRUE(bot.WinLevel(message)) << message;
        host.Advance(1.5);
    }

    // The definitions shown, in order.
    static std::vector<std::string> Definitions() {
        std::vector<std::string> shown;
        for (const WordSenseItem* item : Card().content->gameObject->GetComponentsInChildren<WordSenseItem>()) {
            if (item->gameObject->ActiveSelf()) shown.push_back(item->definitionText->text);
        }
        return shown;
    }
    static std::vector<std::string> Expected(const std::string& word) {
        std::vector<std::string> definitions;
        for (const WordSense& sense : WordMeanings::Shipped().Find(word)) definitions.push_back(sense.definition);
        return definitions;
    }
};

TEST_F(WordMeaningScene, AWordsRowOpensItsCardOnlyOnceTheWordIsFound) {
    Boot();
    const std::string word = AutoPlayer::NextWord(Layer());
    touch.Tap(Centre(Row(word)));
    host.Step();
    EXPECT_FALSE(Card().IsOpen()) << "an unfound word's meaning would give it away";

    Find(word);
    touch.Tap(Centre(Row(word)));
    ASSERT_TRUE(Card().IsOpen());
    EXPECT_EQ(Card().wordText->text, word);
    EXPECT_EQ(Definitions(), Expected(word));
    EXPECT_FALSE(Definitions().empty());
    // The card sits over the board and takes the touches that land on it.
    host.Advance(0.5);
    const engine::Vector2 middle = Card().card->GetWorldCenter();
    EXPECT_TRUE(Board().rectT->ContainsWorldPoint(middle));
    for (const engine::GameObject* hit = engine::EventSystem::Raycast(middle);; hit = hit->Parent()) {
        ASSERT_NE(hit, nullptr) << "the card's middle is not the card's";
        if (hit == Card().card->gameObject) break;
    }
    // A second found word's row switches the card to it.
    const std::string second = AutoPlayer::NextWord(Layer());
    Find(second);
    EXPECT_FALSE(Card().IsOpen()) << "the drag's press closed it";
    touch.Tap(Centre(Row(second)));
    EXPECT_EQ(Card().Word(), second);
    EXPECT_EQ(Definitions(), Expected(second));
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(WordMeaningScene, ATapOutsideTheCrossAndTheBackKeyCloseItAndNothingElse) {
    Boot();
    OpenOnAFoundWord();
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"a tap between the rows and the board", [&] { touch.Tap(BelowTheRows()); }},
        {"the cross", [&] { touch.Tap(Centre(*Card().closeButton)); }},
        {"the back key", [&] {
             engine::Input::InjectBackKey();
             host.Step();
         }},
        {"a tap on the card's own row", [&] { touch.Tap(Centre(Row(Card().Word()))); }},
    };
    for (const Case& c : cases) {
        const std::string word = Card().Word();
        touch.Tap(Centre(Row(word)));
        ASSERT_TRUE(Card().IsOpen()) << c.name;
        // A tap inside the card leaves it open.
        touch.Tap(Card().card->GetWorldCenter());
        ASSERT_TRUE(Card().IsOpen()) << c.name;
        c.close();
        host.Step();
        if (std::string(c.name) == "a tap on the card's own row") {
            EXPECT_TRUE(Card().IsOpen()) << "the row's tap opens it again";
            continue;
        }
        EXPECT_FALSE(Card().IsOpen()) << c.name;
        EXPECT_EQ(Screen(), "game") << c.name;
        EXPECT_TRUE(PopupManager::instance->ActivePopups().empty()) << c.name;
    }
    // With the card closed the back key is the game's own again: back to the menu.
    touch.Tap(Centre(*Card().closeButton));
    engine::Input::InjectBackKey();
    host.Advance(1.0);
    EXPECT_EQ(Screen(), "menu");
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(WordMeaningScene, ADragOnTheBoardStartsAsEverAndAPopupClosesTheCard) {
    Boot();
    OpenOnAFoundWord();
    // The drag's press lands on the board, closes the card and spells the word.
    const std::string next = AutoPlayer::NextWord(Layer());
    const std::vector<LexicombObj*> path = PathOf(next);
    touch.Down(At(path.front()));
    EXPECT_FALSE(Card().IsOpen());
    for (size_t i = 1; i < path.size(); ++i) touch.Move(At(path[i]));
    touch.Up(At(path.back()));
    EXPECT_TRUE(AutoPlayer::WordFound(Layer(), next));

    // A popup coming up over an open card closes it.
    ASSERT_TRUE(host.StepUntil([&] { return Row(next).ShowFullWord(); }));
    touch.Tap(Centre(Row(next)));
    ASSERT_TRUE(Card().IsOpen());
    PopupManager::instance->Show("getcoins");
    host.Step();
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(WordMeaningScene, TheWinPopupsWordsOpenTheirCardsOverIt) {
    AutoPlayer bot(host.GetEngine());
    WinWithTheWordsListed(bot);
    const WinPopup& win = *engine::FindObjectOfType<WinPopup>();
    engine::Text& list = *win.txtResult;
    ASSERT_TRUE(list.gameObject->ActiveInHierarchy()) << "the words switch is on";
    const std::vector<std::string> lines = list.GetLines();
    ASSERT_GE(lines.size(), 3u);
    const auto pointOn = [&](int line) { return list.LineCentre(line).value_or(engine::Vector2{}); };
    for (const int line : {0, 2, static_cast<int>(lines.size()) - 2}) {
        touch.Tap(pointOn(line));
        ASSERT_TRUE(Card().IsOpen()) << lines[static_cast<size_t>(line)];
        EXPECT_EQ(Card().Word(), lines[static_cast<size_t>(line)]);
        EXPECT_EQ(Definitions(), Expected(lines[static_cast<size_t>(line)]));
    }
    // The card lies over the popup, above its list; a tap on the popup closes it and leaves the
    // popup up.
    host.Advance(0.5);
    const engine::GameObject* hit = engine::EventSystem::Raycast(Card().card->GetWorldCenter());
    EXPECT_TRUE(hit != nullptr && hit->GetComponentInParent<WordMeaningCard>() != nullptr);
    touch.Tap(win.progressSliderObj->transform->GetWorldCenter());
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(AutoPlayer::WinShowing());
    // The popup's own button still leads on, and the card does not come back with the next level.
    touch.Tap(pointOn(1));
    ASSERT_TRUE(Card().IsOpen());
    touch.Tap(Centre(*Card().closeButton));
    const int level = Session().currentLevelData->ID;
    const std::vector<engine::Button*> next = win.normalWinObj->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(next.size(), 1u);
    touch.Tap(Centre(*next.front()));
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(Session().currentLevelData->ID, level + 1);
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(WordMeaningScene, TheWinPopupsCardLeavesTheNextLevelButtonClearAndTakingATap) {
    AutoPlayer bot(host.GetEngine());
    WinWithTheWordsListed(bot);
    const WinPopup& win = *engine::FindObjectOfType<WinPopup>();
    engine::Text& list = *win.txtResult;
    // The list's lowest word, nearest to the buttons.
    ASSERT_GE(list.GetLines().size(), 3u);
    touch.Tap(list.LineCentre(static_cast<int>(list.GetLines().size()) - 2).value_or(engine::Vector2{}));
    ASSERT_TRUE(Card().IsOpen());
    host.Advance(0.5);

    const std::vector<engine::Button*> buttons = win.normalWinObj->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(buttons.size(), 1u);
    const engine::Button& next = *buttons.front();
    engine::Vector2 cardCorners[4], nextCorners[4];
    Card().card->GetWorldCorners(cardCorners);
    next.transform->GetWorldCorners(nextCorners);
    EXPECT_TRUE(cardCorners[0].y >= nextCorners[2].y || cardCorners[2].y <= nextCorners[0].y) << "the card covers Next level";
    const engine::GameObject* hit = engine::EventSystem::Raycast(Centre(next));
    EXPECT_TRUE(hit != nullptr && hit->GetComponentInParent<engine::Button>() == &next);

    const int level = Session().currentLevelData->ID;
    touch.Tap(Centre(next));
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(Session().currentLevelData->ID, level + 1);
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(host.Errors().empty());
}

// The catalogue's level with the most words: its rows on the win popup are a finger apart, lie
// on the panel clear of its buttons, and each opens its own word's meaning.
TEST_F(WordMeaningScene, TheWinPopupsLongestListIsSpacedForAFingerAndFitsThePanel) {
    std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue);
    int id = 0;
    size_t most = 0;
    for (const auto& level : catalogue->allLevel) {
        level->SetUp();
        if (level->wordsInLevel.size() > most) {
            most = level->wordsInLevel.size();
            id = level->ID;
        }
    }
    ASSERT_GE(most, 8u);
    DataModel::UserDataStorage::SetIsTutorialEnabled(false);
    DataModel::UserDataStorage::mapLevels = {{1, id}, {id, 1}};
    AutoPlayer bot(host.GetEngine());
    WinWithTheWordsListed(bot);
    ASSERT_EQ(Session().currentLevelData->ID, id);
    const WinPopup& win = *engine::FindObjectOfType<WinPopup>();

    struct Row {
        engine::Text* column;
        int line;
        std::string word;
        engine::Vector2 centre;
    };
    std::vector<Row> rows;
    for (engine::Text* column : {win.txtResult.Get(), win.txtResultSecond.Get()}) {
        if (!column->gameObject->ActiveInHierarchy()) continue;
        const std::vector<std::string> lines = column->GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
            if (lines[static_cast<size_t>(line)].empty()) continue;
            rows.push_back({column, line, lines[static_cast<size_t>(line)], column->LineCentre(line).value_or(engine::Vector2{})});
        }
    }
    ASSERT_EQ(rows.size(), most);
    constexpr float kFingerApart = 105.0f * engine::Canvas::kWorldUnitsPerCanvasUnit;
    engine::Vector2 panel[4], bar[4];
    win.animContainer->GetWorldCorners(panel);
    win.progressSliderObj->transform->GetWorldCorners(bar);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (i + 1 < rows.size() && rows[i + 1].column == row.column) {
            EXPECT_GE(row.centre.y - rows[i + 1].centre.y, kFingerApart * 0.98f) << row.word;
        }
        EXPECT_TRUE(win.animContainer->ContainsWorldPoint(row.centre)) << row.word << " off the panel";
        // The row's band, down to halfway to the next row, stays above the bar and the buttons.
        EXPECT_GT(row.centre.y - kFingerApart / 2.0f, std::max(bar[0].y, bar[2].y)) << row.word << " reaches the buttons";
        EXPECT_GT(row.centre.y, std::min(panel[0].y, panel[2].y)) << row.word;
        touch.Tap(row.centre);
        ASSERT_TRUE(Card().IsOpen()) << row.word;
        EXPECT_EQ(Card().Word(), row.word);
        touch.Tap(Centre(*Card().closeButton));
        host.Step();
        ASSERT_FALSE(Card().IsOpen()) << row.word;
    }
    EXPECT_TRUE(host.Errors().empty());
}

// The word with the most to say, on every device: the card stays on the screen's safe part, its
// glosses wrap inside it and its senses scroll.
TEST(WordMeaningCardFit, TheLongestMeaningFitsEveryDeviceAndScrolls) {
    constexpr const char* kLongest = "theory";
    const std::string names = engine::DeviceProfile::Names();
    int profiles = 0;
    for (size_t start = 0; start < names.size(); ++profiles) {
        const size_t end = std::min(names.find(", ", start), names.size());
        const std::string name = names.substr(start, end - start);
        start = end + 2;
        engine::Prefs::DeleteAll();
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.device = *engine::DeviceProfile::Find(name);
        testing_support::TestHost host(config);
        testing_support::TouchDriver touch(host);
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); })) << name;

        // Opened over the whole screen, it takes its place of last resort.
        WordMeaningCard& card = *WordMeaningCard::Instance();
        card.Open(kLongest, *AutoPlayer::Menu()->gameObject, *card.transform);
        host.Advance(0.5);
        ASSERT_TRUE(card.IsOpen()) << name;
        ASSERT_EQ(WordMeanings::Shipped().Find(kLongest).size(), 3u);

        engine::Vector2 corners[4];
        card.card->GetWorldCorners(corners);
        const engine::Rect& safe = engine::Screen::safeArea;
        for (const engine::Vector2& corner : corners) {
            const engine::Vector2 pixel = testing_support::TouchDriver::ToScreen(corner);
            EXPECT_TRUE(pixel.x >= safe.x - 0.5f && pixel.x <= safe.x + safe.width + 0.5f && pixel.y >= safe.y - 0.5f &&
                        pixel.y <= safe.y + safe.height + 0.5f)
                << name << ": a corner of the card at " << pixel.x << ", " << pixel.y << " leaves the safe area";
        }
        for (engine::Text* text : card.content->gameObject->GetComponentsInChildren<engine::Text>()) {
            EXPECT_LE(text->GetPreferredSize().x, text->transform->GetRect().width + 0.5f) << name << ": " << text->text;
            EXPECT_GE(text->transform->GetRect().height + 0.5f, text->GetPreferredSize().y) << name << ": " << text->text;
        }
        // More than the card shows: a drag up brings the last sense's example into view.
        const engine::RectTransform& view = *card.scroll->transform;
        const float hidden = card.content->GetRect().height - view.GetRect().height;
        ASSERT_GT(hidden, 0.0f) << name << ": the senses fit without scrolling";
        const engine::Vector2 middle = view.GetWorldCenter();
        touch.Drag(middle, middle + engine::Vector2{0.0f, 4.0f}, 20);
        host.Advance(1.0);
        EXPECT_NEAR(card.content->anchoredPosition.y, hidden, 1.0f) << name;
        EXPECT_TRUE(card.IsOpen()) << name << ": a drag on the card closed it";
        EXPECT_TRUE(host.Errors().empty()) << name;
    }
    EXPECT_GE(profiles, 3);
    engine::Prefs::DeleteAll();
}

}  // namespace
}  // namespace board_scene
