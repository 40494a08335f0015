/*
 * Turns the words of the catalogue's levels into stored board layouts. Run brings up a headless
 * engine without rendering, adds a game session and hands the levels one by one to MakeLevel,
 * which splits a level's words into layers and joins the strings that MakeLayer gets from the
 * generator into one JSON array. The counters in stats_ run on from level to level and feed the
 * progress lines. Outdated position files are removed at the end, provided the whole run
 * succeeded.
 */
#include "drive/LevelPositionBatch.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "content/LayerTemplate.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/LevelData.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/core/WordLayers.h"

namespace {

constexpr int kProgressEvery = 100;
constexpr float kFrameTime = 1.0f / 60.0f;

void PrintStats(const char* label, const LevelPositionBatch::Stats& stats, size_t levels) {
    std::printf("level positions: %s %d/%zu levels, %d layers, %lld attempts, %lld failed (%.1f%%)\n", label, stats.levels, levels,
                stats.layers, stats.attempts, stats.failedAttempts,
                stats.attempts > 0 ? 100.0 * static_cast<double>(stats.failedAttempts) / static_cast<double>(stats.attempts) : 0.0);
    std::fflush(stdout);
}

// Position files of levels the catalogue no longer holds.
void RemoveStaleFiles(const std::string& outDir, const std::set<std::string>& written) {
    std::error_code error;
    // A folder that cannot be opened gives an iterator already at its end, so nothing is removed.
    // Files without the position suffix stay.
    for (const auto& entry : std::filesystem::directory_iterator(outDir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(MakePositionCreateFile::kFileSuffix) && written.count(name) == 0) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

LevelPositionBatch::LevelPositionBatch() : layerTemplate_(LayerTemplate::Make()) {}

std::optional<std::string> LevelPositionBatch::MakeLevel(LevelData& level) {
    // Seeding comes before SetUp and the layouts, so the draws spent on earlier levels do not
    // matter: level 12 starts from kSeed + 12 whether level 11 took ten attempts or thousands.
    engine::Random::Seed(kSeed + static_cast<uint64_t>(level.ID));
    level.SetUp();
    std::vector<std::string> layers;
    const WordLayers split = WordLayers::Split(level.wordsInLevel);
    for (size_t i = 0; i < split.allWordsInLevel.size(); ++i) {
        std::optional<std::string> layer = MakeLayer(split.allWordsInLevel[i]);
        if (!layer) {
            std::fprintf(stderr, "level positions: level %d (%s), layer %zu: no layout (a word twice in the layer, or none within %lld attempts)\n", level.ID,
                         level.wordListAsset.c_str(), i, kAttemptBudget);
            // One layer without a layout drops the whole level, though its earlier layers stay
            // counted in stats_.
            return std::nullopt;
        }
        layers.push_back(std::move(*layer));
    }
    ++stats_.levels;
    return JsonArray::ToJson(layers);
}

std::optional<std::string> LevelPositionBatch::MakeLayer(const std::vector<std::shared_ptr<WordData>>& words) {
    engine::GameObject* layer = engine::Instantiate(layerTemplate_);
    layer->GetComponent<LexicombContainer>()->Setup(std::string(), words);
    auto* generator = layer->GetComponent<LexicombContainerCreateLevelPosition>();
    generator->Setup();
    for (long long attempt = 0; attempt < kAttemptBudget && !generator->LoadBoardSuccess && !generator->CannotLayOut(); ++attempt) {
        const size_t made = generator->GetGridCellsData().size();
        generator->MakeLevelPosition();
        ++stats_.attempts;
        // An attempt fails when it neither completes the layer nor adds to the grid data: going
        // from 3 entries to 4 is progress, staying at 3 is a failure.
        if (!generator->LoadBoardSuccess && generator->GetGridCellsData().size() == made) ++stats_.failedAttempts;
    }
    std::optional<std::string> result;
    if (generator->LoadBoardSuccess) {
        // The string is copied out before Destroy, as the generator belongs to the layer.
        result = generator->jsonData;
        ++stats_.layers;
    }
    engine::Destroy(layer);
    return result;
}

GameManager* LevelPositionBatch::AddGameSession() {
    // The batch lives until the function returns, so makeLevelPosition is already set when it
    // ends.
    engine::ActivationBatch batch;
    auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    session->makeLevelPosition = true;
    return session;
}

int LevelPositionBatch::Run(const std::string& assetsRoot, const std::string& outDir) {
    engine::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.seed = kSeed;
    config.assetsRoot = assetsRoot;
    engine::Engine engine(config);
    // The per-attempt progress lines still reach the log's listeners, not the terminal.
    engine::Log::SetQuiet(true);
    AddGameSession();

    const std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    if (!catalogue) return 1;
    // Built after the engine, because the constructor already makes the template layer, and so
    // destroyed before it.
    LevelPositionBatch batch;
    int exitCode = 0;
    std::set<std::string> written;
    for (const std::shared_ptr<LevelData>& level : catalogue->allLevel) {
        const std::optional<std::string> fileName = MakePositionCreateFile::PositionFileName(level->wordListAsset);
        if (!fileName) {
            std::fprintf(stderr, "level positions: level %d skipped: its word list '%s' names no position file\n", level->ID,
                         level->wordListAsset.c_str());
            // A skipped level does not stop the run, but the exit code stays 1, which also keeps
            // RemoveStaleFiles from running.
            exitCode = 1;
            continue;
        }
        const std::optional<std::string> document = batch.MakeLevel(*level);
        if (!document || !MakePositionCreateFile::CreateGameLevelJson(*document, (std::filesystem::path(outDir) / *fileName).string())) {
            exitCode = 1;
            break;
        }
        written.insert(*fileName);
        // Lets the destroyed layers go.
        engine.Step(kFrameTime);
        if (batch.GetStats().levels % kProgressEvery == 0) PrintStats("made", batch.GetStats(), catalogue->allLevel.size());
    }
    // After a stop, written lacks the levels that were not reached, and their files from an
    // earlier run would be taken for stale ones.
    if (exitCode == 0) RemoveStaleFiles(outDir, written);
    PrintStats(exitCode == 0 ? "done:" : "stopped:", batch.GetStats(), catalogue->allLevel.size());
    return exitCode;
}
