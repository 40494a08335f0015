#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombObj.h"
#include "game/framework/MonoHandler.h"

// The layout generator beside a board layer: random attempts at laying the layer's words out on
// its template, one attempt per call, until GameManager::TOTAL_SHUFFLE_GIRD_ONE_LEVEL variants are
// made; then jsonData holds the layer's stored string.
class LexicombContainerCreateLevelPosition : public MonoHandler {
public:
    // All variants of this layer are made.
    bool LoadBoardSuccess = false;
    // The finished layer string: one string per variant, variant 0 first.
    std::string jsonData;
    // The layers manager's count of finished layers; called once, when the last variant is made.
    std::function<void()> onLoadBoardSuccess;

    // The layer on the same object, fetched on first use.
    LexicombContainer* GetLexicombContainer();

    // Prepares for a new level: no variants, no layer string.
    void Setup();
    // One attempt at one variant. Words start on the first N tiles of the template (N = the
    // layer's letters), shuffled; each further letter goes to a free neighbour of the one before,
    // drawn from all but the last free one. An attempt that runs out of neighbours, or whose words
    // lie in separate islands (no tile of one word next to a tile of another), leaves no variant
    // (logged with the progress in layout-generation mode); tiles beyond the first N that it took
    // stay taken.
    void MakeLevelPosition();

    // The variants made so far, one string each.
    const std::vector<std::string>& GetGridCellsData() const { return gridCellsData_; }
    // The layer lists a word twice, so no layout can hold its words: logged at the first attempt
    // after Setup, and every later attempt returns at once.
    bool CannotLayOut() const { return cannotLayOut_; }

private:
    // Logs the failed attempt with the share of variants made so far.
    void LogProgress(int total) const;
    // The words of the attempt that have tiles fall into more than one group of neighbouring words.
    bool FormsIslands() const;
    std::string BuildVariant(const LexicombContainer& container) const;

    engine::Ref<LexicombContainer> lexicombContainer_;
    // The tiles a word may start on, during one attempt.
    std::vector<engine::Ref<LexicombObj>> lexicombObjsMakePosition_;
    std::vector<std::string> gridCellsData_;
    // The chain of tiles of each word, during one attempt.
    std::map<std::string, std::vector<engine::Ref<LexicombObj>>> lexicombsInLevel_;
    int countCreateBoardSuccess_ = 0;
    bool cannotLayOut_ = false;
};
