#pragma once
#include "engine/core/Prefab.h"

// One flying coin of a gold reward.
class CoinTemplate {
public:
    static engine::Prefab Make();
};
