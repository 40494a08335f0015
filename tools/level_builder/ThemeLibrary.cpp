/*
 * Turns a folder of theme files into themes held in memory. ThemeFiles::List supplies the paths
 * and their order, and ReadTheme parses each file: the first line is the title, and each later
 * non-blank line is one word. A fault in one file throws out of Load, so a caller gets the
 * complete library or none.
 */
#include "level_builder/ThemeLibrary.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// Compares with 'a' to 'z' directly, so the locale has no say and the bytes of accented UTF-8
// letters fail.
bool IsThemeWord(const std::string& word) {
    return word.size() >= ThemeLibrary::kMinWordLength && word.size() <= ThemeLibrary::kMaxWordLength &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void DropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
}

}  // namespace

ThemeLibrary ThemeLibrary::Load(const std::filesystem::path& dir, const std::filesystem::path& skip) {
    const std::vector<std::filesystem::path> files = ThemeFiles::List(dir, skip);

    ThemeLibrary library;
    for (const auto& path : files) {
        library.themes_.push_back(ReadTheme(path));
    }
    return library;
}

Theme ThemeLibrary::ReadTheme(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    Theme theme;
    theme.slug = path.stem().string();
    std::getline(in, theme.title);
    DropCarriageReturn(theme.title);
    // An empty file ends here too, because getline then leaves the title empty.
    if (theme.title.empty()) {
        throw std::runtime_error(path.string() + ": missing title");
    }
    std::string line;
    while (std::getline(in, line)) {
        DropCarriageReturn(line);
        if (line.empty()) {
            continue;
        }
        if (!IsThemeWord(line)) {
            throw std::runtime_error(path.string() + ": '" + line + "' is not a word of 3-8 lowercase letters");
        }
        if (std::find(theme.words.begin(), theme.words.end(), line) != theme.words.end()) {
            throw std::runtime_error(path.string() + ": '" + line + "' repeats");
        }
        theme.words.push_back(line);
    }
    return theme;
}
