/*
 * Builds and scales the hint rows of each board layer and spends letter hints on the current
 * layer's words. GetWordHintLayer splits the words into rows, takes row objects and containers for
 * them and refits everything built so far; SetCurrentWordHintLayer must then pick a layer, or no
 * hint can be given. A hint runs from BoosterWordHintTile through CheckIfCanShowHint to
 * TryGetFullWordByHint, which may take the word off the board before its last letter is drawn.
 * Words and containers are matched by index alone, so both must keep the same order.
 */
#include "game/hints/WordHintTileManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/WordLayers.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/LexicombObj.h"
#include "game/services/UserDataStorage.h"

namespace {

// Hands out a reference, so AdvanceHintPosition writes straight into the in-game data. The
// GameManager and that data must exist.
int& HintPosition() { return GameManager::Instance()->GetDataInGame()->wordHintTileShowPosition; }

}  // namespace

WordHintTileManager::WordHintTileManager() { OnEndWordWithHint.Add([] {}); }

void WordHintTileManager::Awake() {
    SingletonComponent<WordHintTileManager>::Awake();
    rectT = transform;
    engine::Screen::Changed().Add(this, &WordHintTileManager::FitRows);
}

void WordHintTileManager::OnDestroy() { engine::Screen::Changed().Remove(this, &WordHintTileManager::FitRows); }

std::shared_ptr<WordHintLayer> WordHintTileManager::GetWordHintLayer(
    const std::vector<std::shared_ptr<WordData>>& wordsOnLayer) {
    SplitIntoRows(wordsOnLayer);
    auto layer = std::make_shared<WordHintLayer>();
    // The layer joins the list before it has rows, since FitRows below measures only what is in
    // wordHintLayers.
    wordHintLayers.push_back(layer);
    size_t wordIndex = 0;
    for (const std::vector<std::string>& rowWords : wordsContainerRow) {
        engine::GameObject* row = RegisterRowContainer();
        ++countRowsInLevel;
        rowsContainerInGame.emplace_back(row);
        layer->rowObjs.emplace_back(row);
        for (const std::string& word : rowWords) {
            WordHintContainer* container = RegisterWordHintContainer(row->transform);
            // wordIndex runs on across rows, which works because SplitIntoRows keeps the order and
            // drops no word: rows of two words and one word use indexes 0, 1 and 2.
            container->SetUp(word, *wordsOnLayer[wordIndex++]);
            layer->wordHintContainersInGame.emplace_back(container);
        }
    }
    FitRows();
    return layer;
}

void WordHintTileManager::FitRows() {
    const engine::GameObject* band = gameObject->Parent();
    if (largestSlot <= 0.0f || band == nullptr) return;
    const auto* column = gameObject->GetComponent<engine::VerticalLayoutGroup>();
    const float rowSpacing = column != nullptr ? column->spacing : 0.0f;
    float widest = 0.0f, tallest = 0.0f;
    // Layers not in play are measured too, so all share one scale and slots keep their size when
    // play moves on.
    for (const std::shared_ptr<WordHintLayer>& layer : wordHintLayers) {
        float height = 0.0f;
        int rows = 0;
        for (const engine::Ref<engine::GameObject>& row : layer->rowObjs) {
            if (!row) continue;
            const auto* words = row->GetComponent<engine::HorizontalLayoutGroup>();
            widest = std::max(widest, words != nullptr ? words->GetPreferredSize().x : row->transform->GetSize().x);
            height += row->transform->GetSize().y;
            ++rows;
        }
        tallest = std::max(tallest, height + rowSpacing * static_cast<float>(std::max(rows - 1, 0)));
    }
    if (widest <= 0.0f || tallest <= 0.0f) return;
    const engine::Vector2 room = band->transform->GetSize();
    // The tightest of width, height and slot limit wins. In a band of 600 by 200, rows 1200 wide
    // and 300 tall give 0.5 and 0.67, so the scale is 0.5 unless the slot limit is smaller.
    // Dividing the band by 0.5 sizes this object 1200 by 400, which is drawn as 600 by 200.
    const float scale = std::min({room.x / widest, room.y / tallest, largestSlot / GameManager::SIZE_WORD_HINT_TILE});
    if (scale <= 0.0f) return;
    transform->localScale = {scale, scale};
    transform->SetSize({room.x / scale, room.y / scale});
}

