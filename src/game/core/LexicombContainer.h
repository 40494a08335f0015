#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/LexicombCell.h"
#include "game/core/LexicombObj.h"
#include "game/core/WordData.h"
#include "game/framework/MonoHandler.h"
#include "game/hints/WordHintLayer.h"

// The tiles of each word in play on a layer, in letter order, by word text.
using LexicombsLayer = std::map<std::string, std::vector<engine::Ref<LexicombObj>>>;

// One board layer: the template's fixed set of tiles, of which a stored layout variant puts some
// in play with the letters of the layer's words. It also runs the layer's own animations (opening,
// stepping back, coming forward, shuffling) and the full-board reveal.
class LexicombContainer : public MonoHandler {
public:
    // All tiles of the template, in the template's order; the layout generator starts words on the
    // first ones.
    std::vector<engine::Ref<LexicombObj>> lexicombObjs;

    // The layer's index within the level, set by the layers manager.
    int Layer = 0;
    // The last set-up put at least one tile in play.
    bool LoadSuccess = false;
    // The last open, hide or next-layer animation has finished.
    bool FinishAnimation = false;
    // The opening animation has started since the last Reset.
    bool PlayingAnimation = false;
    // Seconds from the start of the last shuffle to the full regrowth of its tiles.
    float DurationLoadShuffleSuccess = 0.0f;
    // Seconds the booster buttons stay locked after a letter hint that completes a word.
    float DurationHintBoosterTime = kHintBoosterTime;

    // Lays out variant dataIndex of the stored layer string data (one string per variant) with the
    // layer's words, in level order; cells of found words stay out. In layout-generation mode it
    // only records data and words. The stored variants are checked against the words and the
    // template (PositionFile); a string that is unreadable or holds a variant the board cannot
    // play is logged once and, like an empty string, replaced by a layout made here by the
    // generator beside the layer. Variant 0 stands in for a variant the string is short of
    // (logged). A layer left with nothing to play leaves the level.
    void Setup(std::string data, std::vector<std::shared_ptr<WordData>> words, int dataIndex = 0);
    // Puts the cells' tiles in play, word by word, and reports ready to the layers manager 0.02 s
    // later.
    void SetupLexicomb();
    // Hides the arrows, takes every tile out of play and stops a running full-board reveal.
    void Reset();
    // Hides the direction arrow of every tile in play.
    void ResetSelected();
    // Activates or deactivates every tile of the template.
    void VisibleLexicombObj(bool visible);
    // Gives every tile in play the hint slot of its word's letter.
    void SetTargetMoveLexicombObj();
    // Counts one found tile (null counts too); the last one ends the layer: the next layer starts
    // at once, and this one hides 1 s later.
    void RemoveLexicombFound(LexicombObj* tile);
    // Ends the attempt in progress, shrinks the tiles, lays the remaining words out as a random
    // stored variant that puts them otherwise than the tiles shown (as they were when there is
    // none) and regrows them. The variant is stored with the level's progress at once.
    void Shuffle();
    // Some variant the layer may play puts the remaining words otherwise than the tiles shown.
    bool HasOtherLayout() const { return !OtherLayouts().empty(); }
    // The first-level tutorial on this layer (TutorialDemonstration): after 2 s, the hand traces
    // the first word still on the board, again and again, until a word is found.
    engine::Routine TutorialShowFirstWord();
    engine::Routine TutorialStart();

    // The extent, in layer units, of the tiles under the cells in play; empty without cells.
    engine::Rect PlayedBounds() const { return TileBounds(lexicombCells_); }
    // The layer's place in the board at scale: the tiles in play centred on the board's middle.
    engine::Vector2 CentredPosition(float scale) const { return PlayedBounds().Center() * -scale; }

    // The layer appears at the start of a level; with hide it stops taking touches.
    engine::Routine AnimationOpenLexicombBeginGame(bool hide);
    // Steps back behind the next layer: rows fade out, the layer to alpha 0.3 and 0.8 of the fit scale.
    engine::Routine AnimationHideLayer();
    // Comes forward as the current layer after 1.1 s: rows and layer back to alpha 1 and fit scale.
    engine::Routine AnimationNextLayer();
    // Tiles shrink to nothing, or regrow with their letters when loadGirdSuccess.
    engine::Routine AnimationShuffle(bool loadGirdSuccess);
    // Spells every remaining word letter by letter, each letter brought by a trail from position
    // (a booster button's world position). Runs on the caller; Reset stops it.
    engine::Routine BoosterShowFullWordOnLayer(engine::Vector3 position);

