#include "game/core/WordLayers.h"

#include <utility>

#include "game/core/GameManager.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

WordLayers WordLayers::Split(const std::vector<std::shared_ptr<WordData>>& words) {
    WordLayers layers;
    std::vector<std::shared_ptr<WordData>> current;
    int count = 0;
    for (const std::shared_ptr<WordData>& word : words) {
        const int length = Length(word->word);
        count += length;
        // A first word longer than a layer opens its own layer rather than closing an empty one.
        if (count > GameManager::MAX_WORD_ON_ONE_LEXICOMB_CONTAINER && !current.empty()) {
            layers.allWordsInLevel.push_back(std::move(current));
            layers.totalCharInLayer.push_back(count - length);
            current.clear();
            count = length;
        }
        current.push_back(word);
    }
    if (count > 0) {
        layers.allWordsInLevel.push_back(std::move(current));
        layers.totalCharInLayer.push_back(count);
    }
    return layers;
}

std::vector<std::string> WordLayers::Letters(const std::string& word) {
    std::vector<std::string> letters;
    for (const char c : word) {
        if (IsContinuationByte(c) && !letters.empty()) {
            letters.back() += c;
        } else {
            letters.emplace_back(1, c);
        }
    }
    return letters;
}

int WordLayers::Length(const std::string& word) {
    int units = 0;
    for (const char c : word) {
        if (IsContinuationByte(c)) continue;
        // A four-byte sequence is a code point beyond the basic plane: two 16-bit units.
        units += (static_cast<unsigned char>(c) & 0xF8) == 0xF0 ? 2 : 1;
    }
    return units;
}
