/*
 * Builds the scene and the levels that the booster tests run on. SetUp swaps the session scene's
 * booster bar for one with three priced boosters and registers a hint slot template. StartLevel
 * turns lists of words into snake-shaped layouts, plays the resulting level until the board opens,
 * and caches its board layers and hint layers. HintShows and ShownSlots read those caches, so a
 * test has to call StartLevel first.
 */
#include "unit/game/hints/HintsTestScene.h"

#include <algorithm>
#include <utility>

#include "content/LayerTemplate.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/WordHintTile.h"
#include "game/screens/SoundManager.h"
#include "game/services/UserDataStorage.h"

namespace hints_test {

namespace {

using board_test::Cell;

// The label and gold icon become children of the button, while the shake goes on the button's own
// object so that the whole button turns.
HintData MakeHintData(BoosterType type, int cost, engine::Button* button) {
    HintData data;
    data.boosterType = type;
    data.cost = cost;
    data.boosterText = engine::GameObject::Create("Label", button->gameObject)->AddComponent<engine::Text>();
    data.goldObj = engine::GameObject::Create("Gold", button->gameObject);
    data.goldObj->AddComponent<engine::Image>();
    auto* shake = button->gameObject->AddComponent<engine::Animation>();
    engine::AnimationClip clip("refused");
    // The rotation ends at the angle it starts from, so a finished shake leaves the button
    // upright.
    clip.AddCurve(engine::AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.1f, 10.0f}, {0.2f, 0.0f}});
    // The name has to be read before the clip is moved into AddClip below.
    shake->defaultClip = clip.Name();
    shake->playAutomatically = false;
    shake->AddClip(std::move(clip));
    data.refusedShake = shake;
    return data;
}

// A hint slot whose letter image starts with picture.
engine::Prefab PictureSlotTemplate(std::shared_ptr<engine::Sprite> picture) {
    // Capturing the shared pointer by value keeps the sprite alive for as long as the prefab can
    // still build slots.
    return engine::Prefab("WordHintTile", [picture](engine::GameObject& root) {
        root.transform->sizeDelta = {GameManager::SIZE_WORD_HINT_TILE, GameManager::SIZE_WORD_HINT_TILE};
        root.AddComponent<engine::Image>();
        engine::GameObject* letter = engine::GameObject::Create("Letter", &root);
        auto* image = letter->AddComponent<engine::Image>();
        image->sprite = picture;
        auto* slot = root.AddComponent<WordHintTile>();
        slot->textImage = image;
        slot->completedObj = letter;
        slot->rectText = letter->transform;
        // The slot's image, completedObj and rectText all refer to this one letter object, which
        // starts hidden.
        letter->SetActive(false);
    });
}

// The words' letters on consecutive cells of a snake up column 0, down column 1, up column 2...:
// each cell neighbours the next.
std::vector<std::vector<Cell>> SnakePaths(const std::vector<std::string>& words) {
    std::vector<std::vector<Cell>> paths;
    // The counter runs on across words, so no two words share a cell and a word may start in the
    // middle of a column.
    int next = 0;
    for (const std::string& word : words) {
        paths.emplace_back();
        for (size_t i = 0; i < word.size(); ++i, ++next) {
            const int x = next / LayerTemplate::kRows;
            const int row = next % LayerTemplate::kRows;
            // Odd columns run backwards so that the turn stays in one row: index kRows - 1 is the
            // last row of column 0, and index kRows is the last row of column 1.
            paths.back().emplace_back(x, x % 2 == 0 ? row : LayerTemplate::kRows - 1 - row);
        }
    }
    return paths;
}

// The same snake taken from its far end: the last word's last letter on its first cell.
std::vector<std::vector<Cell>> ReversedSnakePaths(const std::vector<std::string>& words) {
    std::vector<std::vector<Cell>> paths = SnakePaths(words);
    std::vector<Cell> cells;
    // The cells are copied out first because the loop below overwrites the paths in place.
    for (const std::vector<Cell>& path : paths) cells.insert(cells.end(), path.begin(), path.end());
    auto from = cells.rbegin();
    for (std::vector<Cell>& path : paths) {
        // Each path keeps its length and takes cells from the back. For CAT and DOG, C gets the
        // sixth cell of the snake and the final G gets the first.
        for (Cell& cell : path) cell = *from++;
    }
    return paths;
}

}  // namespace

