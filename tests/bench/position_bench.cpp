// Board layouts: the batch that lays out every level, against the in-game authoring mode (one
// attempt per unfinished layer per frame at 60 frames a second), decoding one level's file the
// way the game reads it, and loading a shipped file whole: read, inflated and decoded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "drive/LevelPositionBatch.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/loop/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/LexicombCell.h"

namespace {

// Every kSampleStep-th level of the catalogue.
constexpr size_t kSampleStep = 25;
constexpr double kFramesPerSecond = 60.0;

engine::EngineConfig BatchConfig() {
    engine::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.seed = 1;
    config.assetsRoot = LEXICOMB_ASSETS_DIR;
    return config;
}

void BM_GeneratePositionFiles(benchmark::State& state) {
    engine::Engine engine(BatchConfig());
    engine::Log::SetQuiet(true);
    LevelPositionBatch::AddGameSession();
    const std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    if (!catalogue || catalogue->allLevel.empty()) {
        state.SkipWithError("no level catalogue in the build's assets");
        return;
    }
    double inGameFrames = 0;
    double seconds = 0;
    LevelPositionBatch::Stats total;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LevelPositionBatch batch;
        inGameFrames = 0;
        for (size_t i = 0; i < catalogue->allLevel.size(); i += kSampleStep) {
            const LevelPositionBatch::Stats before = batch.GetStats();
            benchmark::DoNotOptimize(batch.MakeLevel(*catalogue->allLevel[i]));
            engine.Step(1.0f / 60.0f);
            const LevelPositionBatch::Stats& after = batch.GetStats();
            // The layers of a level generate side by side, one attempt each per frame.
            const int layers = after.layers - before.layers;
            if (layers > 0) inGameFrames += static_cast<double>(after.attempts - before.attempts) / layers;
        }
        total = batch.GetStats();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double scale = static_cast<double>(catalogue->allLevel.size()) / total.levels;
    state.counters["levels"] = total.levels;
    state.counters["layers"] = total.layers;
    state.counters["attempts"] = static_cast<double>(total.attempts);
    state.counters["failed_%"] = 100.0 * static_cast<double>(total.failedAttempts) / static_cast<double>(total.attempts);
    state.counters["all_levels_s"] = seconds * scale;
    state.counters["in_game_all_levels_s"] = inGameFrames * scale / kFramesPerSecond;
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_GeneratePositionFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// Level 1's file: the layer strings, then for each layer its variants, variant 0's words and
// their cells.
void BM_DecodeOneLevel(benchmark::State& state) {
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    const std::optional<std::string> text = engine::Resources::LoadText("LevelPosition/level_0001_Position");
    if (!text) {
        state.SkipWithError("no position file in the build's assets");
        return;
    }
    size_t cells = 0;
    for (auto _ : state) {
        cells = 0;
        const std::vector<std::string> layers = *JsonArray::FromJson<std::string>(*text);
        for (const std::string& layer : layers) {
            const std::vector<std::string> variants = *JsonArray::FromJson<std::string>(layer);
            const std::vector<std::string> words = *JsonArray::FromJson<std::string>(variants[0]);
            for (const std::string& word : words) cells += JsonArray::FromJson<LexicombCell>(word)->size();
        }
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["file_bytes"] = static_cast<double>(text->size());
}
BENCHMARK(BM_DecodeOneLevel)->Unit(benchmark::kMicrosecond);

// Level N's shipped file (gzip-compressed) from the disk: inflated, then every layer, every
// variant, every word and its cells decoded; the game decodes only the variants it shows.
void BM_LoadLevelLayouts(benchmark::State& state) {
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    char resource[64];
    std::snprintf(resource, sizeof resource, "LevelPosition/level_%04d_Position", static_cast<int>(state.range(0)));
    const std::filesystem::path packed = std::filesystem::path(LEXICOMB_ASSETS_DIR) / (std::string(resource) + ".json.gz");
    std::error_code error;
    const auto packedBytes = std::filesystem::file_size(packed, error);
    if (error) {
        state.SkipWithError("no compressed position file in the build's assets");
        return;
    }
    size_t cells = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        cells = 0;
        const std::optional<std::string> text = engine::Resources::LoadText(resource);
        bytes = text->size();
        const std::vector<std::string> layers = *JsonArray::FromJson<std::string>(*text);
        for (const std::string& layer : layers) {
            const std::vector<std::string> variants = *JsonArray::FromJson<std::string>(layer);
            for (const std::string& variant : variants) {
                const std::vector<std::string> words = *JsonArray::FromJson<std::string>(variant);
                for (const std::string& word : words) cells += JsonArray::FromJson<LexicombCell>(word)->size();
            }
        }
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["file_bytes"] = static_cast<double>(packedBytes);
    state.counters["inflated_bytes"] = static_cast<double>(bytes);
}
// The first level and the largest file.
BENCHMARK(BM_LoadLevelLayouts)->Arg(1)->Arg(1430)->Unit(benchmark::kMillisecond);

}  // namespace
