/*
 * Runs the three boosters: a word hint, a full-word reveal and a shuffle. Each handler works out
 * whether its booster can be used now and hands PressBooster a lambda with the effect;
 * PressBooster reports the press, refuses it or buys a booster if needed, applies the effect and
 * then deducts from the stock. Stock points into the session's record and Data into hintDatas, and
 * either is null for a type without an entry. Effects that take time lock the buttons through
 * VisibleButtonBooster.
 */
#include "game/hints/BoosterManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/framework/GameToast.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Timer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/screens/SoundManager.h"
#include "game/services/MonitoringActions.h"

namespace {

constexpr const char* kBoosterUsedSound = "hint_used";
constexpr const char* kNotEnoughGold = "Not enough gold";

// A booster the gold does not buy: says so and opens the way to more gold.
void OfferGold() {
    GameToast::Say(kNotEnoughGold);
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(GetCoinsPopup::kId);
}

// The press of a booster's button, with whether a booster of the kind was held before it.
void ReportPress(BoosterType boosterType, bool hasBooster) {
    switch (boosterType) {
        case BoosterType::WORD_HINT_TILE: MonitoringActions::EventBoosterWordHintTilePressed(hasBooster); return;
        case BoosterType::SHOW_FULL_WORD: MonitoringActions::EventBoosterFullWordOnLayer(hasBooster); return;
        case BoosterType::SHUFFLE: MonitoringActions::EventBoosterShuffle(hasBooster); return;
        case BoosterType::NONE: return;
    }
}

// The achievement kinds a booster counts: bought with gold, and used.
struct BoosterAchievements {
    AchievementsType buy;
    AchievementsType use;
};

// NONE has no kinds, so the caller skips the counting for it.
std::optional<BoosterAchievements> Achievements(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::WORD_HINT_TILE:
            return BoosterAchievements{AchievementsType::BUY_HINT_ONE_LETTER, AchievementsType::USE_HINT_ONE_LETTER};
        case BoosterType::SHOW_FULL_WORD:
            return BoosterAchievements{AchievementsType::BUY_HINT_FULL_LETTER, AchievementsType::USE_HINT_FULL_LETTER};
        case BoosterType::SHUFFLE:
            return BoosterAchievements{AchievementsType::BUY_SHUFFLE, AchievementsType::USE_SHUFFLE};
        case BoosterType::NONE: break;
    }
    return std::nullopt;
}

}  // namespace

void BoosterManager::Awake() {
    SingletonComponent<BoosterManager>::Awake();
    // Each button may be absent from the scene; its booster is then simply not wired.
    if (buttonShowWordHintTile) buttonShowWordHintTile->onClick.Add(this, &BoosterManager::OnEventBoosterWordHintTile);
    if (buttonShowFullWordOnLayer) {
        buttonShowFullWordOnLayer->onClick.Add(this, &BoosterManager::OnEventBoosterFullWordOnLayer);
    }
    if (buttonShuffle) buttonShuffle->onClick.Add(this, &BoosterManager::OnButtonShuffle);
}

void BoosterManager::Start() {
    // NONE has no stock, so UpdateBoosterText returns without touching a label.
    for (BoosterType type :
         {BoosterType::NONE, BoosterType::WORD_HINT_TILE, BoosterType::SHOW_FULL_WORD, BoosterType::SHUFFLE}) {
        UpdateBoosterText(type);
    }
}

void BoosterManager::OnEventBoosterWordHintTile() {
    WordHintTileManager* hints = WordHintTileManager::Instance();
    PressBooster(BoosterType::WORD_HINT_TILE, true, hints->HasWordForHint(), [this, hints](LexicombContainer&) {
        // Listening only around this call means that the buttons lock just when this hint ends a
        // word, not when a word ends in some other way.
        hints->OnEndWordWithHint.Add(this, &BoosterManager::DisableButtonsIfHintDestroysWord);
        hints->BoosterWordHintTile();
        hints->OnEndWordWithHint.Remove(this, &BoosterManager::DisableButtonsIfHintDestroysWord);
    });
}

void BoosterManager::OnEventBoosterFullWordOnLayer() {
    // With no unfinished word on the layer the reveal is refused before anything is paid.
    PressBooster(BoosterType::SHOW_FULL_WORD, true, HasWordToFind(LexicombContainerManager::CurrentLayer()),
                 [this](LexicombContainer& layer) {
                     // The reveal clears the layer; the layers manager unlocks with the next one.
                     VisibleButtonBooster(false);
                     StartRoutine(layer.BoosterShowFullWordOnLayer(buttonShowFullWordOnLayer->transform->GetPosition()));
                 });
}

void BoosterManager::OnEventBoosterShuffle(bool shuffleWrongPosition) {
    // With shuffleWrongPosition set, nothing is deducted from the stock and a refusal plays no
    // shake.
    PressBooster(BoosterType::SHUFFLE, !shuffleWrongPosition, CanShuffle(LexicombContainerManager::CurrentLayer()),
                 [this](LexicombContainer& layer) {
                     layer.Shuffle();
                     VisibleButtonBooster(false);
                     UnlockButtonsAfter(layer.DurationLoadShuffleSuccess);
                 });
}