void HintsTest::SetUp() {
    // The base scene comes first: the code below uses its canvas and its booster bar.
    session_test::SessionTest::SetUp();
    DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(false);
    templateLetter = engine::Sprite::Load(std::string(LEXICOMB_ASSETS_DIR) + "/art/ui/button.svg");
    SoundManager::Instance()->soundClipInfors.push_back({"hint_used", engine::Resources::LoadClip("sounds/hint_used")});

    engine::ActivationBatch batch;
    TemplateRegistry::Instance()->wordHintTileTemplate = PictureSlotTemplate(templateLetter);
    // The session scene's bar only shuffles: a full one takes its place.
    engine::Destroy(boosters->gameObject);
    engine::GameObject* bar = engine::GameObject::Create("Boosters", canvas);
    engine::Button* hintButton = AddButton("LetterHint", bar);
    engine::Button* fullButton = AddButton("FullWord", bar);
    fullButton->transform->anchoredPosition = {192.0f, -384.0f};
    engine::Button* shuffleButton = AddButton("Shuffle", bar);
    boosters = bar->AddComponent<BoosterManager>();
    // BoostersTest::Data looks an entry up by its type's numeric value minus one, so this order
    // must follow the enum.
    boosters->hintDatas = {MakeHintData(BoosterType::WORD_HINT_TILE, kHintCost, hintButton),
                           MakeHintData(BoosterType::SHOW_FULL_WORD, kFullWordCost, fullButton),
                           MakeHintData(BoosterType::SHUFFLE, kShuffleCost, shuffleButton)};
    boosters->buttonShowWordHintTile = hintButton;
    boosters->buttonShowFullWordOnLayer = fullButton;
    boosters->buttonShuffle = shuffleButton;
    boosters->buttonSetting = AddButton("Settings", canvas);
    coinButton = AddButton("Coins", canvas);
    boosters->buttonsCoins = {coinButton};
}

void HintsTest::TearDown() {
    DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(false);
    session_test::SessionTest::TearDown();
}

void HintsTest::StartLevel(const std::vector<std::vector<std::string>>& layerWords, const std::vector<std::string>& foundWords) {
    std::vector<session_test::LayerLayout> layouts;
    // A second variant gives the shuffle another layout to lay out.
    for (const std::vector<std::string>& words : layerWords) layouts.push_back({words, SnakePaths(words), {ReversedSnakePaths(words)}});
    level = AddLevel(layouts);
    if (!foundWords.empty()) {
        // Words are matched by their text, and those not listed are explicitly set to not
        // completed. Saving comes before the level is played, so that it starts as a resumed one.
        for (const std::shared_ptr<WordData>& word : level->wordsInLevel) {
            word->completed = std::find(foundWords.begin(), foundWords.end(), word->word) != foundWords.end();
        }
        level->SaveFoundWord();
    }
    PlayUntilOpen(level->ID);

    // The session divides the words into layers itself. Comparing its split with the requested one
    // keeps layer and word indices in the tests meaningful.
    std::vector<std::vector<std::string>> split;
    for (const auto& layer : session->GetAllWordsInLevel()) {
        split.emplace_back();
        for (const std::shared_ptr<WordData>& word : layer) split.back().push_back(word->word);
    }
    ASSERT_EQ(split, layerWords) << "the level's words make other layers";
    layers = manager->GetLexicombContainersInLevel();
    ASSERT_EQ(layers.size(), layerWords.size());
    // StartLevel may run several times in one test, so hint layers of the previous level are
    // dropped here.
    hintLayers.clear();
    for (const engine::Ref<LexicombContainer>& layer : layers) hintLayers.push_back(layer->GetWordHintLayer());
}

// Gives one count per word in the layer's word order: {1, 0} for CAT and DOG after one letter
// hint.
std::vector<int> HintsTest::HintShows(int layer) const {
    std::vector<int> shows;
    for (const std::shared_ptr<WordData>& word : Layer(layer).GetWordData()) shows.push_back(word->hintShow);
    return shows;
}

std::vector<bool> HintsTest::ShownSlots(int layer, int index) const {
    std::vector<bool> shown;
    const WordHintContainer& container =
        *hintLayers[static_cast<size_t>(layer)]->wordHintContainersInGame[static_cast<size_t>(index)];
    for (const engine::Ref<WordHintTile>& slot : container.wordHintTilesInGame) shown.push_back(slot->Show());
    return shown;
}

}  // namespace hints_test
