#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/WordData.h"
#include "game/framework/SingletonComponent.h"
#include "game/hints/WordHintContainer.h"
#include "game/hints/WordHintLayer.h"

class LexicombContainer;

// Builds the rows of letter slots of every board layer, keeps the current layer's rows and gives
// the letter hint. Words are packed into rows of at most 14 letters; rows are reused from level to
// level, word containers are made per level.
class WordHintTileManager : public SingletonComponent<WordHintTileManager> {
public:
    WordHintTileManager();

    // One row (authored).
    engine::Prefab rowContainerTemplate;
    // One word's slots (authored): a WordHintContainer at its root.
    engine::Prefab wordHintContainerTemplate;
    // Every word container made since the last Reset.
    std::vector<engine::Ref<WordHintContainer>> wordHintContainers;
    // One per board layer built since the last Reset, in build order.
    std::vector<std::shared_ptr<WordHintLayer>> wordHintLayers;
    // Every row object ever made, kept for reuse.
    std::vector<engine::Ref<engine::GameObject>> rowsContainer;
    // The rows in use in the current level.
    std::vector<engine::Ref<engine::GameObject>> rowsContainerInGame;
    // The rows of the layer being played.
    std::shared_ptr<WordHintLayer> currentWordHintLayer;
    // Work list: the words of each row while a layer is built.
    std::vector<std::vector<std::string>> wordsContainerRow;
    // Own rectangle, fetched on wake.
    engine::Ref<engine::RectTransform> rectT;
    // Rows taken so far in this level; the index of the next row to reuse.
    int countRowsInLevel = 0;
    // Raised when a letter hint completes a word; never empty.
    engine::Event<> OnEndWordWithHint;
    // The widest a slot is drawn, in the units of the rows' band, the parent's rectangle (scene;
    // 0: the rows keep their own size).
    float largestSlot = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    // Builds the rows and slots of one board layer's words and appends them to wordHintLayers.
    std::shared_ptr<WordHintLayer> GetWordHintLayer(const std::vector<std::shared_ptr<WordData>>& wordsOnLayer);
    // Layers are built from the last to the first: board layer i of n has hint layer n - 1 - i.
    void SetCurrentWordHintLayer(int index);
    // Forgets the level's slots: rows go back for reuse, word containers are destroyed.
    void Reset();
    // Scales the level's rows to fill their band: its widest row across it, its layer of most rows
    // down it, a slot no wider than largestSlot. This object stays centred in the band, which it
    // covers as drawn. Runs as each layer's rows are built and when the screen changes.
    void FitRows();

    // Reveals one letter: the next hidden letter of the word at the hint position, or of the next
    // word of the current layer that can take one. Does nothing when no word can.
    void BoosterWordHintTile();
    // Some word of the current layer can take a letter hint.
    bool HasWordForHint() const;
    // Reveals the next letter of the word at the hint position if it can take one.
    bool CheckIfCanShowHint();
    // The word at index of the current layer is not found and has a hidden letter.
    bool CanShowHint(int index) const;
    // When the coming hint reveals the chosen word's last letter: its tiles leave the board, the
    // word counts as found, and OnEndWordWithHint is raised.
    void TryGetFullWordByHint();

    // A reused inactive row or a new one under this object.
    engine::GameObject* RegisterRowContainer();
    // A new word container under row.
    WordHintContainer* RegisterWordHintContainer(engine::RectTransform* row);

private:
    // The current layer's words, or null between levels.
    static const std::vector<std::shared_ptr<WordData>>* CurrentWords(LexicombContainer* layer);
    // Advances the hint position by one, back to 0 after the last word of the layer.
    static void AdvanceHintPosition(int wordCount);
    // Packs the words into rows of at most MAX_WORD_ON_ONE_ROW letters, keeping their order.
    void SplitIntoRows(const std::vector<std::shared_ptr<WordData>>& wordsOnLayer);
};