    // The layer's own opacity group (added when the object has none) and rectangle, fetched on
    // first use.
    engine::CanvasGroup* GetOpacityGroup();
    engine::RectTransform* GetRectT();
    const std::vector<std::shared_ptr<WordData>>& GetWordData() const { return wordDatas_; }
    const std::vector<engine::Ref<LexicombObj>>& GetLexicombObjsInGame() const { return lexicombObjsInGame_; }
    const std::vector<engine::Ref<LexicombObj>>& GetLexicombObjs() const { return lexicombObjs; }
    const std::vector<LexicombCell>& GetLexicombCells() const { return lexicombCells_; }
    // The tiles of each word in play, by word text; the game session reads it here, so it always
    // follows the layout shown.
    const LexicombsLayer& GetLexicombsLayer() const { return lexicombsLayer_; }
    const std::shared_ptr<WordHintLayer>& GetWordHintLayer() const { return wordHintLayer_; }
    const std::string& GetDataGrid() const { return dataGrid_; }
    int GetTotalCharRemainInLevel() const { return totalCharRemainInLevel_; }

    static constexpr float kHintBoosterTime = 1.5f;

private:
    // Reads and checks dataGrid_ into lexicombCellsData_, laying the words out now when it holds
    // no playable layout; lexicombCellsData_ stays empty when they cannot be laid out.
    void ReadLayout();
    // The cells of variant dataIndex of lexicombCellsData_, found words left out.
    std::vector<LexicombCell> RemainingCells(int dataIndex) const;
    // The variants the layer may play (the first GameManager::TOTAL_SHUFFLE_GIRD_ONE_LEVEL of those
    // stored) whose remaining cells put other letters on other tiles than the tiles shown.
    std::vector<int> OtherLayouts() const;
    // Variants laid out now by the generator beside the layer, which also replace dataGrid_; empty
    // (logged) when there is no generator or it finds no layout.
    std::string MakeLayoutNow();
    // The bounding box of the template tiles under cells.
    engine::Rect TileBounds(const std::vector<LexicombCell>& cells) const;
    // Fades each hint row and the layer to alpha over duration and scales the layer to scale.
    void FadeRowsAndLayer(float rowAlpha, float layerAlpha, float scale, float duration);
    void SetTouchable(bool touchable);

    static engine::Routine OpenRoutine(engine::Ref<LexicombContainer> self, bool hide);
    static engine::Routine HideRoutine(engine::Ref<LexicombContainer> self);
    static engine::Routine NextLayerRoutine(engine::Ref<LexicombContainer> self);
    static engine::Routine ShuffleRoutine(engine::Ref<LexicombContainer> self, bool loadGirdSuccess);
    static engine::Routine RevealRoutine(engine::Ref<LexicombContainer> self, engine::Vector3 position);
    // Sends one trail from start to tile; on arrival the tile is spelled, unless the reveal of
    // generation was stopped meanwhile.
    void SendRevealTrail(LexicombObj* tile, engine::Vector3 start, uint64_t generation);

    // Cells of the chosen variant still in play, in stored order.
    std::vector<LexicombCell> lexicombCells_;
    // The tiles in play, in the order of lexicombCells_.
    std::vector<engine::Ref<LexicombObj>> lexicombObjsInGame_;
    // The layer's words, in level order.
    std::vector<std::shared_ptr<WordData>> wordDatas_;
    // This layer's hint rows, built when it opens.
    std::shared_ptr<WordHintLayer> wordHintLayer_;
    LexicombsLayer lexicombsLayer_;
    // The stored variants as checked, each word by word.
    std::vector<std::vector<std::vector<LexicombCell>>> lexicombCellsData_;
    // The index in lexicombCellsData_ of the variant in play.
    int variant_ = 0;
    engine::Ref<engine::RectTransform> rectT_;
    engine::Ref<engine::CanvasGroup> opacityGroup_;
    // Tiles in play not yet found.
    int totalCharRemainInLevel_ = 0;
    // The stored string as last given to Setup (all variants).
    std::string dataGrid_;
    // Raised by Reset; a full-board reveal started under another value stops.
    uint64_t revealGeneration_ = 0;
};
