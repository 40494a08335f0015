/*
 * Builds the scene that board tests run in: the stored layer strings, tiles, layers, and a canvas
 * with the managers and templates around them. The string helpers nest, with words inside variants
 * inside layers, while MakeLayer builds live tiles and links them to their neighbours. SetUp
 * creates the surroundings and an empty board; it makes no layer, so a test adds its own. Cells in
 * the strings and tiles in a layer use the same (x, y) coordinates, which is what lets them be
 * matched.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"
#include "engine/io/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombCell.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/LexicombObj.h"
#include "game/core/WordData.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/ArrowDirectionObj.h"
#include "game/hints/CurveMove.h"
#include "game/hints/EffectManager.h"
#include "game/hints/WordHintContainer.h"
#include "game/hints/WordHintTile.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/SpriteManager.h"
#include "support/TestHost.h"

namespace board_test {

// A grid cell (x, y).
using Cell = std::pair<int, int>;

// The edge of a tile in canvas units, and the spacing between columns and between rows.
inline constexpr float kCellSize = 100.0f;
// The time of the last key of the shake. It has to stay above 0.1, the time of the middle key, to
// keep the keys in order.
inline constexpr float kShakeLength = 0.2f;
inline constexpr float kAppearLength = 0.1f;

// A word's cells: letter i of word on path[i].
inline std::vector<LexicombCell> WordCells(const std::string& word, const std::vector<Cell>& path) {
    std::vector<LexicombCell> cells;
    // For CAT on (0,0), (0,1), (1,1), the second cell is (0,1) with letter A and word CAT. A path
    // shorter than the word gives fewer cells. One cell too many gets an empty letter, and two too
    // many make substr throw.
    for (size_t i = 0; i < path.size(); ++i) cells.push_back({path[i].first, path[i].second, word.substr(i, 1), word, 0});
    return cells;
}

// A variant: one word string per word.
inline std::string VariantString(const std::vector<std::vector<LexicombCell>>& words) {
    std::vector<std::string> wordStrings;
    // A word becomes JSON text first and is then stored as a string in the variant's JSON, so its
    // quotes are escaped once more at each level. A reader has to parse level by level.
    for (const std::vector<LexicombCell>& cells : words) wordStrings.push_back(JsonArray::ToJson(cells));
    return JsonArray::ToJson(wordStrings);
}

// A layer's stored string: one variant string per variant.
inline std::string LayerString(const std::vector<std::vector<std::vector<LexicombCell>>>& variants) {
    std::vector<std::string> variantStrings;
    for (const auto& words : variants) variantStrings.push_back(VariantString(words));
    return JsonArray::ToJson(variantStrings);
}

// Each text gets its own WordData, even when it occurs twice, so changing one entry leaves its
// twin alone.
inline std::vector<std::shared_ptr<WordData>> Words(const std::vector<std::string>& texts) {
    std::vector<std::shared_ptr<WordData>> words;
    for (const std::string& text : texts) words.push_back(std::make_shared<WordData>(WordData{text, 0, false}));
    return words;
}

// The neighbours of (x, y) on a hexagonal grid of columns, odd columns half a tile lower: up,
// upper-right, lower-right, down, lower-left, upper-left.
inline std::vector<Cell> HexNeighbours(int x, int y) {
    // side is the row shift towards the adjacent columns. (2,3) in an even column touches rows 4
    // and 3 beside it; (1,3) in an odd one touches rows 3 and 2. The relation is therefore mutual:
    // (2,3) lists (1,3) and the reverse. Results may lie off the grid, so callers have to filter
    // them.
    const int side = x % 2 == 0 ? 1 : 0;
    return {{x, y + 1}, {x + 1, y + side}, {x + 1, y + side - 1}, {x, y - 1}, {x - 1, y + side - 1}, {x - 1, y + side}};
}

// A tile as the layer template authors it: a holder placed on the board holds the tile at (0, 0);
// the tile's first child is the background block (with the shake), the second its letter; it
// carries an appear animation (not played on its own) and a flight.
inline LexicombObj* MakeTile(engine::GameObject* parent, int x, int y) {
    engine::GameObject* holder = engine::GameObject::Create("Cell " + std::to_string(x) + "," + std::to_string(y), parent);
    holder->transform->sizeDelta = {kCellSize, kCellSize};
    // Holders sit on a plain square grid, with odd columns at the same height as even ones. The
    // hexagonal shape exists in the neighbour links, not in these positions.
    holder->transform->anchoredPosition = {static_cast<float>(x) * kCellSize, static_cast<float>(y) * kCellSize};
    engine::GameObject* object = engine::GameObject::Create("Tile", holder);
    object->transform->sizeDelta = {kCellSize, kCellSize};
    // The block is created before the letter, and this order makes them first and second child.
    // Swapping the two would change the structure described above.
    engine::GameObject* block = engine::GameObject::Create("Block", object);
    block->AddComponent<engine::Image>();
    auto* shake = block->AddComponent<engine::Animation>();
    shake->playAutomatically = false;
    shake->AddClip(std::move(engine::AnimationClip("Shake").AddCurve(engine::AnimatedProperty::RotationZ,
                                                                       {{0.0f, 0.0f}, {0.1f, 10.0f}, {kShakeLength, 0.0f}})));
    shake->defaultClip = "Shake";
    engine::GameObject* letter = engine::GameObject::Create("Letter", object);
    auto* letterImage = letter->AddComponent<engine::Image>();
    auto* appear = object->AddComponent<engine::Animation>();
    appear->playAutomatically = false;
    appear->AddClip(std::move(engine::AnimationClip("Appear")
                                  .AddCurve(engine::AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {kAppearLength, 1.0f}})
                                  .AddCurve(engine::AnimatedProperty::ScaleY, {{0.0f, 0.0f}, {kAppearLength, 1.0f}})));
    appear->defaultClip = "Appear";
    object->AddComponent<CurveMove>()->speed = 4.0f;
    auto* tile = object->AddComponent<LexicombObj>();
    // The tile's own coordinates have to agree with its holder's place, since the tile itself sits
    // at the holder's origin.
    tile->SetXY(x, y);
    // These references are set by hand and point at the tile's own children and components, so one
    // tile's animation does not touch another's.
    tile->lexicombBKGObj = shake;
    tile->appearAnimation = appear;
    tile->wordImage = letterImage;
    return tile;
}

// A layer of width x height tiles with hexagonal neighbours; its tile list runs column by column.
inline LexicombContainer* MakeLayer(engine::GameObject* parent, int width, int height) {
    engine::GameObject* root = engine::GameObject::Create("Layer", parent);
    root->transform->sizeDelta = {kCellSize * static_cast<float>(width), kCellSize * static_cast<float>(height)};
    auto* layer = root->AddComponent<LexicombContainer>();
    std::map<Cell, LexicombObj*> byCell;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            LexicombObj* tile = MakeTile(root, x, y);
            // Tile (x, y) lands at index x * height + y: with a height of 3, (2, 1) is number 7.
            // Swapping the loops would break tests that index the list this way.
            layer->lexicombObjs.emplace_back(tile);
            byCell[{x, y}] = tile;
        }
    }
    // Linking needs a second pass, because a tile's neighbours may be created after it. Positions
    // off the layer are skipped without leaving a gap: in a 3 x 3 layer, corner (0, 0) gets three
    // links, (0,1), (1,1) and (1,0). An index in the list thus stands for a fixed direction only
    // where all six neighbours exist.
    for (const auto& [cell, tile] : byCell) {
        for (const Cell& neighbour : HexNeighbours(cell.first, cell.second)) {
            if (const auto found = byCell.find(neighbour); found != byCell.end()) tile->lexicombsConnectAround.emplace_back(found->second);
        }
    }
    return layer;
}

// A canvas with the session, the template registry, the letter pictures, the effect pools, the
// hint rows and the layers manager. Every letter has pictures except Q; A's differ from the rest.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored preferences are cleared before and after a test, so neither an earlier run nor
        // this one can affect the next.
        engine::Prefs::DeleteAll();
        const std::string art = std::string(LEXICOMB_ASSETS_DIR) + "/art/ui/";
        letterNormal = engine::Sprite::Load(art + "circle.svg");
        letterSelected = engine::Sprite::Load(art + "spark.svg");
        otherLetter = engine::Sprite::Load(art + "panel.svg");
        blockNormal = engine::Sprite::Load(art + "hex.svg");
        blockSelected = engine::Sprite::Load(art + "button.svg");

        // The batch lives until SetUp returns and so spans both the AddComponent calls and the
        // field assignments after them. Keep new wiring below this line. Layers that a test builds
        // later are outside it.
        engine::ActivationBatch batch;
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        session = engine::GameObject::Create("Session", canvas)->AddComponent<GameManager>();
        auto* templates = engine::GameObject::Create("Templates", canvas)->AddComponent<TemplateRegistry>();
        templates->arrowDirectionObjTemplate = ArrowTemplate();
        templates->trailTemplate = TrailTemplate();
        templates->wordHintTileTemplate = SlotTemplate();
        sprites = engine::GameObject::Create("Sprites", canvas)->AddComponent<SpriteManager>();
        // Index 0 is the normal block and index 1 the selected one.
        sprites->blocksSelected = {blockNormal, blockSelected};
        sprites->wordsImage.push_back({"A", letterNormal, letterSelected});
        // B to Z share one picture for both states, so a switch between normal and selected shows
        // in the picture only on A. Leaving out Q gives tests a letter for which no picture is
        // found.
        for (char letter = 'B'; letter <= 'Z'; ++letter) {
            if (letter != 'Q') sprites->wordsImage.push_back({std::string(1, letter), otherLetter, otherLetter});
        }
        effects = engine::GameObject::Create("Effects", canvas)->AddComponent<EffectManager>();
        engine::GameObject* rows = engine::GameObject::Create("HintRows", canvas);
        rows->AddComponent<engine::VerticalLayoutGroup>();
        hints = rows->AddComponent<WordHintTileManager>();
        hints->rowContainerTemplate = RowTemplate();
        hints->wordHintContainerTemplate = ContainerTemplate();
        board = engine::GameObject::Create("Board", canvas);
        // Room for 8 x 8 tiles of kCellSize.
        board->transform->sizeDelta = {800.0f, 800.0f};
        manager = board->AddComponent<LexicombContainerManager>();
    }
    void TearDown() override { engine::Prefs::DeleteAll(); }

    static engine::Prefab ArrowTemplate() {
        return engine::Prefab("Arrows", [](engine::GameObject& root) {
            auto* arrows = root.AddComponent<ArrowDirectionObj>();
            // Six arrows, as many as HexNeighbours returns directions.
            for (int i = 0; i < 6; ++i) arrows->arrows.emplace_back(engine::GameObject::Create("Arrow " + std::to_string(i), &root));
        });
    }
    static engine::Prefab TrailTemplate() {
        return engine::Prefab("Trail", [](engine::GameObject& root) { root.AddComponent<CurveMove>()->speed = 5.0f; });
    }
    static engine::Prefab SlotTemplate() {
        return engine::Prefab("WordHintTile", [](engine::GameObject& root) {
            root.transform->sizeDelta = {60.0f, 60.0f};
            engine::GameObject* letter = engine::GameObject::Create("Letter", &root);
            // All three references lead to the same letter object, so showing the completed object
            // also shows the picture. It starts inactive, which makes a new slot look empty.
            auto* slot = root.AddComponent<WordHintTile>();
            slot->textImage = letter->AddComponent<engine::Image>();
            slot->completedObj = letter;
            slot->rectText = letter->transform;
            letter->SetActive(false);
        });
    }
    static engine::Prefab RowTemplate() {
        return engine::Prefab("Row", [](engine::GameObject& root) {
            root.transform->sizeDelta = {1000.0f, 70.0f};
            root.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20.0f;
        });
    }
    static engine::Prefab ContainerTemplate() {
        return engine::Prefab("WordHintContainer", [](engine::GameObject& root) {
            root.transform->sizeDelta = {100.0f, 70.0f};
            engine::GameObject* word = engine::GameObject::Create("Word", &root);
            auto* wordText = word->AddComponent<engine::Text>();
            // The full word starts hidden, while the slots beside it are active.
            word->SetActive(false);
            engine::GameObject* slots = engine::GameObject::Create("Slots", &root);
            slots->transform->Stretch();
            auto* layout = slots->AddComponent<engine::HorizontalLayoutGroup>();
            layout->spacing = 10.0f;
            auto* container = root.AddComponent<WordHintContainer>();
            container->wordFull = wordText;
            // The container refers to parts of its own instance. The slots' parent is also the
            // object that carries the layout, so slots added under it are spaced by that layout.
            container->wordContainer = slots->transform;
            container->rectT = root.transform;
            container->horizontal = layout;
        });
    }

    // Declared first, the host is constructed before the other members and destroyed after them,
    // so the fixture's sprite references are released while it still exists. The raw pointers
    // below own nothing and are filled in by SetUp.
    testing_support::TestHost host;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* board = nullptr;
    GameManager* session = nullptr;
    SpriteManager* sprites = nullptr;
    EffectManager* effects = nullptr;
    WordHintTileManager* hints = nullptr;
    LexicombContainerManager* manager = nullptr;
    std::shared_ptr<engine::Sprite> letterNormal;
    std::shared_ptr<engine::Sprite> letterSelected;
    std::shared_ptr<engine::Sprite> otherLetter;
    std::shared_ptr<engine::Sprite> blockNormal;
    std::shared_ptr<engine::Sprite> blockSelected;
};

}  // namespace board_test
