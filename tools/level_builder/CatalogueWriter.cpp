#include "level_builder/CatalogueWriter.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace {

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (std::ifstream in(path, std::ios::binary); in) {
        const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == text) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

std::string CatalogueWriter::WordListAsset(int id) {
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
    const std::regex wordList("level_([0-9]{4})\\.txt");
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(listDir)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, wordList) && std::stoul(match[1].str()) > levels.size()) {
            stale.push_back(entry.path());
        }
    }
    for (const auto& path : stale) {
        std::filesystem::remove(path);
    }
    WriteIfChanged(outDir / "Levels" / "catalogue.json", CatalogueJson(levels, packs));
}
