#include "game/screens/BonusWordsPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void BonusWordsPopup::OnShowing(const Values* /*inData*/) {
    const GameManager* session = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const LevelData* level = session != nullptr ? session->currentLevelData.get() : nullptr;
    std::string lines;
    if (level != nullptr) {
        for (const std::string& word : level->bonusWords) lines += word + "<br>";
    }
    if (wordsText) {
        wordsText->text = lines;
        // The list opens on its first words.
        wordsText->transform->anchoredPosition = {wordsText->transform->anchoredPosition.x, 0.0f};
        wordsText->gameObject->SetActive(!lines.empty());
    }
    if (noneText) noneText->gameObject->SetActive(lines.empty());
}

void BonusWordsPopup::OnClose() { Hide(false); }
