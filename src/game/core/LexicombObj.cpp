#include "game/core/LexicombObj.h"

void LexicombObj::SetXY(int gridX, int gridY) {
    x = gridX;
    y = gridY;
}

std::vector<LexicombObj*> LexicombObj::GetRemainLexicombConnect() const {
    std::vector<LexicombObj*> free;
    for (const engine::Ref<LexicombObj>& neighbour : lexicombsConnectAround) {
        if (LexicombObj* tile = neighbour.Get(); tile != nullptr && !tile->HasWord()) free.push_back(tile);
    }
    return free;
}
