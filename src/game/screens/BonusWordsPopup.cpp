/*
 * Fills the popup anew each time it shows, from the current level's bonus words and the session's
 * jar count. The word list and the note for an empty list take turns: one is shown when the other
 * is hidden.
 */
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
    // Without a session or a level the lines stay empty too, so this note shows then as well.
    if (noneText) noneText->gameObject->SetActive(lines.empty());
    if (jarText && session != nullptr && session->dataInGame) {
        // The words still missing from a full jar; exactly 1 left reads "1 more word pays".
        const int left = DataInGame::kBonusJarWords - session->dataInGame->bonusJar;
        jarText->text = "Jar " + std::to_string(session->dataInGame->bonusJar) + "/" + std::to_string(DataInGame::kBonusJarWords) + ": " +
                        std::to_string(left) + (left == 1 ? " more word pays " : " more words pay ") +
                        std::to_string(DataInGame::kBonusJarGold) + " coins";
    }
}

void BonusWordsPopup::OnClose() { Hide(false); }
