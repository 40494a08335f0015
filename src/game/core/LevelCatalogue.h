#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/LevelData.h"
#include "game/core/PackData.h"

// The level catalogue and the pack list, read from the catalogue resource the level builder
// writes: {"levels":[{"ID":1,"levelName":...,"wordListAsset":...,"positionAsset":...},...],
// "packs":[{"packName":...,"index":0},...]}. Level i must have ID i + 1.
struct LevelCatalogue {
    static constexpr const char* kResource = "Levels/catalogue";

    std::vector<std::shared_ptr<LevelData>> allLevel;
    std::vector<PackData> packsData;

    // nullopt, with an error logged, when the resource is missing or not a valid catalogue.
    static std::optional<LevelCatalogue> Load(const std::string& resource = kResource);
    static std::optional<LevelCatalogue> Parse(const std::string& text);
};
