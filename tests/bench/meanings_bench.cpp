// The word meanings: reading the shipped file the way the card does on its first opening.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "game/core/WordMeanings.h"

namespace {

// Both the load and the parse sit inside the timed loop, so each pass pays for the two together.
void BM_ReadMeanings(benchmark::State& state) {
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    size_t words = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> text = engine::Resources::LoadText(WordMeanings::kResource);
        if (!text) {
            state.SkipWithError("no meanings file in the build's assets");
            // SkipWithError does not leave the loop by itself.
            return;
        }
        const WordMeanings meanings = WordMeanings::Parse(*text);
        words = meanings.WordCount();
        bytes = text->size();
        // Keeps the optimiser from discarding the count, which is otherwise used only after the
        // loop.
        benchmark::DoNotOptimize(words);
    }
    // Each pass overwrites both figures, so the counters show the last one.
    state.counters["words"] = static_cast<double>(words);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadMeanings)->Unit(benchmark::kMillisecond);

}  // namespace
