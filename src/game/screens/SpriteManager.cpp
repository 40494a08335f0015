/*
 * Looks up tile backgrounds by state and letter pictures by word in lists filled by the scene.
 * Both letter lookups go through Find, so they agree on what matches.
 */
#include "game/screens/SpriteManager.h"

#include "engine/core/Log.h"

namespace {

// ASCII upper case; other bytes, such as those of multi-byte letters, are kept.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::shared_ptr<engine::Sprite> SpriteManager::GetBlock(bool selected) const {
    const size_t index = selected ? 1 : 0;
    // A list that is too short gives null instead of a read past its end.
    return index < blocksSelected.size() ? blocksSelected[index] : nullptr;
}

std::optional<WordImageData> SpriteManager::GetWordsImage(const std::string& word) const {
    if (const WordImageData* entry = Find(word)) return *entry;
    engine::Log::Error(word + " Can't not Found ");
    return std::nullopt;
}

const WordImageData* SpriteManager::Find(const std::string& word) const {
    const std::string wanted = UpperCase(word);
    for (const WordImageData& entry : wordsImage) {
        // The pointer goes into wordsImage, so changing that list can invalidate it; GetWordsImage
        // hands out a copy.
        if (UpperCase(entry.word) == wanted) return &entry;
    }
    return nullptr;
}
