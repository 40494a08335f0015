/*
 * Turns a JSON catalogue into shared level objects and a pack list. Load fetches the text and
 * hands it to Parse, which reads it into file-local entry records and then copies these into
 * LevelData and PackData. Both log the cause of a failure and return nullopt, so a caller gets a
 * complete catalogue or none.
 */
#include "game/core/LevelCatalogue.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Resources.h"

namespace {

struct LevelEntry {
    int ID = 0;
    std::string levelName;
    std::string wordListAsset;
    std::string positionAsset;

    // The quoted names are the JSON keys: after a change here, existing catalogues no longer fill
    // that member.
    static constexpr auto kFields = std::make_tuple(engine::JsonField("ID", &LevelEntry::ID),
                                                    engine::JsonField("levelName", &LevelEntry::levelName),
                                                    engine::JsonField("wordListAsset", &LevelEntry::wordListAsset),
                                                    engine::JsonField("positionAsset", &LevelEntry::positionAsset));
};

struct PackEntry {
    std::string packName;
    int index = 0;

    static constexpr auto kFields =
        std::make_tuple(engine::JsonField("packName", &PackEntry::packName), engine::JsonField("index", &PackEntry::index));
};

struct CatalogueDocument {
    std::vector<LevelEntry> levels;
    std::vector<PackEntry> packs;

    static constexpr auto kFields = std::make_tuple(engine::JsonField("levels", &CatalogueDocument::levels),
                                                    engine::JsonField("packs", &CatalogueDocument::packs));
};

}  // namespace

std::optional<LevelCatalogue> LevelCatalogue::Load(const std::string& resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("LevelCatalogue: resource '" + resource + "' not found");
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<LevelCatalogue> LevelCatalogue::Parse(const std::string& text) {
    const std::optional<CatalogueDocument> document = engine::JsonRecord::Parse<CatalogueDocument>(text);
    if (!document) {
        engine::Log::Error("LevelCatalogue: the catalogue is not a JSON object");
        return std::nullopt;
    }
    LevelCatalogue catalogue;
    for (const LevelEntry& entry : document->levels) {
        // IDs must run 1, 2, 3 in document order: with two levels stored, the next needs ID 3, so
        // a gap, duplicate or swap is refused. Level n thus sits at position n - 1.
        const int expected = static_cast<int>(catalogue.allLevel.size()) + 1;
        // An ID left at its default 0 fails as well, since expected starts at 1. An empty
        // positionAsset is accepted.
        if (entry.ID != expected || entry.wordListAsset.empty()) {
            engine::Log::Error("LevelCatalogue: level " + std::to_string(expected) + " has ID " + std::to_string(entry.ID) +
                               " and word list '" + entry.wordListAsset + "'");
            return std::nullopt;
        }
        auto level = std::make_shared<LevelData>();
        level->ID = entry.ID;
        level->levelName = entry.levelName;
        level->wordListAsset = entry.wordListAsset;
        level->positionAsset = entry.positionAsset;
        catalogue.allLevel.push_back(std::move(level));
    }
    // Packs keep document order; neither name nor index is checked.
    for (const PackEntry& entry : document->packs) catalogue.packsData.push_back({entry.packName, entry.index});
    return catalogue;
}
