/*
 * Averages the levels over ranges of play positions and lays them out as a fixed-width table. Rows
 * first cuts the ranges, then adds each level to its range and finally divides, so the double
 * fields hold sums until the last loop. Format prints what Rows returns.
 */
#include "level_builder/DifficultyReport.h"

#include <algorithm>
#include <cstdio>

std::vector<DifficultyReport::Row> DifficultyReport::Rows(const std::vector<LevelEntry>& levels) {
    const int count = static_cast<int>(levels.size());
    std::vector<Row> rows;
    for (int first = 1; first <= count;) {
        // The cap at count shortens the last range: 30 levels give 1-10 and 11-30. Without levels
        // there are no rows.
        const int last = std::min(first <= 10 ? 10 : first <= 50 ? 50 : first <= 100 ? 100 : first + 99, count);
        rows.push_back({first, last, 0, 0, 0});
        first = last + 1;
    }
    for (const LevelEntry& level : levels) {
        // Ranges ascend, so the first one that does not end before the position holds it. Levels
        // may come in any order, but their positions must lie in 1 to count.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&level](const Row& r) { return level.position <= r.lastPosition; });
        std::size_t letters = 0;
        for (const std::string& word : level.words) {
            letters += word.size();
        }
        row->words += static_cast<double>(level.words.size());
        row->letters += static_cast<double>(letters);
        row->layers += static_cast<double>(level.layers);
    }
    for (Row& row : rows) {
        const double size = row.lastPosition - row.firstPosition + 1;
        row.words /= size;
        row.letters /= size;
        row.layers /= size;
    }
    return rows;
}

std::string DifficultyReport::Format(const std::vector<LevelEntry>& levels, std::size_t packs, std::size_t themes) {
    std::string text = "level_builder: " + std::to_string(levels.size()) + " levels in " + std::to_string(packs) +
                       " packs from " + std::to_string(themes) + " themes\n";
    text += "  positions    words  letters  layers\n";
    for (const Row& row : Rows(levels)) {
        char line[96];
        std::snprintf(line, sizeof line, "  %4d-%-4d  %7.1f  %7.1f  %6.2f\n", row.firstPosition, row.lastPosition,
                      row.words, row.letters, row.layers);
        text += line;
    }
    return text;
}
