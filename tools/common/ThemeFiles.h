#pragma once
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

// What counts as a theme, for the checker that vouches for the themes and the builder that reads
// them alike: the word lengths a theme may hold, and which files of the folder are themes.
class ThemeFiles {
public:
    static constexpr std::size_t kMinWordLength = 3;
    static constexpr std::size_t kMaxWordLength = 8;
    // The reviewed list of theme words that ship without a meaning lives beside the themes, and so
    // does the list of anchors and reviews by which theme words fit their themes.
    static constexpr std::string_view kMeaningsExceptions = "meanings_exceptions.txt";
    static constexpr std::string_view kThemeFit = "theme_fit.txt";

    // The .txt files of dir other than skip (the block list) and those two lists, sorted by path.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& dir, const std::filesystem::path& skip) {
        const bool hasSkip = std::filesystem::exists(skip);
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt" &&
                entry.path().filename() != kMeaningsExceptions && entry.path().filename() != kThemeFit && !(hasSkip && std::filesystem::equivalent(entry.path(), skip))) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};