// Handles a press in a fixed order: report, refuse, buy, apply, deduct. With a stock of 0 and a
// cost of 50 that the gold covers, the stock goes to 1, the gold drops by 50, the effect runs and
// the stock returns to 0. apply runs at most once and only with an existing layer.
// AnyButtonClicked is called on each way out.
template <class Apply>
void BoosterManager::PressBooster(BoosterType boosterType, bool takeFromStock, bool usable, Apply apply) {
    GameManager* session = GameManager::Instance();
    LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    int* stock = Stock(boosterType);
    const HintData* data = Data(boosterType);
    // Reported before any purchase, so the flag tells what was held at the moment of the press.
    if (stock != nullptr) ReportPress(boosterType, *stock > 0);
    if (!usable || layer == nullptr || stock == nullptr || data == nullptr) {
        // The player's press gets its answer; the automatic shuffle has no press to answer.
        if (takeFromStock && data != nullptr && data->refusedShake) data->refusedShake->Play();
        session->AnyButtonClicked();
        return;
    }
    // Stays alive until the function returns, so it spans both the purchase and the save in
    // AddBooster.
    engine::Prefs::Batch batch;
    if (*stock <= 0) {
        if (session->CanBuy(data->cost)) {
            // The booster and its price go into the same write.
            if (const auto kinds = Achievements(boosterType)) AchievementScreenObj::SetAchievement(kinds->buy, 1);
            // ChangeStock rather than AddBooster: the stock rises in the record, with no SaveData
            // of its own, before the gold is taken.
            ChangeStock(boosterType, 1);
            session->UpdateGold(-data->cost, false);
        } else if (takeFromStock) {
            session->AnyButtonClicked();
            OfferGold();
            return;
        }
    }
    apply(*layer);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundPlayOneShot(kBoosterUsedSound);
    if (takeFromStock) {
        AddBooster(boosterType, -1);
        if (const auto kinds = Achievements(boosterType)) AchievementScreenObj::SetAchievement(kinds->use, 1);
    }
    session->AnyButtonClicked();
}

// Makes the buttons respond or not, without hiding them, and passes the same state to SetPlay.
// Locks are not counted: the latest call decides, however many came before it.
void BoosterManager::VisibleButtonBooster(bool visible) {
    for (const engine::Ref<engine::Button>& button :
         {buttonShuffle, buttonShowFullWordOnLayer, buttonShowWordHintTile, buttonSetting}) {
        if (button) button->interactable = visible;
    }
    for (const engine::Ref<engine::Button>& button : buttonsCoins) {
        if (button) button->interactable = visible;
    }
    if (GameManager* session = GameManager::Instance()) session->SetPlay(visible);
}

void BoosterManager::UpdateBoosterText(BoosterType boosterType) {
    const HintData* data = Data(boosterType);
    const int* stock = Stock(boosterType);
    if (data == nullptr || stock == nullptr) return;
    const bool inStock = *stock >= 1;
    // A stock of 3 reads "x3" with the gold object hidden; a stock of 0 and a cost of 50 reads
    // "50" with it shown.
    if (data->boosterText) data->boosterText->text = inStock ? "x" + std::to_string(*stock) : std::to_string(data->cost);
    if (data->goldObj) data->goldObj->SetActive(!inStock);
}

// Takes negative values too, as when a used booster is deducted.
void BoosterManager::AddBooster(BoosterType boosterType, int value) {
    ChangeStock(boosterType, value);
    GameManager::Instance()->SaveData();
}

// Keeps the label in step with the number but leaves saving to the caller.
void BoosterManager::ChangeStock(BoosterType boosterType, int value) {
    if (int* stock = Stock(boosterType)) {
        *stock = DataInGame::Saturated(*stock, value, 0, DataInGame::kMaxBoosters);
        UpdateBoosterText(boosterType);
    }
}

void BoosterManager::DisableButtonsIfHintDestroysWord() {
    VisibleButtonBooster(false);
    const LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    // Without a layer the delay is 0, and the unlock comes on the next frame at the earliest.
    UnlockButtonsAfter(layer != nullptr ? layer->DurationHintBoosterTime : 0.0f);
}

// Gives the counter inside the session's record, so a write through it changes the record itself.
// Null without a record and for NONE.
int* BoosterManager::Stock(BoosterType boosterType) {
    DataInGame* record = GameManager::Instance()->GetDataInGame().get();
    if (record == nullptr) return nullptr;
    switch (boosterType) {
        case BoosterType::WORD_HINT_TILE: return &record->boosterWordHintTile;
        case BoosterType::SHOW_FULL_WORD: return &record->boosterShowFullWord;
        case BoosterType::SHUFFLE: return &record->boosterShuffle;
        case BoosterType::NONE: break;
    }
    return nullptr;
}

HintData* BoosterManager::Data(BoosterType boosterType) {
    // The enum value less one is the index: value 1 reads hintDatas[0], while value 0 gives -1 and
    // so null. The order of hintDatas must therefore follow the enum.
    const int index = static_cast<int>(boosterType) - 1;
    if (index < 0 || index >= static_cast<int>(hintDatas.size())) return nullptr;
    return &hintDatas[static_cast<size_t>(index)];
}

bool BoosterManager::HasWordToFind(const LexicombContainer* layer) {
    if (layer == nullptr) return false;
    const auto& words = layer->GetWordData();
    // An empty word list counts as nothing to find.
    return std::any_of(words.begin(), words.end(), [](const auto& word) { return !word->completed; });
}

// HasWordToFind is false for a null layer, so it must stay first to keep HasOtherLayout from being
// called through null.
bool BoosterManager::CanShuffle(const LexicombContainer* layer) { return HasWordToFind(layer) && layer->HasOtherLayout(); }

void BoosterManager::UnlockButtonsAfter(float delay) {
    // The unlock is a routine on this component: stopping its routines or deactivating its object
    // before the delay ends cancels it, and the buttons stay locked until another call frees them.
    Timer::Schedule(this, delay, [this] { VisibleButtonBooster(true); });
}