void WordHintTileManager::SplitIntoRows(const std::vector<std::shared_ptr<WordData>>& wordsOnLayer) {
    wordsContainerRow.clear();
    int lettersInRow = 0;
    for (const std::shared_ptr<WordData>& word : wordsOnLayer) {
        const int letters = WordLayers::Length(word->word);
        // With a limit of 14, words of 5, 6 and 4 letters make one row of 11 and one of 4, since
        // 15 is too many. A word longer than the limit still gets a row, alone.
        if (wordsContainerRow.empty() || lettersInRow + letters > GameManager::MAX_WORD_ON_ONE_ROW) {
            wordsContainerRow.emplace_back();
            lettersInRow = 0;
        }
        wordsContainerRow.back().push_back(word->word);
        lettersInRow += letters;
    }
}

void WordHintTileManager::SetCurrentWordHintLayer(int index) {
    const bool inRange = index >= 0 && index < static_cast<int>(wordHintLayers.size());
    // An index out of range leaves no current layer, and CanShowHint then refuses every word.
    currentWordHintLayer = inRange ? wordHintLayers[static_cast<size_t>(index)] : nullptr;
}

void WordHintTileManager::Reset() {
    // Counting from 0 again and switching the rows off below are both needed for
    // RegisterRowContainer to reuse them.
    countRowsInLevel = 0;
    wordHintLayers.clear();
    rowsContainerInGame.clear();
    currentWordHintLayer.reset();
    for (const engine::Ref<engine::GameObject>& row : rowsContainer) {
        if (row) row->SetActive(false);
    }
    for (const engine::Ref<WordHintContainer>& container : wordHintContainers) {
        if (container) engine::Destroy(container->gameObject);
    }
    wordHintContainers.clear();
}

void WordHintTileManager::BoosterWordHintTile() {
    // The loop below ends only because of this check: some word can take a letter, and
    // AdvanceHintPosition wraps round until it reaches that word.
    if (!HasWordForHint()) return;
    const size_t wordCount = CurrentWords(LexicombContainerManager::CurrentLayer())->size();
    while (!CheckIfCanShowHint()) AdvanceHintPosition(static_cast<int>(wordCount));
    GameManager::Instance()->SaveData();
}

bool WordHintTileManager::HasWordForHint() const {
    const std::vector<std::shared_ptr<WordData>>* words = CurrentWords(LexicombContainerManager::CurrentLayer());
    if (words == nullptr) return false;
    for (size_t i = 0; i < words->size(); ++i) {
        if (CanShowHint(static_cast<int>(i))) return true;
    }
    return false;
}

bool WordHintTileManager::CheckIfCanShowHint() {
    LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    const std::vector<std::shared_ptr<WordData>>* words = CurrentWords(layer);
    const int position = HintPosition();
    if (!CanShowHint(position)) return false;
    // The word's own rows and word count: the hint may move play on to the next layer.
    const std::shared_ptr<WordData> word = (*words)[static_cast<size_t>(position)];
    const std::shared_ptr<WordHintLayer> ownRows = currentWordHintLayer;
    const int wordCount = static_cast<int>(words->size());
    // The count of letters shown is also the index of the next slot: with 2 shown, slot 2 holds
    // the third letter. It is read, and hintShow raised, around TryGetFullWordByHint, which needs
    // the old count.
    const int revealed = word->hintShow;

    TryGetFullWordByHint();

    ownRows->wordHintContainersInGame[static_cast<size_t>(position)]->ShowHint(revealed);
    ++word->hintShow;
    if (const std::shared_ptr<LevelData>& level = GameManager::Instance()->GetCurrentLevelData()) level->SaveFoundWord();
    // While the one-word booster is available the position stays, so the next hint goes on with
    // the same word. It also stays when play has moved to another layer, because wordCount belongs
    // to the old one.
    if (LexicombContainerManager::CurrentLayer() == layer && !DataModel::UserDataStorage::IsBoosterHintOneWordAvailable()) {
        AdvanceHintPosition(wordCount);
    }
    return true;
}

