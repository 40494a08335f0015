/*
 * Runs one layer of the letter board, from its stored layout to the moment its last tile is found.
 * Setup reads the layout variants, or has them generated, leaves out the cells of completed words
 * and puts the remaining letters on tiles. OpenRoutine must then run once, because it looks up the
 * hint layer that tile targets and row fades depend on. RemoveLexicombFound counts tiles down and
 * calls for the next layer at zero. Shuffle shrinks the tiles, calls Setup again with another
 * variant and grows them back. Each Reset raises revealGeneration_, which stops reveals still
 * under way.
 */
#include "game/core/LexicombContainer.h"

#include "game/hints/TutorialDemonstration.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/LayerCount.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/PositionFile.h"
#include "game/framework/Timer.h"
#include "game/framework/UIAnimation.h"
#include "game/hints/EffectManager.h"
#include "game/hints/WordHintTileManager.h"

namespace {

constexpr float kReportDelay = 0.02f;
constexpr float kClearedLayerDelay = 1.0f;
constexpr float kOpenTileStep = 0.02f;
constexpr float kOpenSettle = 0.3f;
constexpr float kLayerTween = 0.5f;
constexpr float kHiddenAlpha = 0.3f;
constexpr float kHiddenScale = 0.8f;
// Slightly longer than kClearedLayerDelay, 1.1 s against 1.0 s.
constexpr float kNextLayerDelay = 1.1f;
constexpr float kShuffleTween = 0.2f;
constexpr float kShuffleTileStep = 0.02f;
// Time allowed per tile before Shuffle swaps the layout. For 20 tiles that is 1.4 s, while
// shrinking them takes about 20 * 0.02 + 0.2 = 0.6 s, so the tiles have vanished before their
// letters change.
constexpr float kShufflePerTile = 0.07f;
constexpr float kRevealLetterStep = 0.1f;
constexpr float kRevealWordPause = 1.1f;
const engine::Vector3 kRevealStartOffset{0.5f, 0.5f, 0.0f};
// Attempts at a layout made at play time; a layout the template can hold is found in far fewer.
constexpr int kLayoutAttempts = 500;

// May be null, so each caller tests the result or falls back to a scale of 1.
LexicombContainerManager* Manager() { return LexicombContainerManager::Instance(); }

// What the player sees of a layout: the letter on each tile, by the tile's coordinates, sorted.
using Placement = std::vector<std::tuple<int, int, std::string>>;

void ScaleTo(engine::RectTransform* rect, float scale, float duration) {
    UIAnimation::ScaleX(rect, scale, duration)->Play();
    UIAnimation::ScaleY(rect, scale, duration)->Play();
}

// "LexicombContainer: level 12 (LevelPosition/level_0012_Position), layer 1", the level named when
// the session has one.
std::string LayerName(int layer) {
    const GameManager* session = GameManager::Instance();
    const std::shared_ptr<LevelData> level = session != nullptr ? session->GetCurrentLevelData() : nullptr;
    const std::string where =
        level ? "level " + std::to_string(level->ID) + " (" + LexicombContainerManager::PositionResource(*level) + "), " : std::string();
    return "LexicombContainer: " + where + "layer " + std::to_string(layer);
}

// Why a stored layout cannot be played, after the layer's name: its first refused variant and how
// many there are.
std::string WhyUnplayable(const PositionFile::Layer& layout) {
    // Meant for a layout that is not playable. A fault concerns the whole text and is reported
    // first; without one there must be at least one refusal, as the first is read unchecked.
    if (!layout.fault.empty()) return ": the stored layout cannot be read (" + layout.fault + ")";
    const PositionFile::Refusal& first = layout.refusals.front();
    std::string text = ", variant " + std::to_string(first.variant) + " refused (" + first.reason + ")";
    if (layout.refusals.size() > 1) {
        text += ", " + std::to_string(layout.refusals.size()) + " of " + std::to_string(layout.variants.size()) + " variants refused";
    }
    return text;
}

}  // namespace

