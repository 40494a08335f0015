// The bonus dictionary: the check a release makes (is the spelled word in it), and reading the
// shipped file on the first need, with the words' memory.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "game/core/BonusDictionary.h"

namespace {

std::optional<BonusDictionary> Shipped(benchmark::State& state) {
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    const std::optional<std::string> text = engine::Resources::LoadText(BonusDictionary::kResource);
    if (!text) {
        state.SkipWithError("no bonus dictionary in the build's assets");
        return std::nullopt;
    }
    return BonusDictionary::Parse(*text);
}

void BM_BonusWordCheck(benchmark::State& state) {
    const std::optional<BonusDictionary> dictionary = Shipped(state);
    if (!dictionary) return;
    // Releases as a player makes them: words, near words and random letters, short and long.
    const std::vector<std::string> releases = {"TEA", "STONE", "RIVERS", "TCA", "GO", "ZZYZX", "HOUSEBOAT", "ABANDON", "QUARTZ", "ETAOIN"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary->Contains(releases[i]));
        i = (i + 1) % releases.size();
    }
    state.counters["words"] = static_cast<double>(dictionary->WordCount());
    state.counters["memory_bytes"] = static_cast<double>(dictionary->MemoryBytes());
}
BENCHMARK(BM_BonusWordCheck);

void BM_ReadBonusDictionary(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<BonusDictionary> dictionary = Shipped(state);
        if (!dictionary) return;
        benchmark::DoNotOptimize(dictionary->WordCount());
    }
}
BENCHMARK(BM_ReadBonusDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
