#include "theme_check/ThemeChecker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <unordered_map>

namespace {

bool IsSlug(const std::string& stem) {
    return !stem.empty() && stem.front() >= 'a' && stem.front() <= 'z' &&
           std::all_of(stem.begin(), stem.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool IsTitle(const std::string& line) {
    return !line.empty() && ((line.front() >= 'A' && line.front() <= 'Z') || (line.front() >= '0' && line.front() <= '9'));
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when the bytes there are none
// (overlong forms, surrogates and code points past U+10FFFF are none either).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto at = [text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    }
    return length;
}

// The fault of a line that is not UTF-8 text, or empty.
std::string Utf8Fault(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = SequenceLength(line, i);
        if (length == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "byte 0x%02X at column %zu is not UTF-8", static_cast<unsigned>(static_cast<unsigned char>(line[i])),
                          i + 1);
            return text;
        }
        i += length;
    }
    return {};
}

// The code points of UTF-8 text, one string each.
std::vector<std::string> Letters(std::string_view word) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t length = std::max<std::size_t>(SequenceLength(word, i), 1);
        letters.emplace_back(word.substr(i, length));
        i += length;
    }
    return letters;
}

// "U+00E9" for the one code point of letter.
std::string CodePointName(std::string_view letter) {
    const auto byte = [letter](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(letter[k])); };
    unsigned value = letter.size() == 1 ? byte(0) : byte(0) & (0x7Fu >> letter.size());
    for (std::size_t k = 1; k < letter.size(); ++k) value = (value << 6) | (byte(k) & 0x3Fu);
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", value);
    return text;
}

// The letter as a tile shows it: the level builder writes the words in upper case.
std::string Shown(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z' ? std::string(1, static_cast<char>(letter[0] - 'a' + 'A')) : letter;
}

std::string WithThousands(std::size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

void Append(ThemeReport& into, ThemeReport&& from) {
    into.themes += from.themes;
    into.words += from.words;
    into.problems.insert(into.problems.end(), std::make_move_iterator(from.problems.begin()),
                         std::make_move_iterator(from.problems.end()));
}

}  // namespace

std::string ThemeProblem::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

std::string ThemeReport::Summary() const {
    return "theme_check: " + WithThousands(themes) + " themes, " + WithThousands(words) + " words OK";
}

ThemeChecker::ThemeChecker(WordList dictionary, WordList blocklist, LetterPictures pictures)
    : dictionary_(std::move(dictionary)), blocklist_(std::move(blocklist)), pictures_(std::move(pictures)) {}

std::string ThemeChecker::WordFault(const std::string& word) const {
    if (word.empty()) {
        return "empty line";
    }
    const std::string quoted = "'" + word + "'";
    for (const std::string& letter : Letters(word)) {
        if (!pictures_.Has(Shown(letter))) {
            return quoted + " has the letter '" + letter + "' (" + CodePointName(letter) + "), which has no letter picture";
        }
    }
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return quoted + " must be lowercase letters a-z only";
    }
    if (word.size() < kMinWordLength) {
        return quoted + " is too short (at least " + std::to_string(kMinWordLength) + " letters)";
    }
    if (word.size() > kMaxWordLength) {
        return quoted + " is too long (at most " + std::to_string(kMaxWordLength) + " letters)";
    }
    if (blocklist_.Contains(word)) {
        return quoted + " is on the block list";
    }
    if (!dictionary_.Contains(word)) {
        return quoted + " is not in the dictionary";
    }
    return {};
}

ThemeReport ThemeChecker::CheckTheme(const std::string& file, std::istream& in) const {
    ThemeReport report;
    report.themes = 1;
    std::string line;
    int lineNumber = 0;
    if (!std::getline(in, line) || !IsTitle(line)) {
        report.problems.push_back({file, 1, "missing title (the first line names the theme, starting with a capital)"});
    } else if (const std::string fault = Utf8Fault(line); !fault.empty()) {
        report.problems.push_back({file, 1, fault});
    }
    ++lineNumber;
    std::unordered_map<std::string, int> firstLine;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (const std::string notText = Utf8Fault(line); !notText.empty()) {
            report.problems.push_back({file, lineNumber, notText});
        } else if (const std::string fault = WordFault(line); !fault.empty()) {
            report.problems.push_back({file, lineNumber, fault});
        } else if (const auto [it, added] = firstLine.emplace(line, lineNumber); !added) {
            report.problems.push_back(
                {file, lineNumber, "'" + line + "' repeats line " + std::to_string(it->second)});
        } else {
            ++report.words;
        }
    }
    if (report.words < kMinWordsPerTheme) {
        report.problems.push_back({file, 0, "only " + std::to_string(report.words) + " good words (at least " +
                                                std::to_string(kMinWordsPerTheme) + ")"});
    }
    return report;
}

ThemeReport ThemeChecker::CheckDirectory(const std::filesystem::path& dir, const std::filesystem::path& skip) const {
    const std::vector<std::filesystem::path> files = ThemeFiles::List(dir, skip);

    ThemeReport report;
    for (const auto& path : files) {
        const std::string label = path.string();
        if (!IsSlug(path.stem().string())) {
            report.problems.push_back({label, 0, "file name must be a lowercase slug (a-z, 0-9, _)"});
        }
        std::ifstream in(path, std::ios::binary);
        Append(report, CheckTheme(label, in));
    }
    if (report.themes < kMinThemes) {
        report.problems.push_back({dir.string(), 0, "only " + std::to_string(report.themes) + " themes (at least " +
                                                        std::to_string(kMinThemes) + ")"});
    }
    return report;
}