// The index is checked against both the layer's words and the built containers, as the two lists
// are held apart. A five-letter word with hintShow 5 has nothing left to reveal.
bool WordHintTileManager::CanShowHint(int index) const {
    const std::vector<std::shared_ptr<WordData>>* words = CurrentWords(LexicombContainerManager::CurrentLayer());
    if (words == nullptr || index < 0 || index >= static_cast<int>(words->size())) return false;
    // The rows of the layer must be built before a letter can be revealed on them.
    if (!currentWordHintLayer || index >= static_cast<int>(currentWordHintLayer->wordHintContainersInGame.size()) ||
        !currentWordHintLayer->wordHintContainersInGame[static_cast<size_t>(index)]) {
        return false;
    }
    const WordData& word = *(*words)[static_cast<size_t>(index)];
    return !word.completed && word.hintShow < static_cast<int>(WordLayers::Letters(word.word).size());
}

void WordHintTileManager::TryGetFullWordByHint() {
    LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    const std::vector<std::shared_ptr<WordData>>* words = CurrentWords(layer);
    const int position = HintPosition();
    if (!CanShowHint(position)) return;
    WordData& word = *(*words)[static_cast<size_t>(position)];
    const WordHintContainer& container = *currentWordHintLayer->wordHintContainersInGame[static_cast<size_t>(position)];
    // Asks about the slot after the one being revealed. A five-letter word with 4 shown asks for
    // slot 5, past its last index 4, and goes on to completion; with 3 shown, slot 4 is still to
    // come.
    if (container.CanShowHint(word.hintShow + 1)) return;

    // This hint reveals the last hidden letter: the word leaves the board.
    const std::shared_ptr<LevelData>& level = GameManager::Instance()->GetCurrentLevelData();
    // A copy: the layer's list may change as tiles are counted off.
    const std::vector<engine::Ref<LexicombObj>> tiles = layer->GetLexicombObjsInGame();
    for (const engine::Ref<LexicombObj>& ref : tiles) {
        LexicombObj* tile = ref.Get();
        if (tile == nullptr || tile->GetFullWord() != word.word) continue;
        tile->DestroyWord();
        // Several tiles may carry the word, but it is reported once, at the first match, and
        // before that tile is counted off the layer.
        if (!word.completed) {
            if (level) level->FoundWord(word.word);
            word.completed = true;
        }
        layer->RemoveLexicombFound(tile);
    }
    // Handlers run before CheckIfCanShowHint reveals the last letter, so they still see the old
    // hintShow.
    OnEndWordWithHint.Invoke();
}

engine::GameObject* WordHintTileManager::RegisterRowContainer() {
    const size_t next = static_cast<size_t>(countRowsInLevel);
    if (next < rowsContainer.size() && rowsContainer[next] && !rowsContainer[next]->ActiveSelf()) {
        rowsContainer[next]->SetActive(true);
        return rowsContainer[next].Get();
    }
    engine::GameObject* row = engine::Instantiate(rowContainerTemplate, gameObject, true);
    row->SetActive(true);
    rowsContainer.emplace_back(row);
    return row;
}

WordHintContainer* WordHintTileManager::RegisterWordHintContainer(engine::RectTransform* row) {
    auto* container = engine::Instantiate<WordHintContainer>(wordHintContainerTemplate, row->gameObject, true);
    container->gameObject->SetActive(true);
    container->transform->localScale = {1.0f, 1.0f};
    wordHintContainers.emplace_back(container);
    return container;
}

const std::vector<std::shared_ptr<WordData>>* WordHintTileManager::CurrentWords(LexicombContainer* layer) {
    return layer != nullptr ? &layer->GetWordData() : nullptr;
}

void WordHintTileManager::AdvanceHintPosition(int wordCount) {
    int& position = HintPosition();
    ++position;
    if (position >= wordCount) position = 0;
}
