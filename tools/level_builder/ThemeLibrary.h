#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ThemeFiles.h"

// One authored theme: the display title and its words (lowercase, in file order).
struct Theme {
    std::string slug;  // the file name without .txt
    std::string title;
    std::vector<std::string> words;
};

// The themes the levels are drawn from, in file-name order.
class ThemeLibrary {
public:
    static constexpr std::size_t kMinWordLength = ThemeFiles::kMinWordLength;
    static constexpr std::size_t kMaxWordLength = ThemeFiles::kMaxWordLength;

    // Reads every *.txt file in dir except the one at skip (the block list lives beside the
    // themes). Throws std::runtime_error for an unreadable file, a missing title, or a word that
    // is not 3-8 lowercase letters or repeats in its theme.
    static ThemeLibrary Load(const std::filesystem::path& dir, const std::filesystem::path& skip);

    const std::vector<Theme>& Themes() const { return themes_; }

private:
    static Theme ReadTheme(const std::filesystem::path& path);

    std::vector<Theme> themes_;
};
