#pragma once

// The default remote level order "1402,...,1410": play positions 1-9 play the level ids
// 1402-1410 and those ids are played at positions 1-9; every other number maps to itself.
class LevelOrder {
public:
    static constexpr int kFirstSwappedId = 1402;
    static constexpr int kSwappedCount = 9;

    // Position to id and id to position: like the game's level-order map, one lookup serves both.
    static int Map(int level);
};
