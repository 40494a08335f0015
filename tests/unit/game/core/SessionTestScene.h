/*
 * Builds a playable scene around the board fixture and offers the level files and gestures that
 * drive it. SetUp points the global resource root at a temporary folder, wires sounds, word
 * display, boosters, screens and popups to the inherited session, and starts recording played
 * clips. A test appends levels with AddLevel, which writes their position files under that root,
 * opens one with PlayUntilOpen, and then addresses tiles by cell through Press, Release and Spell.
 * The resource root, the played-clip event and the level order are global and outlive a test, so
 * TearDown puts them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/LayerTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/ShowWordSelected.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/TextShowEffect.h"
#include "game/screens/SoundManager.h"
#include "game/services/UserDataStorage.h"
#include "support/TouchDriver.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/BoardTestScene.h"
#include "unit/game/framework/NavigationTestScene.h"

// The game scene around the board: the board test's canvas (session, templates, letter pictures,
// effects, hint rows, layers manager) with the real layer template, the sounds, the word display,
// the praise pictures, the booster bar, the screens "menu" and "game", the popups "win" and
// "getcoins", and a resource root of its own for the levels' position files.
namespace session_test {

using board_test::Cell;

// Each name serves twice: it is the key registered with the sound manager and the file name under
// "sounds/" in the resource root.
inline const char* const kSounds[] = {"gold_earn", "word_correct", "word_wrong", "tile_tick"};

// One layer of a position file: its first variant, word by word, and the paths of any further
// variants, each word by word like paths.
struct LayerLayout {
    std::vector<std::string> words;
    // Runs parallel to words: paths[i] holds the cells of words[i]. AddLevel indexes every variant
    // by word number, so each one, the further ones included, needs a path for each word.
    std::vector<std::vector<Cell>> paths;
    std::vector<std::vector<std::vector<Cell>>> furtherPaths = {};
};

class SessionTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        // Must run first: canvas, board and session, which the lines below fill in, are inherited
        // from the board fixture.
        board_test::BoardTest::SetUp();
        // The level order is static and could still hold another test's entries. With an empty
        // order each position maps to the level of the same number.
        DataModel::UserDataStorage::mapLevels.clear();
        // Read before SetRoot below replaces it, because TearDown restores this value.
        savedRoot_ = engine::Resources::Root();
        for (const char* folder : {"art", "sounds", "fonts"}) {
            // The assets are linked into the temporary root, so that clips and pictures load from
            // the real folders while position files written by a test land beside the links and
            // not among the assets.
            std::filesystem::create_directory_symlink(std::filesystem::path(LEXICOMB_ASSETS_DIR) / folder, root_.Path() / folder);
        }
        engine::Resources::SetRoot(root_.Path().string());
        // The callback captures the fixture, and the event outlives it, so the handle is kept for
        // TearDown to unsubscribe.
        played_ = engine::AudioSystem::Played().Add([this](const engine::AudioSource&, const std::string& clip) { sounds.push_back(clip); });

        // Lives until SetUp returns, so that the components created below wake with their fields
        // already set.
        engine::ActivationBatch batch;
        TemplateRegistry::Instance()->lexicombContainerTemplate = LayerTemplate::Make();
        TemplateRegistry::Instance()->goldMoveEffectTemplate =
            engine::Prefab("Coin", [](engine::GameObject& root) { root.AddComponent<GoldMoveEffect>(); });
        // The board area takes the touches.
        board->AddComponent<engine::Image>()->color = engine::Color::White().WithAlpha(0.0f);
        // The levels' files hold one variant per layer, or two where a shuffle needs another.
        session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 2;
        session->dataInGame->lastLevel = 1;
        session->OnAnyButtonClick.Add([this] { ++clicks; });

        auto* soundManager = engine::GameObject::Create("Sounds", canvas)->AddComponent<SoundManager>();
        soundManager->soundSource = engine::GameObject::Create("Effects", soundManager->gameObject)->AddComponent<engine::AudioSource>();
        // The clip is registered under its bare name but loaded by its path, for example
        // "gold_earn" from "sounds/gold_earn".
        for (const char* name : kSounds) soundManager->soundClipInfors.push_back({name, engine::Resources::LoadClip(std::string("sounds/") + name)});

        engine::GameObject* displayObject = engine::GameObject::Create("WordDisplay", canvas);
        display = displayObject->AddComponent<ShowWordSelected>();
        display->opacityGroup = displayObject->AddComponent<engine::CanvasGroup>();
        display->selectedWord = engine::GameObject::Create("Word", displayObject)->AddComponent<engine::Text>();

        praise = engine::GameObject::Create("Praise", canvas)->AddComponent<TextShowEffect>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* picture = engine::GameObject::Create("Praise " + std::to_string(i), praise->gameObject);
            picture->SetActive(false);
            praise->textEffects.emplace_back(picture);
        }

        engine::GameObject* bar = engine::GameObject::Create("Boosters", canvas);
        boosters = bar->AddComponent<BoosterManager>();
        boosters->buttonShuffle = AddButton("Shuffle", bar);
        boosters->buttonSetting = AddButton("Settings", bar);

        for (int i = 0; i < 3; ++i) session->textInfors.emplace_back(AddText("Header " + std::to_string(i)));
        session->goldText = AddText("Gold");
        session->goldContainer = engine::GameObject::Create("GoldDisplay", canvas)->transform;
        engine::GameObject* icon = engine::GameObject::Create("GoldIcon", canvas);
        icon->transform->anchoredPosition = {300.0f, 800.0f};
        session->goldIconPoint = icon->transform;

        menuScreen = navigation_test::AddScreen(canvas, "menu", navigation_test::Instant());
        gameScreen = navigation_test::AddScreen(canvas, "game", navigation_test::Instant());
        screens = navigation_test::AddScreenManager(canvas, {menuScreen, gameScreen}, "menu");
        winPopup = navigation_test::AddPopup(canvas, Popup::AnimType::Fade, 0.1f, false);
        coinsPopup = navigation_test::AddPopup(canvas, Popup::AnimType::Fade, 0.1f, false);
        navigation_test::AddPopupManager(canvas, {{"win", winPopup}, {"getcoins", coinsPopup}});
    }

    void TearDown() override {
        // Unsubscribed before the fixture goes, since the callback writes to its sounds member.
        engine::AudioSystem::Played().Remove(played_);
        // The root leaves the temporary folder while root_ still exists; members are destroyed
        // only after TearDown.
        engine::Resources::SetRoot(savedRoot_);
        DataModel::UserDataStorage::mapLevels.clear();
        board_test::BoardTest::TearDown();
    }

    engine::Button* AddButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    engine::Text* AddText(const std::string& name) { return engine::GameObject::Create(name, canvas)->AddComponent<engine::Text>(); }

    // Appends a level to the catalogue: its words in layers of the layouts' order and its position
    // file holding the layouts (none: no file).
    std::shared_ptr<LevelData> AddLevel(const std::vector<LayerLayout>& layers, bool writePositionFile = true) {
        auto level = std::make_shared<LevelData>();
        // IDs count from 1 in the order of the calls, so level ID sits at index ID - 1 of the
        // catalogue.
        level->ID = static_cast<int>(session->allLevel.size()) + 1;
        level->levelName = "Test " + std::to_string(level->ID);
        // A path relative to the resource root and without the ending that the writers below
        // append: level 1 gets "LevelPosition/test_1" and its file is
        // "LevelPosition/test_1_Position.json".
        level->wordListAsset = "LevelPosition/test_" + std::to_string(level->ID);
        std::vector<std::string> layerStrings;
        for (const LayerLayout& layer : layers) {
            // The level's word list is flat: layers {CAT, DOG} and {OWL} give CAT, DOG, OWL. The
            // layer borders are kept in the position file's strings alone.
            for (const std::string& word : layer.words) level->wordsInLevel.push_back(std::make_shared<WordData>(WordData{word, 0, false}));
            // The layer's own paths become variant 0 and furtherPaths follow from variant 1 on.
            std::vector<std::vector<std::vector<Cell>>> variants = {layer.paths};
            variants.insert(variants.end(), layer.furtherPaths.begin(), layer.furtherPaths.end());
            std::vector<std::vector<std::vector<LexicombCell>>> cells;
            for (const std::vector<std::vector<Cell>>& paths : variants) {
                cells.emplace_back();
                for (size_t i = 0; i < layer.words.size(); ++i) cells.back().push_back(board_test::WordCells(layer.words[i], paths[i]));
            }
            layerStrings.push_back(board_test::LayerString(cells));
        }
        if (writePositionFile) WritePositionFile(*level, JsonArray::ToJson(layerStrings));
        session->allLevel.push_back(level);
        return level;
    }
    void WritePositionFile(const LevelData& level, const std::string& text) {
        io_test::WriteFile(root_ / (level.wordListAsset + "_Position.json"), text);
    }
    // The level's position file under the name the build ships it by, holding bytes as given.
    void WriteShippedPositionFile(const LevelData& level, const std::string& bytes) {
        io_test::WriteFile(root_ / (level.wordListAsset + "_Position.json.gz"), bytes);
    }

    // Starts play position position and steps until the board opens.
    void PlayUntilOpen(int position) {
        // Positions count from 1 here, whereas GameManager::SetCurrentLevelData takes an index
        // from 0.
        session->PlayGameSelectedLevel(position);
        // A failed ASSERT leaves this helper only, not the calling test, which goes on with its
        // next statement.
        ASSERT_TRUE(host.StepUntil([this] { return session->Play(); })) << "the board never opened";
    }

    // The tile of the current layer on cell.
    LexicombObj* TileAt(Cell cell) const {
        // References in the list can be empty, so each is checked before its coordinates are read.
        for (const engine::Ref<LexicombObj>& tile : manager->GetCurrentLexicombLayer()->GetLexicombObjsInGame()) {
            if (tile && tile->GetX() == cell.first && tile->GetY() == cell.second) return tile.Get();
        }
        // Records the failure without stopping the test; the caller still receives a null tile.
        ADD_FAILURE() << "no tile in play on " << cell.first << "," << cell.second;
        return nullptr;
    }
    // The cell must hold a tile in play, since the result of TileAt is used unchecked.
    engine::Vector2 At(Cell cell) const { return TileAt(cell)->transform->GetPosition().XY(); }

    // Presses on the first cell and drags through the others, without releasing.
    void Press(const std::vector<Cell>& path) {
        // The path needs at least one cell. Positions are looked up anew for each touch, so they
        // follow tiles that have moved.
        touch.Down(At(path.front()));
        for (size_t i = 1; i < path.size(); ++i) touch.Move(At(path[i]));
    }
    // The finger is lifted at the origin wherever the drag ended. A test that needs the lift on a
    // tile calls touch.Up itself.
    void Release() { touch.Up({0.0f, 0.0f}); }
    void Spell(const std::vector<Cell>& path) {
        Press(path);
        Release();
    }

    // Keeps the order of the manager's selection, so the result can be compared directly with a
    // path given to Press.
    std::vector<Cell> PathCells() const {
        std::vector<Cell> cells;
        for (const engine::Ref<LexicombObj>& tile : manager->lexicombSelectedContainer) cells.emplace_back(tile->GetX(), tile->GetY());
        return cells;
    }
    // Compares whole clip names and counts from the start of the test, or from the last time the
    // test cleared sounds.
    int Count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    // The host is inherited and therefore constructed before this member, which needs it.
    testing_support::TouchDriver touch{host};
    ShowWordSelected* display = nullptr;
    TextShowEffect* praise = nullptr;
    BoosterManager* boosters = nullptr;
    ScreenObjManager* screens = nullptr;
    navigation_test::RecordingScreen* menuScreen = nullptr;
    navigation_test::RecordingScreen* gameScreen = nullptr;
    navigation_test::RecordingPopup* winPopup = nullptr;
    navigation_test::RecordingPopup* coinsPopup = nullptr;
    // Names of the played clips in playing order, filled by the subscription made in SetUp.
    std::vector<std::string> sounds;
    int clicks = 0;

private:
    io_test::TempDir root_;
    std::string savedRoot_;
    uint64_t played_ = 0;
};

}  // namespace session_test
