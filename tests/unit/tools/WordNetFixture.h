#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "word_meanings/WordNet.h"

// A scratch WordNet database for the tools' tests.
namespace word_net_test {

namespace fs = std::filesystem;

inline const char* const kLicence = "  1 This software and database is being provided to you, the LICENSEE  \n"
                             "  2 WordNet 3.0 Copyright 2006 by Princeton University.  \n";

// WordNet's one-letter code of a part of speech.
inline char Code(const std::string& part) { return part == "adv" ? 'r' : part[0]; }

// A scratch WordNet folder in the database's own line formats: each synset line starts at the byte
// offset its index lines give.
class WordNetFixture {
public:
    WordNetFixture() : dir_(fs::temp_directory_path() / ("word_meanings_test_" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* part : {"noun", "verb", "adj", "adv"}) {
            data_[part] = kLicence;
            index_[part] = kLicence;
            exceptions_[part];
        }
    }
    ~WordNetFixture() { fs::remove_all(dir_); }

    // A pointer of a synset: its symbol and the synset it points to.
    struct Pointer {
        std::string symbol;
        std::string part;
        std::size_t offset;
    };

    // Adds a synset of word to data.PART with the text after its gloss bar and its pointers (by
    // default one to a synset that is not there); returns its offset.
    std::size_t Synset(const std::string& part, const std::string& word, const std::string& gloss,
                       const std::vector<Pointer>& pointers = {{"@", "noun", 1740}}) {
        std::string& data = data_[part];
        const std::size_t offset = data.size();
        char head[32];
        std::snprintf(head, sizeof head, "%08zu 05 %c 01 ", offset, Code(part));
        char count[8];
        std::snprintf(count, sizeof count, "%03zu", pointers.size());
        std::string line = std::string(head) + word + " 0 " + count + " ";
        for (const Pointer& pointer : pointers) {
            char target[16];
            std::snprintf(target, sizeof target, "%08zu", pointer.offset);
            line += pointer.symbol + " " + target + " " + Code(pointer.part) + " 0000 ";
        }
        // For verbs a sentence frame stands between the pointers and the gloss.
        data += line + (part == "verb" ? "01 + 08 00 " : "") + "| " + gloss + "  \n";
        return offset;
    }
    void Index(const std::string& part, const std::string& lemma, const std::vector<std::size_t>& offsets, std::size_t tagged) {
        std::string line = lemma + " " + Code(part) + " " + std::to_string(offsets.size()) + " 2 @ ~ " + std::to_string(offsets.size()) + " " +
                           std::to_string(tagged);
        for (const std::size_t offset : offsets) {
            char number[16];
            std::snprintf(number, sizeof number, " %08zu", offset);
            line += number;
        }
        index_[part] += line + "  \n";
    }
    void Exception(const std::string& part, const std::string& line) { exceptions_[part] += line + "\n"; }

    WordNet Load() const {
        Write();
        return WordNet::Load(dir_);
    }
    void Write() const {
        for (const auto& [part, text] : data_) {
            std::ofstream(dir_ / ("data." + part), std::ios::binary) << text;
            std::ofstream(dir_ / ("index." + part), std::ios::binary) << index_.at(part);
            std::ofstream(dir_ / (part + ".exc"), std::ios::binary) << exceptions_.at(part);
        }
    }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
    std::map<std::string, std::string> data_;
    std::map<std::string, std::string> index_;
    std::map<std::string, std::string> exceptions_;
};

}  // namespace word_net_test
