/*
 * Checks theme files line by line and gathers the faults in a report instead of stopping at the
 * first. CheckDirectory lists the files and hands each stream to CheckTheme, which tests the title
 * and then puts each later line through Utf8Fault, WordFault and a test for repeats; a line counts
 * as a word when it clears all three. The reports of the files are merged, and the number of
 * themes is held against its minimum at the end.
 */
#include "theme_check/ThemeChecker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Utf8.h"

namespace {

// The first character has to be a letter: "space_2" passes, "2_space" and "Space" do not.
bool IsSlug(const std::string& stem) {
    return !stem.empty() && stem.front() >= 'a' && stem.front() <= 'z' &&
           std::all_of(stem.begin(), stem.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Looks at the first byte alone, so a title that starts with an accented capital is refused: in
// UTF-8 its first byte is 0x80 or more.
bool IsTitle(const std::string& line) {
    return !line.empty() && ((line.front() >= 'A' && line.front() <= 'Z') || (line.front() >= '0' && line.front() <= '9'));
}

// The fault of a line that is not UTF-8 text, or empty.
std::string Utf8Fault(std::string_view line) {
    const std::optional<std::size_t> at = engine::Utf8::FirstInvalid(line);
    if (!at) return {};
    char text[64];
    // The inner cast stops a signed char from being widened with its sign, which would print 0xE9
    // as 0xFFFFFFE9. The column counts bytes, from 1.
    std::snprintf(text, sizeof text, "byte 0x%02X at column %zu is not UTF-8", static_cast<unsigned>(static_cast<unsigned char>(line[*at])),
                  *at + 1);
    return text;
}

struct Letter {
    std::string text;
    char32_t codePoint = 0;
};

// The code points of UTF-8 text; a byte that starts no sequence stands alone.
std::vector<Letter> Letters(std::string_view word) {
    std::vector<Letter> letters;
    while (!word.empty()) {
        // Where decoding fails, one byte is taken as a letter of its own, so the loop still moves
        // forward over broken text.
        const engine::Utf8::Sequence sequence =
            engine::Utf8::Decode(word).value_or(engine::Utf8::Sequence{1, static_cast<unsigned char>(word[0])});
        letters.push_back({std::string(word.substr(0, sequence.length)), sequence.codePoint});
        word.remove_prefix(sequence.length);
    }
    return letters;
}

// "U+00E9" for a code point.
std::string CodePointName(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// The letter as a tile shows it: the level builder writes the words in upper case.
std::string Shown(const std::string& letter) {
    // Shifts a single byte a-z to upper case; anything else, accented letters included, comes back
    // unchanged.
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z' ? std::string(1, static_cast<char>(letter[0] - 'a' + 'A')) : letter;
}

std::string WithThousands(std::size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three: in
        // 4312 that is at i = 1, giving "4,312".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// Adds the counts and moves the problems to the end, so they stay in the order the files were
// checked. from is used up.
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

// Says OK without looking at problems, so call it for a report whose Ok() is true.
std::string ThemeReport::Summary() const {
    return "theme_check: " + WithThousands(themes) + " themes, " + WithThousands(words) + " words OK";
}

ThemeChecker::ThemeChecker(WordList dictionary, WordList blocklist, LetterPictures pictures)
    : dictionary_(std::move(dictionary)), blocklist_(std::move(blocklist)), pictures_(std::move(pictures)) {}

// Returns the first fault found, so a word gets at most one message. The order matters: the
// picture test comes first so that a foreign character is named with its code point, and the two
// word lists come last, when the word is known to be a-z and of a permitted length.
std::string ThemeChecker::WordFault(const std::string& word) const {
    if (word.empty()) {
        return "empty line";
    }
    const std::string quoted = "'" + word + "'";
    for (const Letter& letter : Letters(word)) {
        if (!pictures_.Has(Shown(letter.text))) {
            return quoted + " has the letter '" + letter.text + "' (" + CodePointName(letter.codePoint) + "), which has no letter picture";
        }
    }
    // Still needed after the picture test, which lets through capitals and other characters that
    // have pictures.
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return quoted + " must be lowercase letters a-z only";
    }
    // From here on one byte is one letter, so size() is the number of letters.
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
    // An empty stream and a badly started title both end here; the UTF-8 test runs on a title that
    // passed.
    if (!std::getline(in, line) || !IsTitle(line)) {
        report.problems.push_back({file, 1, "missing title (the first line names the theme, starting with a capital)"});
    } else if (const std::string fault = Utf8Fault(line); !fault.empty()) {
        report.problems.push_back({file, 1, fault});
    }
    ++lineNumber;
    std::unordered_map<std::string, int> firstLine;
    while (std::getline(in, line)) {
        ++lineNumber;
        // CheckDirectory opens files in binary mode, so a CRLF ending leaves its '\r' on the line,
        // where it would fail the a-z test.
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
    // Faulty and repeated lines are not in this count: 21 words with two bad ones make 19, and the
    // file gets this problem as well.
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
        // A badly named file is still opened and checked, so its other faults show up in the same
        // run.
        if (!IsSlug(path.stem().string())) {
            report.problems.push_back({label, 0, "file name must be a lowercase slug (a-z, 0-9, _)"});
        }
        // A file that cannot be opened yields no lines, so CheckTheme reports a missing title and
        // 0 good words for it.
        std::ifstream in(path, std::ios::binary);
        Append(report, CheckTheme(label, in));
    }
    // Themes with faults count too, as CheckTheme sets themes to 1 whatever it finds.
    if (report.themes < kMinThemes) {
        report.problems.push_back({dir.string(), 0, "only " + std::to_string(report.themes) + " themes (at least " +
                                                        std::to_string(kMinThemes) + ")"});
    }
    return report;
}