// The text and the words are taken by value because Shuffle passes this object's own members; the
// copies are then moved into place. Reset comes first but keeps both members, so a repeated Setup
// can start from them.
void LexicombContainer::Setup(std::string data, std::vector<std::shared_ptr<WordData>> words, int dataIndex) {
    Reset();
    wordDatas_ = std::move(words);
    dataGrid_ = std::move(data);
    DurationHintBoosterTime = kHintBoosterTime;
    const GameManager* session = GameManager::Instance();
    // In generation mode the layer keeps its words and has no cells; nothing is read, placed or
    // reported to the manager.
    if (session != nullptr && session->GetMakeLevelPosition()) return;

    ReadLayout();
    // Tested only when variants were read, since an empty list is handled further down. With five
    // variants, an index of 5 or -1 is logged and becomes 0.
    if (!lexicombCellsData_.empty() && (dataIndex < 0 || dataIndex >= static_cast<int>(lexicombCellsData_.size()))) {
        engine::Log::Error(LayerName(Layer) + " has " + std::to_string(lexicombCellsData_.size()) + " stored variants, not variant " +
                           std::to_string(dataIndex) + "; playing variant 0");
        dataIndex = 0;
    }
    if (!lexicombCellsData_.empty()) {
        variant_ = dataIndex;
        lexicombCells_ = RemainingCells(dataIndex);
    }

    // Reached when no layout could be had and also when every word is already completed. The layer
    // takes itself off the manager's list, and LoadSuccess stays false.
    if (lexicombCells_.empty()) {
        if (LexicombContainerManager* manager = Manager()) manager->RemoveLexicombContainerInLevel(this);
        return;
    }
    SetupLexicomb();
}

void LexicombContainer::ReadLayout() {
    std::vector<std::string> texts;
    for (const std::shared_ptr<WordData>& word : wordDatas_) texts.push_back(word->word);
    const PositionFile::Board board = PositionFile::Board::Of(lexicombObjs);
    PositionFile::Layer layout;
    // No string at all: the layers manager has said why.
    if (!dataGrid_.empty()) {
        layout = PositionFile::ReadLayer(dataGrid_, texts, board);
        if (!layout.Playable()) engine::Log::Warning(LayerName(Layer) + WhyUnplayable(layout) + "; laying its words out now");
    }
    if (!layout.Playable()) {
        // Generated text goes through the same ReadLayer check as stored text, so a layout that
        // does not fit the words or the board is not played either.
        const std::string made = MakeLayoutNow();
        if (!made.empty()) layout = PositionFile::ReadLayer(made, texts, board);
    }
    if (!layout.Playable()) return;
    // Relies on Playable meaning that every variant was read, as each one is used without a test.
    // The order is kept, so an index into lexicombCellsData_ is the variant number that gets
    // stored with the level.
    for (std::optional<PositionFile::Variant>& variant : layout.variants) lexicombCellsData_.push_back(std::move(variant->words));
}

std::vector<LexicombCell> LexicombContainer::RemainingCells(int dataIndex) const {
    std::vector<LexicombCell> cells;
    // The index must be in range; Setup and OtherLayouts make sure of that before calling. Cells
    // stay in stored order, so a word's letters remain next to each other, which the word
    // numbering and the hint targets need.
    for (const std::vector<LexicombCell>& word : lexicombCellsData_[static_cast<size_t>(dataIndex)]) {
        for (const LexicombCell& cell : word) {
            const bool found = std::any_of(wordDatas_.begin(), wordDatas_.end(), [&cell](const std::shared_ptr<WordData>& w) {
                return w->completed && w->word == cell.keyWord;
            });
            if (!found) cells.push_back(cell);
        }
    }
    return cells;
}

