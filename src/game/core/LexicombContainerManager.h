#pragma once
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"
#include "game/core/GameState.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/LevelData.h"
#include "game/core/LexicombObj.h"
#include "game/framework/SingletonComponent.h"

// The board of the level being played: one pooled layer per layer of words, fed its stored layout,
// the opening sequence that stacks the layers until layer 0 lies on top, the change to the next
// layer and the win when none is left. Its object is the board area: it turns touches into a path
// of neighbouring tiles on the current layer and hands each new tile to the game session.
class LexicombContainerManager : public SingletonComponent<LexicombContainerManager>,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
public:
    // The resource folder of the position files.
    static constexpr const char* kPositionFolder = "LevelPosition/";
    static constexpr const char* kPositionSuffix = "_Position";
    // Layers wait here, out of sight, until their opening animation places them.
    static constexpr engine::Vector3 kParkedPosition{9999.0f, 9999.0f, 0.0f};
    // From a layer's drop-out to the check for an empty level.
    static constexpr float kEmptyLevelCheckDelay = 0.2f;
    // From SetUp to the generators' first attempt, in layout-authoring mode.
    static constexpr float kMakeLevelPositionDelay = 0.1f;

    // The board area: its size sets the layer scale and its plane receives touches (scene; its
    // own rectangle when unset).
    engine::Ref<engine::RectTransform> rectT;
    // Every layer object made so far; reused from level to level.
    std::vector<engine::Ref<LexicombContainer>> lexicombContainerList;
    // The layers of the current level, layer 0 first; a layer with nothing left to find leaves.
    std::vector<engine::Ref<LexicombContainer>> lexicombContainersInLevel;
    // Layout-authoring mode only: the generator of each layer.
    std::vector<engine::Ref<LexicombContainerCreateLevelPosition>> lexicombsMakeLevelPosition;
    // Moved to each touch; selection measures from its world position (scene; a child of its own
    // when unset).
    engine::Ref<engine::RectTransform> touchPoint;
    // The selection path, in the order the finger reached the tiles.
    std::vector<engine::Ref<LexicombObj>> lexicombSelectedContainer;
    GameState gameState = GameState::NONE;
    // The stored layout of each layer, in layer order.
    std::vector<std::string> datasBoardInLevel;
    // The layer in play; none between levels.
    engine::Ref<LexicombContainer> currentLexicombLayer;
    // Layers that reported ready during this set-up.
    int countLoadSuccess = 0;
    // The tile nearest to the last touch.
    engine::Ref<LexicombObj> lexicombSelected;
    // The layer the opening sequence works on, from the last layer down to 0.
    int LexicombContainerIndex = 0;
    // Position of the current layer in lexicombContainersInLevel.
    int currentLexicombContainerIndex = 0;
    // The uniform scale of every layer of the level: the largest layer's tiles fill the board
    // area, a tile no wider than largestTile.
    float ScaleContainer = 0.0f;
    // The widest a tile is drawn, in board-area units (scene; no limit when 0).
    float largestTile = 0.0f;
    // Every layer of the current set-up has reported ready.
    bool LoadAllBoardSuccess = false;

    const std::vector<engine::Ref<LexicombContainer>>& GetLexicombContainersInLevel() const { return lexicombContainersInLevel; }
    const std::vector<engine::Ref<LexicombContainerCreateLevelPosition>>& GetLexicombsMakeLevelPosition() const {
        return lexicombsMakeLevelPosition;
    }
    LexicombContainer* GetCurrentLexicombLayer() const { return currentLexicombLayer.Get(); }
    // The layer in play, or null when there is no board.
    static LexicombContainer* CurrentLayer() { return Exists() ? Instance()->GetCurrentLexicombLayer() : nullptr; }

    // Registers the instance and supplies the board area and the touch marker when the scene
    // leaves them unset.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The resource name of the level's position file: kPositionFolder + the word list's name +
    // kPositionSuffix.
    static std::string PositionResource(const LevelData& level);

    // Builds the board of the session's current level.
    void SetUp();
    // Clears the board: the layers go back to the pool and everything the manager runs stops.
    void Reset();
    // One frame after SetUp: makes and sets up one layer per layer of words.
    engine::Routine SetUpLexicombContainer();
    // A free layer object from the pool, or a new one from the layer template; null when the
    // template makes no layer.
    LexicombContainer* RegisterLexicombContainer();
    // The layer scale of the level in play (see ScaleContainer).
    float FitScale();
    // Fits the layers again after a layer's tiles moved (a shuffle) or the screen changed: every
    // layer scaled alike and centred on its tiles.
    void Refit();
    // A layer (or, in layout-authoring mode, a generator) is ready.
    void CountLexicombContainerLoadSuccess();
    // A layer with no word left to find drops out; a level left with no layer is won 0.2 s later.
    void RemoveLexicombContainerInLevel(LexicombContainer* layer);
    // The current layer is empty: the next one arrives, or the level is won.
    void LoadNextLexicombContainer();
    // Empties the selection path and hides the direction arrows.
    void ClearSelectWord();
    bool IsWordSelected(const LexicombObj* tile) const;
    // The first-level tutorial was started on this board (since the last Reset).
    bool TutorialStarted() const { return tutorialStarted_; }
    // The touch's world position on the board plane; the touch marker moves there.
    engine::Vector2 GetTouchPosition(engine::Vector2 screenPosition);
    // Extends or steps back the path with the tile under the touch marker; off the tiles nothing
    // changes.
    void SelectLexicomb(engine::Vector2 touchPosition);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    // The layer at position index of the level, or null (logged) when there is none.
    LexicombContainer* LevelLayer(int index) const;
    // Loads the current level's position file into datasBoardInLevel.
    void LoadPositionFile();
    // The in-play tile nearest to the touch marker among those whose touch radius reaches it, or
    // null.
    LexicombObj* NearestTile() const;
    // Wins the level when it has no layer left, kEmptyLevelCheckDelay from now; once per level,
    // however many layers dropped out.
    void ScheduleEmptyLevelCheck();
    // Opens the board (and the booster buttons) again.
    static void OpenBoard();
    static bool BoardOpen();

    // An empty-level check has won the current level.
    bool emptyLevelWon_ = false;
    bool tutorialStarted_ = false;
};
