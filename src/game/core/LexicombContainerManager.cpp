/*
 * Builds the stack of board layers for a level, plays their animations in turn and turns touches
 * into a path of tiles. SetUp resets, loads the stored layouts and starts a routine that fills
 * lexicombContainersInLevel; once the layers have reported through
 * CountLexicombContainerLoadSuccess, gameState starts the chain that Update advances frame by
 * frame. In layout-generation mode Update runs the generators instead, and their results go to the
 * file writer. The touch handlers act only while the session is in play and share
 * currentLexicombLayer, the path in lexicombSelectedContainer and the position held by touchPoint.
 */
#include "game/core/LexicombContainerManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutSystem.h"
#include "game/core/GameManager.h"
#include "game/core/LayerCount.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/core/PositionFile.h"
#include "game/framework/TemplateRegistry.h"
#include "game/framework/Timer.h"
#include "game/hints/EffectManager.h"
#include "game/hints/LayersTip.h"
#include "game/hints/TutorialView.h"
#include "game/hints/WordHintTileManager.h"
#include "game/services/UserDataStorage.h"

namespace {

// Shorter directions count as none.
constexpr float kMinDirectionLength = 0.00001f;

GameManager* Session() { return GameManager::Instance(); }

bool MakingLevelPosition() {
    const GameManager* session = Session();
    return session != nullptr && session->GetMakeLevelPosition();
}

void HideAllArrows() {
    if (EffectManager* effects = EffectManager::Instance()) effects->HideAllArrowDirection();
}

void SetCurrentHintLayer(int index) {
    if (WordHintTileManager* hints = WordHintTileManager::Instance()) hints->SetCurrentWordHintLayer(index);
}

// The name of a resource without its folders.
std::string ResourceName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void LexicombContainerManager::Awake() {
    SingletonComponent<LexicombContainerManager>::Awake();
    if (!rectT) rectT = transform;
    if (!touchPoint) touchPoint = engine::GameObject::Create("TouchPoint", gameObject)->transform;
    // Paired with the removal in OnDestroy; without that, the screen event could still call a
    // manager that is gone.
    engine::Screen::Changed().Add(this, &LexicombContainerManager::Refit);
}

void LexicombContainerManager::OnDestroy() { engine::Screen::Changed().Remove(this, &LexicombContainerManager::Refit); }

// ---- the board of a level ----------------------------------------------------------------------

void LexicombContainerManager::SetUp() {
    // Reset comes first because it cancels this object's scheduled tasks and routines; run later,
    // it would also cancel the ones started below.
    Reset();
    datasBoardInLevel.clear();
    if (MakingLevelPosition()) {
        Timer::Schedule(this, kMakeLevelPositionDelay, [this] { gameState = GameState::MAKE_LEVEL_POSITION; });
    } else {
        LoadPositionFile();
    }
    StartRoutine(SetUpLexicombContainer());
}

std::string LexicombContainerManager::PositionResource(const LevelData& level) {
    // For the asset "Levels/en/level_12" the middle part is "level_12". A name without a slash is
    // taken whole, since npos + 1 wraps round to 0.
    return kPositionFolder + ResourceName(level.wordListAsset) + kPositionSuffix;
}

void LexicombContainerManager::LoadPositionFile() {
    const GameManager* session = Session();
    if (session == nullptr || !session->GetCurrentLevelData()) return;
    const std::string resource = PositionResource(*session->GetCurrentLevelData());
    const size_t layers = session->GetAllWordsInLevel().size();
    std::string fault;
    const std::optional<std::string> text = engine::Resources::LoadText(resource, fault);
    std::optional<std::vector<std::string>> datas;
    // No text and an empty fault mean a missing file; a fault, from loading or from parsing, means
    // an unreadable one. Either way datas stays unset and datasBoardInLevel empty, so each layer
    // is later handed an empty string and lays itself out.
    if (!text && fault.empty()) {
        engine::Log::Error("LexicombContainerManager: position file '" + resource + "' not found; its layers are laid out now");
    } else if (!text || !(datas = PositionFile::Strings(*text, fault))) {
        engine::Log::Error("LexicombContainerManager: position file '" + resource + "' is unreadable (" + fault +
                           "); its layers are laid out now");
    }
    if (datas) {
        engine::Log::Info("Data " + std::to_string(datas->size()));
        datasBoardInLevel = std::move(*datas);
        // A short file is still used: with 2 strings for 3 layers, layers 0 and 1 play their
        // stored layouts and layer 2 gets an empty string.
        if (datasBoardInLevel.size() < layers) {
            engine::Log::Error("LexicombContainerManager: position file '" + resource + "' holds " +
                               std::to_string(datasBoardInLevel.size()) + " layouts for " + std::to_string(layers) +
                               " layers; the others are laid out now");
        }
    }
}

engine::Routine LexicombContainerManager::SetUpLexicombContainer() {
    // The screen's layout is final by then.
    co_await engine::EndOfFrame();
    GameManager* session = Session();
    if (session == nullptr) co_return;
    lexicombsMakeLevelPosition.clear();
    const auto& allWordsInLevel = session->GetAllWordsInLevel();
    engine::Log::Info("GetAllWordsInLevel " + std::to_string(allWordsInLevel.size()));
    const bool authoring = session->GetMakeLevelPosition();
    for (size_t i = 0; i < allWordsInLevel.size(); ++i) {
        LexicombContainer* layer = RegisterLexicombContainer();
        if (layer == nullptr) continue;
        // Listed before Setup, because a layer with nothing to play leaves the level again. The
        // loop runs over the words, so such a removal does not disturb it.
        lexicombContainersInLevel.emplace_back(layer);
        // This is the index in the level's words. If an earlier layer could not be made or left
        // the level, the layer's place in lexicombContainersInLevel is lower than this number.
        layer->Layer = static_cast<int>(i);
        // A layer without a stored layout lays its words out itself.
        const std::string data = !authoring && i < datasBoardInLevel.size() ? datasBoardInLevel[i] : std::string();
        // Each layer plays the layout stored for it, its first before any shuffle.
        const std::shared_ptr<LevelData>& level = session->GetCurrentLevelData();
        layer->Setup(data, allWordsInLevel[i], level ? level->LayerVariant(static_cast<int>(i)) : 0);
        layer->transform->SetPosition(kParkedPosition);
        if (authoring) {
            if (auto* generator = layer->GetComponent<LexicombContainerCreateLevelPosition>()) {
                // The callback holds a Ref and tests it, so a report that comes after the manager
                // is destroyed does nothing.
                const engine::Ref<LexicombContainerManager> self(this);
                generator->onLoadBoardSuccess = [self] {
                    if (self) self->CountLexicombContainerLoadSuccess();
                };
                lexicombsMakeLevelPosition.emplace_back(generator);
                generator->Setup();
            } else {
                engine::Log::Error("LexicombContainerManager: layer " + std::to_string(i) + " has no layout generator");
            }
        }
    }
    // The scale depends on the largest layer, so it is worked out only after the loop has laid
    // them out.
    ScaleContainer = FitScale();
    for (const engine::Ref<LexicombContainer>& layer : lexicombContainersInLevel) {
        if (layer) layer->transform->localScale = {ScaleContainer, ScaleContainer};
    }
    // A level without words, or whose layers could not be made, still ends.
    if (lexicombContainersInLevel.empty()) {
        engine::Log::Warning("LexicombContainerManager: the level has no layer to play");
        ScheduleEmptyLevelCheck();
    }
}

float LexicombContainerManager::FitScale() {
    engine::LayoutSystem::ForceRebuildLayoutImmediate(*rectT);
    const engine::Rect area = rectT->GetRect();
    // One scale for every layer, so the stack lines up: the largest layer's tiles fill the area.
    engine::Vector2 largest;
    float tileWidth = 0.0f;
    for (const engine::Ref<LexicombContainer>& layer : lexicombContainersInLevel) {
        if (!layer) continue;
        const engine::Rect bounds = layer->PlayedBounds();
        // Width and height are maximised separately: layers of 600 x 800 and 500 x 1000 give 600 x
        // 1000.
        largest = {std::max(largest.x, bounds.width), std::max(largest.y, bounds.height)};
        for (const engine::Ref<LexicombObj>& tile : layer->GetLexicombObjs()) {
            if (tile && tile->gameObject->Parent() != nullptr) tileWidth = tile->gameObject->Parent()->transform->sizeDelta.x;
        }
    }
    if (largest.x <= 0.0f || largest.y <= 0.0f) {
        // Nothing laid out yet (layout authoring): the whole template fits.
        LexicombContainer* first = lexicombContainersInLevel.empty() ? nullptr : lexicombContainersInLevel.front().Get();
        const float layerWidth = first != nullptr ? first->GetRectT()->GetRect().width : 0.0f;
        // Without a layer width to divide by, the present scale is kept.
        return layerWidth > 0.0f ? std::min(area.width, area.height) / layerWidth : ScaleContainer;
    }
    // An area of 900 x 1200 and tiles spanning 600 x 1000 give ratios of 1.5 and 1.2; the smaller,
    // 1.2, fits both sides. With largestTile at 110 and tiles 100 wide, the cap below lowers it to
    // 1.1.
    const float fill = std::min(area.width / largest.x, area.height / largest.y);
    return largestTile > 0.0f && tileWidth > 0.0f ? std::min(fill, largestTile / tileWidth) : fill;
}

void LexicombContainerManager::Refit() {
    const float before = ScaleContainer;
    ScaleContainer = FitScale();
    // There is no ratio to a scale of zero, so in that case only ScaleContainer is renewed and the
    // layers stay as they are.
    if (before <= 0.0f) return;
    // Each layer keeps its share of the fit scale: the live one whole, those waiting behind less.
    for (const engine::Ref<LexicombContainer>& layer : lexicombContainersInLevel) {
        if (!layer) continue;
        // When the fit scale goes from 1 to 1.5, a layer waiting at 0.8 becomes 1.2, which is
        // still 0.8 of the new fit.
        layer->transform->localScale = layer->transform->localScale * (ScaleContainer / before);
        layer->GetRectT()->anchoredPosition = layer->CentredPosition(ScaleContainer);
    }
}

LexicombContainer* LexicombContainerManager::RegisterLexicombContainer() {
    for (const engine::Ref<LexicombContainer>& layer : lexicombContainerList) {
        // Being inactive is what marks a pooled layer as free. Reset deactivates the pool, and
        // activating a layer here claims it, so the next call of the same set-up finds another
        // one.
        if (layer && !layer->gameObject->ActiveInHierarchy()) {
            layer->gameObject->SetActive(true);
            return layer.Get();
        }
    }
    const TemplateRegistry* templates = TemplateRegistry::Instance();
    LexicombContainer* layer =
        templates != nullptr ? engine::Instantiate<LexicombContainer>(templates->lexicombContainerTemplate, gameObject, true) : nullptr;
    if (layer == nullptr) {
        engine::Log::Error("LexicombContainerManager: the layer template makes no board layer");
        return nullptr;
    }
    layer->gameObject->SetActive(true);
    lexicombContainerList.emplace_back(layer);
    return layer;
}

void LexicombContainerManager::CountLexicombContainerLoadSuccess() {
    // Only the report that brings the count up to the number of layers gets through: with three
    // layers, the third. The count is then at least 1, so the list is not empty and front() below
    // is valid.
    if (++countLoadSuccess != static_cast<int>(lexicombContainersInLevel.size())) return;
    LoadAllBoardSuccess = true;
    // Later reports of this set-up (a shuffle's) never match again.
    countLoadSuccess = -9999;
    if (MakingLevelPosition()) {
        if (auto* writer = gameObject->GetComponent<MakePositionCreateFile>()) {
            writer->CreateFileJson(lexicombsMakeLevelPosition);
        } else {
            engine::Log::Error("LexicombContainerManager: no position file writer beside the layers manager");
        }
        return;
    }
    gameState = GameState::ANIMATION_LAYER_BEGIN_GAME;
    // The opening runs from the last layer down to layer 0, so that layer 0 ends on top, while
    // play runs from layer 0 upwards. That is why there are two indices.
    LexicombContainerIndex = static_cast<int>(lexicombContainersInLevel.size()) - 1;
    currentLexicombContainerIndex = 0;
    currentLexicombLayer = lexicombContainersInLevel.front();
    if (currentLexicombLayer && LayerCount::Exists()) LayerCount::Instance()->Show(currentLexicombLayer->Layer);
    const GameManager* session = Session();
    if (DataModel::UserDataStorage::IsTutorialEnabled() && !DataModel::UserDataStorage::IsTutorialComplete() && currentLexicombLayer &&
        session != nullptr && session->GetCurrentLevelData() && session->GetCurrentLevelData()->IsFirstLevel()) {
        tutorialStarted_ = true;
        engine::Async::Run(currentLexicombLayer->TutorialShowFirstWord());
    }
}

void LexicombContainerManager::RemoveLexicombContainerInLevel(LexicombContainer* layer) {
    std::erase_if(lexicombContainersInLevel, [layer](const engine::Ref<LexicombContainer>& l) { return l.Get() == layer; });
    ScheduleEmptyLevelCheck();
}

void LexicombContainerManager::ScheduleEmptyLevelCheck() {
    // The list is tested when the timer fires, not when it is set. Several removals may each
    // schedule a check; emptyLevelWon_ lets only one of them win the level, until Reset lowers it.
    Timer::Schedule(this, kEmptyLevelCheckDelay, [this] {
        if (!lexicombContainersInLevel.empty() || emptyLevelWon_) return;
        emptyLevelWon_ = true;
        if (GameManager* session = Session()) session->WinGame();
    });
}

void LexicombContainerManager::LoadNextLexicombContainer() {
    ++currentLexicombContainerIndex;
    HideAllArrows();
    // With 3 layers, moving on to board layer 1 selects hint layer 1, and moving on to board layer
    // 2 selects hint layer 0. An index of 3 is past the end and wins the level.
    const int layers = static_cast<int>(lexicombContainersInLevel.size());
    if (currentLexicombContainerIndex >= layers) {
        if (GameManager* session = Session()) session->WinGame();
        return;
    }
    // Hint layers run the other way: hint layer k belongs to board layer (layers - 1 - k).
    SetCurrentHintLayer(layers - 1 - currentLexicombContainerIndex);
    if (const GameManager* session = Session()) session->GetDataInGame()->wordHintTileShowPosition = 0;
    currentLexicombLayer = lexicombContainersInLevel[static_cast<size_t>(currentLexicombContainerIndex)];
    gameState = GameState::ANIMATION_SHOW_NEXT_LAYER;
}

void LexicombContainerManager::Reset() {
    if (!DataModel::UserDataStorage::IsTutorialComplete()) {
        if (TutorialView* tutorial = TutorialView::Find()) tutorial->HideHand();
    }
    LoadAllBoardSuccess = false;
    emptyLevelWon_ = false;
    tutorialStarted_ = false;
    lexicombContainersInLevel.clear();
    lexicombSelectedContainer.clear();
    countLoadSuccess = 0;
    if (MakingLevelPosition()) {
        // Fresh layers for every level: the generators start with untouched tiles.
        for (const engine::Ref<LexicombContainer>& layer : lexicombContainerList) {
            if (layer) engine::Destroy(layer->gameObject);
        }
        lexicombContainerList.clear();
    } else {
        for (const engine::Ref<LexicombContainer>& layer : lexicombContainerList) {
            if (!layer) continue;
            // AnimationHideLayer may have left a pooled layer at alpha 0.3 and a reduced scale, so
            // both are restored before it is used again. The scale is set anew once the next
            // level's fit is known.
            layer->GetOpacityGroup()->alpha = 1.0f;
            layer->transform->localScale = {ScaleContainer, ScaleContainer};
            layer->gameObject->SetActive(false);
        }
    }
    currentLexicombLayer = nullptr;
    gameState = GameState::NONE;
    // The layer animations started here and the pending tasks.
    Timer::StopSchedule(this);
}

// ---- the layer animation chain -------------------------------------------------------------------

LexicombContainer* LexicombContainerManager::LevelLayer(int index) const {
    // An index out of range and a layer that has been destroyed both end in the log and null, on
    // which the opening and hiding states in Update fall back to NONE.
    if (index >= 0 && index < static_cast<int>(lexicombContainersInLevel.size())) {
        if (LexicombContainer* layer = lexicombContainersInLevel[static_cast<size_t>(index)].Get()) return layer;
    }
    engine::Log::Error("LexicombContainerManager: the level has no layer " + std::to_string(index));
    return nullptr;
}

void LexicombContainerManager::Update() {
    // With 3 layers the opening goes: layer 2 opens and hides, layer 1 opens and hides, layer 0
    // opens and stays. A state that starts a routine moves on to its wait state in the same frame;
    // otherwise the routine would be started again on the next one.
    switch (gameState) {
        case GameState::NONE: break;
        case GameState::ANIMATION_LAYER_BEGIN_GAME: {
            LexicombContainer* layer = LevelLayer(LexicombContainerIndex);
            if (layer == nullptr) {
                gameState = GameState::NONE;
                break;
            }
            // The last sibling is drawn above the others, so each layer opens over those opened
            // before it.
            layer->gameObject->SetAsLastSibling();
            StartRoutine(layer->AnimationOpenLexicombBeginGame(LexicombContainerIndex != 0));
            gameState = GameState::WAIT_RUN_ANIMATION_BEGIN_GAME;
            break;
        }
        case GameState::WAIT_RUN_ANIMATION_BEGIN_GAME: {
            LexicombContainer* layer = LevelLayer(LexicombContainerIndex);
            if (layer == nullptr) {
                gameState = GameState::NONE;
            } else if (layer->FinishAnimation) {
                if (LexicombContainerIndex != 0) {
                    // Opening and hiding signal through the same flag; left raised, it could end
                    // the wait for the hide at once.
                    layer->FinishAnimation = false;
                    gameState = GameState::ANIMATION_HIDE_LAYER;
                } else {
                    SetCurrentHintLayer(static_cast<int>(lexicombContainersInLevel.size()) - 1);
                    OpenBoard();
                    if (LayersTip::Exists()) LayersTip::Instance()->ShowIfFirst(static_cast<int>(lexicombContainersInLevel.size()));
                    gameState = GameState::NONE;
                }
            }
            break;
        }
        case GameState::ANIMATION_HIDE_LAYER: {
            LexicombContainer* layer = LevelLayer(LexicombContainerIndex);
            if (layer == nullptr) {
                gameState = GameState::NONE;
                break;
            }
            StartRoutine(layer->AnimationHideLayer());
            gameState = GameState::WAIT_RUN_ANIMATION_HIDE_LAYER;
            break;
        }
        case GameState::WAIT_RUN_ANIMATION_HIDE_LAYER: {
            LexicombContainer* layer = LevelLayer(LexicombContainerIndex);
            if (layer == nullptr) {
                gameState = GameState::NONE;
            } else if (layer->FinishAnimation) {
                // Lowered here as well because this layer later comes forward with
                // AnimationNextLayer, and the wait for that reads the same flag.
                layer->FinishAnimation = false;
                --LexicombContainerIndex;
                gameState = GameState::ANIMATION_LAYER_BEGIN_GAME;
            }
            break;
        }
        case GameState::ANIMATION_SHOW_NEXT_LAYER:
            if (currentLexicombLayer) StartRoutine(currentLexicombLayer->AnimationNextLayer());
            gameState = GameState::WAIT_RUN_ANIMATION_NEXT_LAYER;
            break;
        case GameState::WAIT_RUN_ANIMATION_NEXT_LAYER:
            // A layer that is gone counts as finished, so the board opens instead of waiting for a
            // flag that nobody will raise.
            if (!currentLexicombLayer || currentLexicombLayer->FinishAnimation) {
                OpenBoard();
                gameState = GameState::NONE;
            }
            break;
        case GameState::MAKE_LEVEL_POSITION: {
            // A generator's report may start the next level, which replaces the list.
            const std::vector<engine::Ref<LexicombContainerCreateLevelPosition>> generators = lexicombsMakeLevelPosition;
            for (const engine::Ref<LexicombContainerCreateLevelPosition>& generator : generators) {
                // Once a report has changed the state, the generators left in the copy belong to a
                // finished run and must not go on.
                if (gameState != GameState::MAKE_LEVEL_POSITION) break;
                // One attempt per unfinished generator in each frame spreads the random search
                // over many frames instead of blocking one until it succeeds.
                if (generator && !generator->LoadBoardSuccess) generator->MakeLevelPosition();
            }
            break;
        }
    }
}

void LexicombContainerManager::OpenBoard() {
    if (GameManager* session = Session()) session->SetBoardOpen(true);
}

// ---- touch selection -------------------------------------------------------------------------------

bool LexicombContainerManager::BoardOpen() {
    // A true result implies a session, so the touch handlers call Session() without testing it
    // again.
    const GameManager* session = Session();
    return session != nullptr && session->Play();
}

void LexicombContainerManager::OnPointerDown(engine::PointerEventData& event) {
    if (!BoardOpen()) return;
    Session()->AnyButtonClicked();
    SelectLexicomb(GetTouchPosition(event.position));
}

void LexicombContainerManager::OnDrag(engine::PointerEventData& event) {
    if (!BoardOpen()) return;
    SelectLexicomb(GetTouchPosition(event.position));
}

void LexicombContainerManager::OnPointerUp(engine::PointerEventData&) {
    if (!BoardOpen()) return;
    // A touch that never reached a tile made no attempt.
    if (!lexicombSelectedContainer.empty()) Session()->SelectedWrongWord();
    ClearSelectWord();
}

engine::Vector2 LexicombContainerManager::GetTouchPosition(engine::Vector2 screenPosition) {
    // The orthographic main camera looks straight at the board plane, so every point converts.
    engine::Vector3 world = engine::Camera::Main().ScreenToWorldPoint(screenPosition);
    // The depth comes from the board, which puts the touch point in the board's own plane.
    world.z = rectT->GetPosition().z;
    // NearestTile reads the touch from here, so this must run before SelectLexicomb picks a tile;
    // the handlers ensure it by passing this method's result as the argument.
    touchPoint->SetPosition(world);
    return world.XY();
}

LexicombObj* LexicombContainerManager::NearestTile() const {
    const LexicombContainer* layer = currentLexicombLayer.Get();
    if (layer == nullptr) return nullptr;
    const engine::Vector2 touch = touchPoint->GetPosition().XY();
    LexicombObj* nearest = nullptr;
    float best = 0.0f;
    for (const engine::Ref<LexicombObj>& ref : layer->GetLexicombObjsInGame()) {
        LexicombObj* tile = ref.Get();
        // A found tile has left the board for its hint slot.
        if (tile == nullptr || tile->isCompleted) continue;
        // With two tiles in reach at distances 0.3 and 0.2, the second wins. A distance equal to
        // the radius still counts, and best has no meaning until nearest is set, hence the null
        // test before the comparison.
        const float distance = engine::Vector2::Distance(tile->transform->GetPosition().XY(), touch);
        if (distance > tile->TouchRadius()) continue;
        // Strictly nearer only: a tie goes to the earlier tile.
        if (nearest == nullptr || distance < best) {
            best = distance;
            nearest = tile;
        }
    }
    return nearest;
}

void LexicombContainerManager::SelectLexicomb(engine::Vector2) {
    lexicombSelected = nullptr;
    LexicombObj* tile = NearestTile();
    // A touch between tiles leaves the path as it is, so a drag may cross gaps without ending the
    // attempt.
    if (tile == nullptr) return;
    lexicombSelected = tile;
    GameManager* session = Session();

    if (IsWordSelected(tile)) {
        // With the path A, B, C, a touch on B deselects C, hides B's arrow, has the session drop C
        // and leaves A, B. A touch on C, where the finger already is, or on A changes nothing.
        const size_t count = lexicombSelectedContainer.size();
        // Only a step back onto the previous tile changes the path.
        if (count < 2 || lexicombSelectedContainer[count - 2].Get() != tile) return;
        LexicombObj* last = lexicombSelectedContainer.back().Get();
        if (last != nullptr) last->SetSelected(false, false);
        tile->HideArrow();
        if (session != nullptr) session->RemoveWord(last);
        lexicombSelectedContainer.pop_back();
        return;
    }

    if (!lexicombSelectedContainer.empty()) {
        LexicombObj* previous = lexicombSelectedContainer.back().Get();
        // The first tile of a path may be any in reach; a later one must connect to the last, or
        // the touch is ignored and the path kept.
        if (previous == nullptr || !previous->CanConnect(tile)) return;
        const engine::Vector2 step = tile->transform->GetPosition().XY() - previous->transform->GetPosition().XY();
        const float length = step.Length();
        // A step of (3, 4) has length 5 and gives (0.6, 0.8, 0). A step of almost no length gives
        // the zero vector, which avoids dividing by zero.
        const engine::Vector3 direction =
            length > kMinDirectionLength ? engine::Vector3{step.x / length, step.y / length, 0.0f} : engine::Vector3{};
        previous->ShowArrowDirection(direction);
    }
    tile->SetSelected(true, false);
    lexicombSelectedContainer.emplace_back(tile);
    // Called last, so the path already holds the tile when the session learns of the new letter.
    if (session != nullptr) session->ShowWord(tile, false);
}

void LexicombContainerManager::ClearSelectWord() {
    // Only the path and the arrows go; the selected state of the tiles themselves is not changed
    // here.
    lexicombSelectedContainer.clear();
    HideAllArrows();
}

bool LexicombContainerManager::IsWordSelected(const LexicombObj* tile) const {
    return std::any_of(lexicombSelectedContainer.begin(), lexicombSelectedContainer.end(),
                       [tile](const engine::Ref<LexicombObj>& selected) { return selected.Get() == tile; });
}