// The smallest rectangle around the holders of the tiles these cells use, in the layer's own
// unscaled coordinates; an anchored position is taken as a holder's centre. Holders of size 80 at
// (0, 0) and (100, 0) give x from -40 to 140, so a width of 180 and a height of 80. Without a
// matching tile the result is a default Rect.
engine::Rect LexicombContainer::TileBounds(const std::vector<LexicombCell>& cells) const {
    std::optional<engine::Rect> bounds;
    for (const engine::Ref<LexicombObj>& tile : lexicombObjs) {
        if (!tile || tile->gameObject->Parent() == nullptr) continue;
        if (std::none_of(cells.begin(), cells.end(), [&tile](const LexicombCell& c) { return c.x == tile->x && c.y == tile->y; })) continue;
        // Each tile rests in a holder at its place on the layer.
        const engine::RectTransform* holder = tile->gameObject->Parent()->transform;
        const engine::Vector2 from = holder->anchoredPosition - holder->sizeDelta * 0.5f;
        const engine::Vector2 to = holder->anchoredPosition + holder->sizeDelta * 0.5f;
        if (bounds) {
            const engine::Vector2 low{std::min(bounds->x, from.x), std::min(bounds->y, from.y)};
            const engine::Vector2 high{std::max(bounds->Max().x, to.x), std::max(bounds->Max().y, to.y)};
            bounds = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
        } else {
            bounds = engine::Rect{from.x, from.y, to.x - from.x, to.y - from.y};
        }
    }
    return bounds.value_or(engine::Rect{});
}

// Compares what is visible, not variant numbers: a variant that puts the same letters on the same
// tiles is left out even if they belong to other words. That also excludes the layout on screen,
// so a shuffle to a returned variant changes the board.
std::vector<int> LexicombContainer::OtherLayouts() const {
    Placement shown;
    for (const engine::Ref<LexicombObj>& tile : lexicombObjsInGame_) {
        // Tiles already found are skipped to match RemainingCells, which leaves out completed
        // words. Both lists are sorted because tiles and cells may come in different orders.
        if (tile && !tile->isCompleted) shown.emplace_back(tile->x, tile->y, tile->GetWord());
    }
    std::sort(shown.begin(), shown.end());
    const GameManager* session = GameManager::Instance();
    const int playable = session != nullptr ? session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL : GameManager::kStoredVariants;
    std::vector<int> others;
    // The session's limit and the number of variants actually read both bound the choice, so
    // RemainingCells gets a valid index.
    for (int variant = 0; variant < std::min(playable, static_cast<int>(lexicombCellsData_.size())); ++variant) {
        Placement placed;
        for (const LexicombCell& cell : RemainingCells(variant)) placed.emplace_back(cell.x, cell.y, cell.letter);
        std::sort(placed.begin(), placed.end());
        if (placed != shown) others.push_back(variant);
    }
    return others;
}

std::string LexicombContainer::MakeLayoutNow() {
    auto* generator = gameObject->GetComponent<LexicombContainerCreateLevelPosition>();
    if (generator == nullptr || GameManager::Instance() == nullptr) {
        engine::Log::Error(LayerName(Layer) + " has no layout generator; its words cannot be laid out");
        return {};
    }
    // A fresh start, as in generation mode: every tile free, no report to the layers manager.
    for (const engine::Ref<LexicombObj>& tile : lexicombObjs) {
        if (tile) tile->SetHasWord(false);
    }
    // The callback is taken off while the generator runs, so that a success here does not go
    // through the normal report, and is put back once the generator has been reset.
    const std::function<void()> report = std::exchange(generator->onLoadBoardSuccess, nullptr);
    generator->Setup();
    // Runs without yielding, so the attempt limit bounds how long the game can stall here. It ends
    // early on success or when the generator says the words cannot be laid out.
    for (int attempt = 0; attempt < kLayoutAttempts && !generator->LoadBoardSuccess && !generator->CannotLayOut(); ++attempt) {
        generator->MakeLevelPosition();
    }
    // Both results are fetched before the second Setup, which starts the generator afresh.
    const std::vector<std::string> made = generator->GetGridCellsData();
    const bool cannot = generator->CannotLayOut();
    generator->Setup();
    generator->onLoadBoardSuccess = report;
    if (made.empty()) {
        // A layer the generator cannot lay out is logged by the generator.
        if (!cannot) {
            engine::Log::Error(LayerName(Layer) + ": no layout found in " + std::to_string(kLayoutAttempts) + " attempts; the layer is skipped");
        }
        return {};
    }
    // Kept as the layer's layout text, so a later shuffle picks among these variants instead of
    // generating new ones.
    dataGrid_ = JsonArray::ToJson(made);
    return dataGrid_;
}

