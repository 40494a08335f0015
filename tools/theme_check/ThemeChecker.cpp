#include "theme_check/ThemeChecker.h"

#include <algorithm>
#include <fstream>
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

ThemeChecker::ThemeChecker(WordList dictionary, WordList blocklist)
    : dictionary_(std::move(dictionary)), blocklist_(std::move(blocklist)) {}

std::string ThemeChecker::WordFault(const std::string& word) const {
    if (word.empty()) {
        return "empty line";
    }
    const std::string quoted = "'" + word + "'";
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
    }
    ++lineNumber;
    std::unordered_map<std::string, int> firstLine;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (const std::string fault = WordFault(line); !fault.empty()) {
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
