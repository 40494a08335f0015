#include "game/hints/TutorialDemonstration.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/LexicombObj.h"
#include "game/hints/TutorialView.h"
#include "game/services/UserDataStorage.h"

namespace {

using Tiles = std::vector<engine::Ref<LexicombObj>>;

// The layer's tiles in play from the first one not yet found. The found tiles before it are left
// out here rather than taken off the layer, whose list stays in step with its cells.
Tiles InPlay(const LexicombContainer& layer) {
    const Tiles& tiles = layer.GetLexicombObjsInGame();
    const auto first = std::find_if(tiles.begin(), tiles.end(),
                                    [](const engine::Ref<LexicombObj>& tile) { return tile && !tile->isCompleted; });
    return Tiles(first, tiles.end());
}

// The tile is still in play on the layer, not found, and carries a letter of word.
bool InWord(const LexicombContainer& layer, const engine::Ref<LexicombObj>& tile, int word) {
    const Tiles& tiles = layer.GetLexicombObjsInGame();
    return tile && !tile->isCompleted && tile->keyWord == word && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The player's finger holds the tile: the tutorial leaves its look alone.
bool HeldByPlayer(const LexicombObj* tile) {
    const LexicombContainerManager* board = LexicombContainerManager::Instance();
    return board != nullptr && board->IsWordSelected(tile);
}

// The unit direction in x and y from one tile to the next.
engine::Vector3 Direction(const LexicombObj& from, const LexicombObj& to) {
    const engine::Vector2 d = to.transform->GetPosition().XY() - from.transform->GetPosition().XY();
    const float length = d.Length();
    return length > 0.0f ? engine::Vector3(d.x / length, d.y / length, 0.0f) : engine::Vector3();
}

}  // namespace

engine::Routine TutorialDemonstration::TutorialShowFirstWord(engine::Ref<LexicombContainer> layer) {
    TutorialView* view = TutorialView::Find();
    if (view == nullptr) co_return;
    const uint64_t demonstration = view->BeginDemonstration();
    co_await engine::WaitForSeconds(kFirstWordDelay);
    co_await engine::WaitUntil([layer] { return !layer || layer->FinishAnimation; });
    co_await Demonstrate(layer, view, demonstration);
}

engine::Routine TutorialDemonstration::TutorialStart(engine::Ref<LexicombContainer> layer) {
    TutorialView* view = TutorialView::Find();
    if (view == nullptr) co_return;
    co_await Demonstrate(layer, view, view->BeginDemonstration());
}

engine::Routine TutorialDemonstration::Demonstrate(engine::Ref<LexicombContainer> layer, engine::Ref<TutorialView> view,
                                                   uint64_t demonstration) {
    // Another demonstration took the hand over, or the view or layer went away: leave everything
    // to it.
    const auto superseded = [&] { return !layer || !view || !view->IsCurrentDemonstration(demonstration); };
    const auto onBoard = [&] { return layer && layer->gameObject->ActiveInHierarchy(); };
    // Set by the hand's callback; shared with it, since it may come after this routine is gone.
    const auto done = std::make_shared<bool>(false);
    const auto report = [done](bool value) { *done = value; };
    // The hand's sequence has reported, or ended without a report (killed with the tutorial's end).
    const auto handStopped = [done, view] { return *done || !view || !view->handSequence.IsPlaying(); };

    // A word found before the first pass ends the tutorial before the hand shows.
    while (!superseded() && onBoard() && !DataModel::UserDataStorage::IsTutorialComplete()) {
        const Tiles tiles = InPlay(*layer);
        const int word = tiles.empty() ? 0 : tiles.front()->keyWord;

        // Each pass starts with the hand appearing on the word's first tile.
        if (!tiles.empty()) view->PlaceHand(tiles.front()->transform->GetPosition());
        *done = false;
        view->StartHand(report);
        co_await engine::WaitUntil(handStopped);
        if (superseded()) co_return;

        engine::Ref<LexicombObj> previous;
        for (const engine::Ref<LexicombObj>& tile : tiles) {
            if (!onBoard()) break;
            if (!InWord(*layer, tile, word)) continue;
            *done = false;
            view->MoveTo(tile->transform->GetPosition(), report);
            co_await engine::WaitUntil(handStopped);
            if (superseded()) co_return;
            // Found or taken off the board during the move.
            if (!InWord(*layer, tile, word)) continue;
            if (!HeldByPlayer(tile.Get())) {
                tile->SetSelected(true, false);
                if (previous) previous->ShowArrowDirection(Direction(*previous, *tile));
            }
            previous = tile;
        }
        if (!onBoard()) break;
        if (InPlay(*layer).empty()) view->HideHand();

        co_await engine::WaitForSeconds(kLitPause);
        if (superseded()) co_return;
        for (const engine::Ref<LexicombObj>& tile : InPlay(*layer)) {
            if (InWord(*layer, tile, word) && !HeldByPlayer(tile.Get())) {
                tile->SetSelected(false, false);
                tile->HideArrow();
            }
        }
        if (DataModel::UserDataStorage::IsTutorialComplete() || InPlay(*layer).empty()) break;
    }
    if (!superseded()) view->HideHand();
}