void LexicombContainer::SetupLexicomb() {
    // Number of the word among the remaining ones, raised whenever the cell's word changes. Cells
    // spelling CAT and then DOG get 0, 0, 0, 1, 1, 1; RevealRoutine uses the number to pause
    // between words.
    int k = 0;
    // Needs at least one cell; Setup returns before this call when there is none.
    std::string currentWord = lexicombCells_.front().keyWord;
    for (const LexicombCell& cell : lexicombCells_) {
        if (cell.keyWord != currentWord) {
            ++k;
            currentWord = cell.keyWord;
        }
        const auto found = std::find_if(lexicombObjs.begin(), lexicombObjs.end(), [&cell](const engine::Ref<LexicombObj>& tile) {
            return tile && tile->x == cell.x && tile->y == cell.y;
        });
        // A cell with no tile at its coordinates is passed over and so is not counted below;
        // otherwise the layer could never reach zero remaining tiles.
        if (found == lexicombObjs.end()) continue;
        LexicombObj* tile = found->Get();
        tile->gameObject->SetActive(true);
        // The letter stays hidden until the opening or the second half of a shuffle shows it.
        tile->VisibleWord(false);
        lexicombsLayer_[cell.keyWord].emplace_back(tile);
        tile->Setup(cell.letter, cell.keyWord, k);
        lexicombObjsInGame_.emplace_back(tile);
    }
    LoadSuccess = true;
    totalCharRemainInLevel_ = static_cast<int>(lexicombObjsInGame_.size());
    // Reported a moment later, so that the manager is not called back from inside Setup.
    Timer::Schedule(this, kReportDelay, [] {
        if (LexicombContainerManager* manager = Manager()) manager->CountLexicombContainerLoadSuccess();
    });
}

void LexicombContainer::SetTargetMoveLexicombObj() {
    // Does nothing until OpenRoutine has found the hint layer. Reset leaves that layer in place,
    // so a shuffled board can aim its tiles again without reopening.
    if (!wordHintLayer_) return;
    const std::vector<engine::Ref<LexicombObj>> tiles = lexicombObjsInGame_;
    for (const engine::Ref<WordHintContainer>& container : wordHintLayer_->wordHintContainersInGame) {
        if (!container) continue;
        const std::string word = container->GetWordFull();
        const auto first = std::find_if(tiles.begin(), tiles.end(), [&word](const engine::Ref<LexicombObj>& tile) {
            return tile && tile->GetFullWord() == word;
        });
        if (first == tiles.end()) continue;
        // Takes the tiles from the word's first one onwards as its letters in order. If DOG starts
        // at index 3, tiles 3, 4 and 5 get hint tiles 0, 1 and 2; the second bound keeps a longer
        // hint row from running past the list.
        const size_t p = static_cast<size_t>(first - tiles.begin());
        const size_t letters = static_cast<size_t>(container->TotalWordHintTilesInGame());
        for (size_t j = 0; j < letters && p + j < tiles.size(); ++j) {
            if (tiles[p + j]) tiles[p + j]->Target = container->GetWordHintTile(static_cast<int>(j));
        }
    }
}

// To be called once per tile found, since each call lowers the count, even with a null tile. The
// tile stays in lexicombObjsInGame_ and is only marked, so code walking that list has to test
// isCompleted.
void LexicombContainer::RemoveLexicombFound(LexicombObj* tile) {
    --totalCharRemainInLevel_;
    if (tile != nullptr) tile->isCompleted = true;
    if (totalCharRemainInLevel_ > 0) return;
    Timer::Schedule(this, kClearedLayerDelay, [this] {
        if (wordHintLayer_) wordHintLayer_->VisibleRow(false);
        VisibleLexicombObj(false);
        gameObject->SetActive(false);
    });
    // The next layer is requested at once, while this one stays visible for another second before
    // its rows and tiles are switched off.
    if (LexicombContainerManager* manager = Manager()) manager->LoadNextLexicombContainer();
}

