#pragma once

// The boosters; a value above NONE, less one, is the booster's index in BoosterManager::hintDatas.
enum class BoosterType {
    NONE = 0,
    WORD_HINT_TILE = 1,  // letter hint
    SHOW_FULL_WORD = 2,  // full-board reveal
    SHUFFLE = 3,
};
