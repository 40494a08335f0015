#pragma once
#include <string>

// One pack of the level-selection screen; pack k covers play positions 10k + 1 to 10k + 10.
struct PackData {
    std::string packName;
    int index = 0;
};