void LexicombContainer::Shuffle() {
    GameManager* session = GameManager::Instance();
    // The tiles are about to change under the finger: the attempt ends here, in the session and
    // in the layers manager, and the next one starts from nothing.
    if (session != nullptr) session->CancelSelectedWord();
    const std::vector<int> others = OtherLayouts();
    // With no different layout to offer, the current variant is played again, and the animation
    // and the rebuild still run. Range is used with an exclusive upper bound, so the index stays
    // inside the list.
    const int variant =
        others.empty() ? variant_ : others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    // Stored now, in the write of whatever paid for the shuffle, so a restart shows it.
    if (session != nullptr && session->currentLevelData) session->currentLevelData->SaveLayerVariant(Layer, variant);
    StartRoutine(AnimationShuffle(false));
    // Found tiles still in the list count too, as the shrinking routine also steps through them.
    const float delay = static_cast<float>(lexicombObjsInGame_.size()) * kShufflePerTile;
    Timer::Schedule(this, delay, [this, variant] {
        Setup(dataGrid_, wordDatas_, variant);
        // The new variant may cover other tiles, so the board is fitted again before the tiles
        // grow back.
        if (LexicombContainerManager* manager = Manager()) manager->Refit();
        StartRoutine(AnimationShuffle(true));
    });
    // Allows the same time for growing back as for shrinking: with 20 tiles, 1.4 s each way and
    // 2.8 s in all.
    DurationLoadShuffleSuccess = delay * 2.0f;
}

void LexicombContainer::Reset() {
    // Has to come before the list is cleared, because it finds the arrows to hide through
    // lexicombObjsInGame_.
    ResetSelected();
    lexicombsLayer_.clear();
    PlayingAnimation = false;
    lexicombObjsInGame_.clear();
    VisibleLexicombObj(false);
    LoadSuccess = false;
    lexicombCells_.clear();
    lexicombCellsData_.clear();
    variant_ = 0;
    FinishAnimation = false;
    // RevealRoutine and the trails in flight compare this with the value they started with, and
    // give up instead of acting on tiles that now hold other letters.
    ++revealGeneration_;
}

void LexicombContainer::ResetSelected() {
    for (const engine::Ref<LexicombObj>& tile : lexicombObjsInGame_) {
        if (tile) tile->HideArrow();
    }
}

void LexicombContainer::VisibleLexicombObj(bool visible) {
    for (const engine::Ref<LexicombObj>& tile : lexicombObjs) {
        if (tile) tile->gameObject->SetActive(visible);
    }
}

engine::CanvasGroup* LexicombContainer::GetOpacityGroup() {
    if (!opacityGroup_) opacityGroup_ = gameObject->GetOrAddComponent<engine::CanvasGroup>();
    return opacityGroup_.Get();
}

engine::RectTransform* LexicombContainer::GetRectT() {
    if (!rectT_) rectT_ = transform;
    return rectT_.Get();
}

void LexicombContainer::SetTouchable(bool touchable) {
    engine::CanvasGroup* group = GetOpacityGroup();
    group->blocksRaycasts = touchable;
    group->interactable = touchable;
}

void LexicombContainer::FadeRowsAndLayer(float rowAlpha, float layerAlpha, float scale, float duration) {
    if (wordHintLayer_) {
        for (const engine::Ref<engine::GameObject>& row : wordHintLayer_->rowObjs) {
            if (row) UIAnimation::Alpha(row.Get(), rowAlpha, duration)->Play();
        }
    }
    // Called for its side effect: the CanvasGroup exists before the alpha tween on this object
    // starts.
    GetOpacityGroup();
    UIAnimation::Alpha(gameObject, layerAlpha, duration)->Play();
    ScaleTo(GetRectT(), scale, duration);
}

