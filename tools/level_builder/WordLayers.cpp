/*
 * Makes a single greedy pass over the words, keeping a running letter total for the open layer.
 */
#include "level_builder/WordLayers.h"

std::vector<std::vector<std::string>> WordLayers::Split(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> layers;
    std::vector<std::string> current;
    std::size_t count = 0;
    for (const std::string& word : words) {
        count += word.size();
        // Words of 10, 10 and 6 letters reach 26, so the third opens a new layer with count 6.
        if (count > kMaxLetters && !current.empty()) {
            layers.push_back(std::move(current));
            current.clear();
            count = word.size();
        }
        current.push_back(word);
    }
    if (count > 0) {
        layers.push_back(std::move(current));
    }
    return layers;
}
