#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/WordData.h"

class GameManager;
class LevelData;

// Lays every level of the catalogue out with the game's own layout generator, one attempt after
// another without waiting for frames, and writes each level's position file. Needs a running
// engine (headless, no rendering) whose resource root holds the catalogue and the word lists, and
// a game session in the scene for the generator's settings.
class LevelPositionBatch {
public:
    // Every level is drawn from this seed and its ID, so the files are reproducible one by one.
    static constexpr uint64_t kSeed = 0x4c657869636f6d62;  // "Lexicomb"
    // Attempts after which a layer counts as impossible on the template.
    static constexpr long long kAttemptBudget = 200000;

    struct Stats {
        int levels = 0;
        int layers = 0;
        long long attempts = 0;
        long long failedAttempts = 0;
    };

    LevelPositionBatch();

    // The level's position document: its words split into layers, each layer laid out on a fresh
    // copy of the layer template until it has all variants. nullopt, with an error on stderr,
    // when a layer finds no layout within the attempt budget.
    std::optional<std::string> MakeLevel(LevelData& level);
    const Stats& GetStats() const { return stats_; }

    // A game session in layout-generation mode in the loaded scene: it ignores any stored player
    // record and holds the generator's settings.
    static GameManager* AddGameSession();

    // The whole command: every level of the catalogue into outDir/<name>_Position.json, progress
    // on stdout. Returns the process exit code.
    static int Run(const std::string& assetsRoot, const std::string& outDir);

private:
    // The layer's string, or nullopt when the attempt budget ran out.
    std::optional<std::string> MakeLayer(const std::vector<std::shared_ptr<WordData>>& words);

    engine::Prefab layerTemplate_;
    Stats stats_;
};