// The routines take the layer as a Ref instead of using this, since it may be destroyed while they
// wait. A new wait in any of them needs the same test of self after it.
engine::Routine LexicombContainer::AnimationOpenLexicombBeginGame(bool hide) { return OpenRoutine(this, hide); }
engine::Routine LexicombContainer::AnimationHideLayer() { return HideRoutine(this); }
engine::Routine LexicombContainer::AnimationNextLayer() { return NextLayerRoutine(this); }
engine::Routine LexicombContainer::AnimationShuffle(bool loadGirdSuccess) { return ShuffleRoutine(this, loadGirdSuccess); }
engine::Routine LexicombContainer::BoosterShowFullWordOnLayer(engine::Vector3 position) { return RevealRoutine(this, position); }

engine::Routine LexicombContainer::OpenRoutine(engine::Ref<LexicombContainer> self, bool hide) {
    if (hide) self->SetTouchable(false);
    self->PlayingAnimation = true;
    const LexicombContainerManager* manager = Manager();
    self->GetRectT()->anchoredPosition = self->CentredPosition(manager != nullptr ? manager->ScaleContainer : 1.0f);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    if (WordHintTileManager* hints = WordHintTileManager::Instance()) self->wordHintLayer_ = hints->GetWordHintLayer(self->wordDatas_);
    // A copy, because a Reset during the waits would clear the member list under the loop. The
    // Refs in it turn null if a tile is destroyed.
    const std::vector<engine::Ref<LexicombObj>> tiles = self->lexicombObjsInGame_;
    for (const engine::Ref<LexicombObj>& tile : tiles) {
        co_await engine::WaitForSeconds(kOpenTileStep);
        if (!self) co_return;
        if (!tile) continue;
        tile->gameObject->SetActive(true);
        tile->ShowText();
        if (tile->appearAnimation && tile->appearAnimation->Play()) continue;
        // A tile without an appear animation shows at its full scale at once.
        tile->GetRectT()->localScale = {tile->GetScaleOrigin(), tile->GetScaleOrigin()};
    }
    // Needs the hint layer found above. For 20 tiles this point comes after about 0.4 s, and
    // FinishAnimation follows 0.3 s later.
    self->SetTargetMoveLexicombObj();
    co_await engine::WaitForSeconds(kOpenSettle);
    if (!self) co_return;
    self->FinishAnimation = true;
}

engine::Routine LexicombContainer::HideRoutine(engine::Ref<LexicombContainer> self) {
    self->SetTouchable(false);
    const LexicombContainerManager* manager = Manager();
    // The layer shrinks relative to the board's scale: at a ScaleContainer of 0.5 it goes to 0.4.
    // Its rows are switched off only after the wait, so their fade can be seen.
    self->FadeRowsAndLayer(0.0f, kHiddenAlpha, kHiddenScale * (manager != nullptr ? manager->ScaleContainer : 1.0f), kLayerTween);
    LexicombObj::ShowWaitingLook(self->lexicombObjsInGame_, true, kLayerTween);
    co_await engine::WaitForSeconds(kLayerTween);
    if (!self) co_return;
    if (self->wordHintLayer_) self->wordHintLayer_->VisibleRow(false);
    self->FinishAnimation = true;
}

engine::Routine LexicombContainer::NextLayerRoutine(engine::Ref<LexicombContainer> self) {
    self->FinishAnimation = false;
    co_await engine::WaitForSeconds(kNextLayerDelay);
    if (!self) co_return;
    // The rows are switched on before the fade, as HideRoutine left them inactive.
    if (self->wordHintLayer_) self->wordHintLayer_->VisibleRow(true);
    const LexicombContainerManager* manager = Manager();
    self->FadeRowsAndLayer(1.0f, 1.0f, manager != nullptr ? manager->ScaleContainer : 1.0f, kLayerTween);
    LexicombObj::ShowWaitingLook(self->lexicombObjsInGame_, false, kLayerTween);
    if (LayerCount::Exists()) LayerCount::Instance()->Show(self->Layer);
    co_await engine::WaitForSeconds(kLayerTween);
    if (!self) co_return;
    // Touch comes back last, so no word can be started while the layer is still growing.
    self->SetTouchable(true);
    self->FinishAnimation = true;
}

