/*
 * Shows the meaning of a found word on a card and closes it once its surroundings change.
 * OpenIfFound filters by the current level, Open fills in the senses and places the card by their
 * height, and Update runs the opening growth while watching the source and the popups. The card
 * object's active state alone tells whether it is open. The press handler and the back key are
 * held only while it is open, so what Open registers Close must remove.
 */
#include "game/hints/WordMeaningCard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/WordMeanings.h"
#include "game/framework/PopupManager.h"
#include "game/screens/SoundManager.h"

void WordMeaningCard::Awake() {
    SetInstance();
    closeButton->onClick.Add(this, &WordMeaningCard::Close);
    card->gameObject->SetActive(false);
}

void WordMeaningCard::OnDestroy() {
    // Repeated from Close, as the object may be destroyed while the card is open.
    engine::Input::RemoveBackKeyTaker(this);
    engine::EventSystem::Pressed().Remove(this, &WordMeaningCard::OnPress);
}

bool WordMeaningCard::OpenIfFound(const std::string& word, engine::GameObject& source, const engine::RectTransform& under, Side side) {
    const GameManager* session = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const LevelData* level = session != nullptr ? session->currentLevelData.get() : nullptr;
    if (level == nullptr) return false;
    // A bonus word opens the card only when the game ships its meaning.
    const bool bonusWithMeaning = level->IsBonusWordFound(word) && !WordMeanings::Shipped().Find(word).empty();
    if (!level->IsWordFound(word) && !bonusWithMeaning) return false;
    Open(word, source, under, side);
    return true;
}

void WordMeaningCard::Open(const std::string& word, engine::GameObject& source, const engine::RectTransform& under, Side side) {
    word_ = word;
    source_ = &source;
    popupsAtOpen_ = OpenPopups();
    wordText->text = word;
    // ShowSenses looks up word_, so that must be set first; the height it returns decides the
    // card's size.
    Place(under, side, ShowSenses());
    // A card already open gets new content and a new place, but is not registered twice and does
    // not grow in again.
    if (!IsOpen()) {
        card->gameObject->SetActive(true);
        appear_ = 0.0f;
        card->localScale = {kAppearScale, kAppearScale};
        engine::EventSystem::Pressed().Add(this, &WordMeaningCard::OnPress);
        engine::Input::SetBackKeyTaker(this, [this] { Close(); });
    }
    if (SoundManager::Exists()) SoundManager::Instance()->ButtonClickedSound();
}

void WordMeaningCard::Close() {
    if (!IsOpen()) return;
    card->gameObject->SetActive(false);
    source_ = nullptr;
    popupsAtOpen_.clear();
    engine::EventSystem::Pressed().Remove(this, &WordMeaningCard::OnPress);
    engine::Input::RemoveBackKeyTaker(this);
}

bool WordMeaningCard::IsOpen() const { return card->gameObject->ActiveSelf(); }

void WordMeaningCard::Update() {
    if (!IsOpen()) return;
    // The whole list is compared, so one popup replaced by another also closes the card.
    if (!source_ || !source_->ActiveInHierarchy() || OpenPopups() != popupsAtOpen_) {
        Close();
        return;
    }
    if (appear_ < 1.0f) {
        appear_ = std::min(1.0f, appear_ + engine::Time::unscaledDeltaTime / kAppearTime);
        // Growth is quick at first and then slows: halfway through, eased is 0.75 and the scale
        // 0.975.
        const float eased = 1.0f - (1.0f - appear_) * (1.0f - appear_);
        const float scale = kAppearScale + (1.0f - kAppearScale) * eased;
        card->localScale = {scale, scale};
    }
}

void WordMeaningCard::OnPress(engine::GameObject* hit) {
    for (const engine::GameObject* o = hit; o != nullptr; o = o->Parent()) {
        if (o == card->gameObject) return;
    }
    Close();
}

float WordMeaningCard::ShowSenses() {
    std::vector<WordSense> senses = WordMeanings::Shipped().Find(word_);
    if (senses.empty()) {
        engine::Log::Warning("WordMeaningCard: no meaning for '" + word_ + "'");
        senses.push_back({"", noMeaningText, ""});
    }
    // Items are kept from word to word; those beyond the current senses are switched off below.
    while (items_.size() < senses.size()) {
        items_.emplace_back(engine::Instantiate<WordSenseItem>(senseTemplate, content->gameObject, true));
    }
    float height = 0.0f;
    for (size_t i = 0; i < items_.size(); ++i) {
        WordSenseItem* item = items_[i].Get();
        const bool used = i < senses.size();
        item->gameObject->SetActive(used);
        if (!used) continue;
        // A single sense gets 0 in place of a number; several count from 1.
        item->SetUp(senses.size() > 1 ? static_cast<int>(i) + 1 : 0, senses[i]);
        // Senses 40 and 60 high with spacing 10 put the second at -50 and make the column 110.
        if (i > 0) height += senseSpacing;
        item->rectT->anchoredPosition = {item->rectT->anchoredPosition.x, -height};
        height += item->Fit();
    }
    content->sizeDelta = {content->sizeDelta.x, height};
    content->anchoredPosition = {content->anchoredPosition.x, 0.0f};
    scroll->StopMovement();
    return height;
}

void WordMeaningCard::Place(const engine::RectTransform& under, Side side, float sensesHeight) {
    const engine::RectTransform& parent = *card->gameObject->Parent()->transform;
    const engine::Rect area = parent.GetRect();
    const float areaTop = area.y + area.height;
    engine::Vector2 corners[4];
    under.GetWorldCorners(corners);
    float underBottom = areaTop;
    float underTop = area.y;
    for (const engine::Vector2& corner : corners) {
        const float y = parent.WorldToLocal().Apply(corner).y;
        underBottom = std::min(underBottom, y);
        underTop = std::max(underTop, y);
    }
    const float wanted = std::min(chromeHeight + sensesHeight, area.height * maxHeightShare);
    if (side == Side::Above) {
        const float bottom = underTop + placeGap;
        const float room = areaTop - placeGap - bottom;
        // A short card needs only its own height here. With wanted 500, minRoom 200 and room 360,
        // the card goes above, cut to 360.
        if (room >= std::min(wanted, minRoom)) {
            const float height = std::min(wanted, room);
            card->anchoredPosition = {card->anchoredPosition.x, bottom + height - areaTop};
            card->sizeDelta = {card->sizeDelta.x, height};
            return;
        }
    }
    float top = underBottom - placeGap;
    // In a parent from -500 to 500 with placeGap 20 and minRoom 200, a lower edge at -350 leaves
    // only 110, so a fallbackTopShare of 0.3 puts the top at 200.
    if (top - area.y - placeGap < minRoom) top = areaTop - area.height * fallbackTopShare;
    const float room = top - area.y - placeGap;
    card->anchoredPosition = {card->anchoredPosition.x, top - areaTop};
    card->sizeDelta = {card->sizeDelta.x, std::min(wanted, room)};
}

std::vector<engine::Ref<Popup>> WordMeaningCard::OpenPopups() {
    if (!PopupManager::instance) return {};
    return PopupManager::instance->ActivePopups();
}
