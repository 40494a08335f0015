/*
 * Turns planned levels into text in memory, then brings the output folder in line with it. Write
 * creates the folders, writes the word lists, deletes those left over from a longer catalogue and
 * writes the JSON last. WordListAsset names both the file on disk and the resource in the JSON, so
 * the two agree. The clean-up relies on level ids running from 1 to the number of levels.
 */
#include "level_builder/CatalogueWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace {

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    // The reader lives only inside this if, so the file is closed before it is opened for writing.
    // Both streams are binary, which makes the comparison byte for byte.
    if (std::ifstream in(path, std::ios::binary); in) {
        const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == text) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the check brings out errors that show only when the buffer is written; a
    // failed open ends here too.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

std::string CatalogueWriter::WordListAsset(int id) {
    // The 20 fixed characters, up to 11 for an int and the terminator fill 32 exactly.
    char name[32];
    std::snprintf(name, sizeof name, "LevelPosition/level_%04d", id);
    return name;
}

std::string CatalogueWriter::WordListText(const LevelEntry& level) {
    std::string text = level.name + '\n';
    for (const std::string& word : level.words) {
        text += word + '\n';
    }
    return text;
}

std::string CatalogueWriter::CatalogueJson(const std::vector<LevelEntry>& levels,
                                           const std::vector<std::string>& packs) {
    // ordered_json keeps the keys in insertion order, where the plain json type would sort them.
    nlohmann::ordered_json levelArray = nlohmann::ordered_json::array();
    for (const LevelEntry& level : levels) {
        const std::string asset = WordListAsset(level.id);
        levelArray.push_back({{"ID", level.id},
                              {"levelName", level.name},
                              {"wordListAsset", asset},
                              {"positionAsset", asset + "_Position"}});
    }
    nlohmann::ordered_json packArray = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        packArray.push_back({{"packName", packs[i]}, {"index", i}});
    }
    nlohmann::ordered_json catalogue;
    catalogue["levels"] = std::move(levelArray);
    catalogue["packs"] = std::move(packArray);
    return catalogue.dump() + '\n';
}

void CatalogueWriter::Write(const std::filesystem::path& outDir, const std::vector<LevelEntry>& levels,
                            const std::vector<std::string>& packs) {
    const std::filesystem::path listDir = outDir / "LevelPosition";
    std::filesystem::create_directories(listDir);
    std::filesystem::create_directories(outDir / "Levels");
    for (const LevelEntry& level : levels) {
        WriteIfChanged(outDir / (WordListAsset(level.id) + ".txt"), WordListText(level));
    }
    // Word lists are "level_NNNN.txt"; those past the catalogue are stale.
    auto listedId = [](const std::string& file) -> size_t {
        static constexpr std::string_view kPrefix = "level_", kSuffix = ".txt";
        // Names of another shape give 0, which is never above the level count, so they are kept.
        // With 1500 levels, level_1501.txt gives 1501 and goes.
        if (file.size() != kPrefix.size() + 4 + kSuffix.size() || !file.starts_with(kPrefix) || !file.ends_with(kSuffix)) {
            return 0;
        }
        const std::string digits = file.substr(kPrefix.size(), 4);
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return 0;
        return std::stoul(digits);
    };
    // Paths are collected first because it is unspecified whether a running directory_iterator
    // notices deletions.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(listDir)) {
        if (listedId(entry.path().filename().string()) > levels.size()) stale.push_back(entry.path());
    }
    for (const auto& path : stale) {
        std::filesystem::remove(path);
    }
    WriteIfChanged(outDir / "Levels" / "catalogue.json", CatalogueJson(levels, packs));
}
