/*
 * Collects the letters that have both a normal and a selected picture in one folder and answers
 * lookups from that set. The folder is read once, in FromFolder; lookups afterwards touch memory
 * alone.
 */
#include "theme_check/LetterPictures.h"

#include <stdexcept>

namespace {

constexpr std::string_view kNormal = "_normal.png";
constexpr std::string_view kSelected = "_selected.png";

}  // namespace

LetterPictures LetterPictures::FromFolder(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir)) throw std::runtime_error("no letter pictures in " + dir.string());
    LetterPictures pictures;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.ends_with(kNormal)) continue;
        // "A_normal.png" gives "A", which is added if "A_selected.png" is a file too. Case is kept
        // as in the file name.
        const std::string letter = name.substr(0, name.size() - kNormal.size());
        if (std::filesystem::is_regular_file(dir / (letter + std::string(kSelected)))) pictures.Add(letter);
    }
    return pictures;
}

void LetterPictures::Add(std::string letter) { letters_.insert(std::move(letter)); }

bool LetterPictures::Has(std::string_view letter) const { return letters_.contains(std::string(letter)); }