engine::Routine LexicombContainer::ShuffleRoutine(engine::Ref<LexicombContainer> self, bool loadGirdSuccess) {
    // Touch is off for the shrinking pass (false) and on again as soon as the growing pass (true)
    // begins.
    self->SetTouchable(loadGirdSuccess);
    const std::vector<engine::Ref<LexicombObj>> tiles = self->lexicombObjsInGame_;
    for (const engine::Ref<LexicombObj>& tile : tiles) {
        if (tile) ScaleTo(tile->GetRectT(), loadGirdSuccess ? 1.0f : 0.0f, kShuffleTween);
        if (self->LoadSuccess) {
            if (tile) tile->VisibleWord(true);
            // Aims the tiles at their hint tiles again, since Setup has filled the list anew for
            // the growing pass.
            self->SetTargetMoveLexicombObj();
        }
        co_await engine::WaitForSeconds(kShuffleTileStep);
        if (!self) co_return;
    }
}

engine::Routine LexicombContainer::RevealRoutine(engine::Ref<LexicombContainer> self, engine::Vector3 position) {
    const uint64_t generation = self->revealGeneration_;
    const auto stopped = [&self, generation] { return !self || self->revealGeneration_ != generation; };
    const engine::Vector3 start = position + kRevealStartOffset;
    // This reference is used only before the first wait; after that self may be gone, so the loop
    // goes through self each time.
    std::vector<engine::Ref<LexicombObj>>& inGame = self->lexicombObjsInGame_;
    while (!inGame.empty() && (!inGame.front() || inGame.front()->isCompleted)) inGame.erase(inGame.begin());
    int currentWord = inGame.empty() ? 0 : inGame.front()->GetKeyWord();
    // By index: the list is read afresh after every wait.
    for (size_t i = 0; i < self->lexicombObjsInGame_.size(); ++i) {
        LexicombObj* tile = self->lexicombObjsInGame_[i].Get();
        if (tile == nullptr || tile->isCompleted) continue;
        // Two words of three letters take 6 * 0.1 + 1.1 = 1.7 s, the long pause falling before the
        // second word's first letter.
        if (tile->GetKeyWord() != currentWord) {
            co_await engine::WaitForSeconds(kRevealWordPause);
            if (stopped()) co_return;
            currentWord = tile->GetKeyWord();
        }
        co_await engine::WaitForSeconds(kRevealLetterStep);
        if (stopped()) co_return;
        // The tile may have been taken meanwhile.
        tile = self->lexicombObjsInGame_[i].Get();
        if (tile == nullptr) continue;
        self->SendRevealTrail(tile, start, generation);
    }
}

void LexicombContainer::SendRevealTrail(LexicombObj* tile, engine::Vector3 start, uint64_t generation) {
    EffectManager* effects = EffectManager::Instance();
    CurveMove* trail = effects != nullptr ? effects->RegisterTrail() : nullptr;
    // Without a trail the letter is not revealed at all, because the reveal happens in the
    // callback at the end of the flight.
    if (trail == nullptr) return;
    trail->transform->SetPosition(start);
    engine::Ref<LexicombContainer> self = this;
    engine::Ref<LexicombObj> target = tile;
    engine::Ref<CurveMove> flying = trail;
    trail->Move(tile->GetRectT(), start, [self, target, flying, generation] {
        // The flight can outlast the layer, the tile or the layout, so all three are tested on
        // arrival. The trail is switched off in either case; the letter is selected and shown only
        // if the reveal still applies.
        const bool live = self && self->revealGeneration_ == generation && target;
        if (live) target->SetSelected(true, false);
        if (flying) flying->gameObject->SetActive(false);
        if (!live) return;
        if (GameManager* session = GameManager::Instance()) session->ShowWord(target.Get(), true);
    });
}

engine::Routine LexicombContainer::TutorialShowFirstWord() { return TutorialDemonstration::TutorialShowFirstWord(this); }

engine::Routine LexicombContainer::TutorialStart() { return TutorialDemonstration::TutorialStart(this); }
