// The stored progress of a level read against word lists over any bytes: the records read are
// exactly the list's words in the list's order with hintShow within 0 ... the word's letters, the
// layers' variants are within 0 ... kVariants - 1, one at most per layer, the bonus words are each
// there once and none of them a word of the list, and what they write back reads the same with
// nothing to fix.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LevelProgress.h"
#include "game/core/WordLayers.h"

namespace {

// Lists like the shipped ones: a word twice, multi-byte letters, none at all.
const std::vector<std::vector<std::string>> kLists = {
    {"CAT", "DOG", "CAT", "HORSE"},
    {"\xC3\x89T\xC3\x89", "CAF\xC3\x89", "BRAN"},
    {},
};

constexpr int kVariants = 10;

void Check(const std::string& text, const std::vector<std::string>& words) {
    const LevelProgress progress = LevelProgress::Read(text, words, kVariants);
    if (progress.records.size() != words.size()) std::abort();
    for (size_t i = 0; i < words.size(); ++i) {
        const WordData& record = progress.records[i];
        const auto letters = static_cast<int>(WordLayers::Letters(words[i]).size());
        if (record.word != words[i] || record.hintShow < 0 || record.hintShow > letters) std::abort();
    }
    std::vector<std::shared_ptr<WordData>> shared;
    for (const WordData& record : progress.records) shared.push_back(std::make_shared<WordData>(record));
    if (progress.layerVariants.size() > WordLayers::Split(shared).allWordsInLevel.size()) std::abort();
    for (size_t i = 0; i < progress.bonusWords.size(); ++i) {
        const std::string& bonus = progress.bonusWords[i];
        if (std::find(words.begin(), words.end(), bonus) != words.end()) std::abort();
        if (std::find(progress.bonusWords.begin(), progress.bonusWords.begin() + static_cast<std::ptrdiff_t>(i), bonus) !=
            progress.bonusWords.begin() + static_cast<std::ptrdiff_t>(i)) {
            std::abort();
        }
    }
    for (const int variant : progress.layerVariants) {
        if (variant < 0 || variant >= kVariants) std::abort();
    }
    const std::string written = progress.ToJson();
    const LevelProgress again = LevelProgress::Read(written, words, kVariants);
    if (!again.fixes.empty() || again.ToJson() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::vector<std::string>& words : kLists) Check(text, words);
    return 0;
}
