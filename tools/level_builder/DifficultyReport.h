#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "level_builder/LevelPlanner.h"

// The builder's summary: counts, then average words, letters and layers per range of play positions.
class DifficultyReport {
public:
    struct Row {
        int firstPosition = 0;
        int lastPosition = 0;
        double words = 0;
        double letters = 0;
        double layers = 0;
    };

    // Ranges 1-10, 11-50, 51-100, then every hundred positions.
    static std::vector<Row> Rows(const std::vector<LevelEntry>& levels);
    static std::string Format(const std::vector<LevelEntry>& levels, std::size_t packs, std::size_t themes);
};
