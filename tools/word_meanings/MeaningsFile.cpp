/*
 * Turns a list of words into a sorted, duplicate-free table of their WordNet senses, fills its
 * gaps from an exceptions list, and prints it as tab-separated text. Make fills the table,
 * ReadExceptions parses the list on its own, and ExceptionFaults compares the two before Supply
 * copies senses across. That order matters: after Supply a filled word no longer counts as
 * missing, so its exception would be reported as having a meaning. The sorted order set in Make is
 * relied on later by the lookup in ExceptionFaults.
 */
#include "word_meanings/MeaningsFile.h"

#include <algorithm>
#include <stdexcept>

#include "common/ListFile.h"

MeaningsFile MeaningsFile::Make(const std::vector<std::string>& words, const WordNet& wordnet) {
    std::vector<std::string> sorted = words;
    std::sort(sorted.begin(), sorted.end());
    // unique only drops neighbouring duplicates, so it needs the sort before it.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    MeaningsFile file;
    for (std::string& word : sorted) {
        // The senses are fetched first because the next line moves the word away.
        std::vector<Sense> senses = wordnet.Meanings(word);
        file.words_.push_back({std::move(word), std::move(senses)});
    }
    return file;
}

namespace {

// Strips spaces only, so tabs stay in the field. For " tea " first is 1 and the last non-space is
// 3, which gives a length of 3.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits at each bar and keeps empty fields, so n bars give n + 1 fields. The views point into the
// text of line, which must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
        fields.push_back(Trimmed(line.substr(0, bar)));
        line.remove_prefix(bar + 1);
    }
    fields.push_back(Trimmed(line));
    return fields;
}

}  // namespace

std::map<std::string, Sense> MeaningsFile::ReadExceptions(const std::filesystem::path& path) {
    std::map<std::string, Sense> exceptions;
    for (const ListFile::Line& listed : ListFile::Read(path)) {
        const std::string& line = listed.text;
        const std::vector<std::string_view> fields = Fields(line);
        const auto fault = [&](const std::string& what) {
            return std::runtime_error(path.string() + ":" + std::to_string(listed.number) + ": " + what);
        };
        // A closing bar with nothing after it gives a fourth, empty field, which reads the same as
        // no example.
        if (fields.size() < 3 || fields.size() > 4) throw fault("expected \"word | pos | definition | example\"");
        if (fields[0].empty() || fields[2].empty()) throw fault("a word and its definition are needed");
        // The length is tested first, so only a field of exactly one character is looked up among
        // the codes.
        if (fields[1].size() != 1 || std::string_view("nvar").find(fields[1][0]) == std::string_view::npos) {
            throw fault("the part of speech is one of n, v, a, r");
        }
        // Text separates its fields with tabs, so one inside a definition or example would shift
        // the columns.
        if (line.find('\t') != std::string::npos) throw fault("a tab");
        const Sense sense{fields[1][0], std::string(fields[2]), fields.size() == 4 ? std::string(fields[3]) : std::string()};
        // emplace leaves an existing entry alone and reports false, which makes a second line for
        // the same word an error instead of a silent override.
        if (!exceptions.emplace(std::string(fields[0]), sense).second) throw fault("'" + std::string(fields[0]) + "' again");
    }
    return exceptions;
}

std::vector<std::string> MeaningsFile::Missing() const {
    std::vector<std::string> missing;
    for (const WordMeanings& entry : words_) {
        if (entry.senses.empty()) missing.push_back(entry.word);
    }
    return missing;
}

std::vector<std::string> MeaningsFile::ExceptionFaults(const std::map<std::string, Sense>& exceptions) const {
    const std::vector<std::string> missing = Missing();
    std::vector<std::string> faults;
    for (const std::string& word : missing) {
        if (!exceptions.contains(word)) faults.push_back("'" + word + "' has no meaning in WordNet and is not on the exceptions list");
    }
    for (const auto& exception : exceptions) {
        const std::string& word = exception.first;
        // The binary search works because Missing keeps the sorted order of words_. A word found
        // here is a rightful exception.
        if (std::binary_search(missing.begin(), missing.end(), word)) continue;
        const bool themeWord = std::any_of(words_.begin(), words_.end(), [&](const WordMeanings& entry) { return entry.word == word; });
        faults.push_back("exception '" + word + "' " + (themeWord ? "has a meaning" : "is no theme word"));
    }
    return faults;
}

void MeaningsFile::Supply(const std::map<std::string, Sense>& exceptions) {
    for (WordMeanings& entry : words_) {
        const auto it = exceptions.find(entry.word);
        // WordNet's own senses are never replaced; an exception is used only where the list of
        // senses is empty.
        if (entry.senses.empty() && it != exceptions.end()) entry.senses.push_back(it->second);
    }
}

// A word still without senses yields no line at all. The tab before the example is written even
// when the example is empty, so the column count stays the same.
std::string MeaningsFile::Text() const {
    std::string text;
    for (const WordMeanings& entry : words_) {
        for (const Sense& sense : entry.senses) {
            text.append(entry.word).append(1, '\t').append(1, sense.pos).append(1, '\t');
            text.append(sense.definition).append(1, '\t').append(sense.example).append(1, '\n');
        }
    }
    return text;
}
