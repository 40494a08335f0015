#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One hexagonal tile of a board layer. Its coordinates and neighbours are authored with the layer
// template.
class LexicombObj : public engine::Component {
public:
    // Grid coordinates, unique within the layer.
    int x = 0;
    int y = 0;
    // The grid neighbours, in the template's fixed direction order.
    std::vector<engine::Ref<LexicombObj>> lexicombsConnectAround;

    void SetXY(int gridX, int gridY);

    // The layout generator has used this tile in the attempt in progress.
    bool HasWord() const { return hasWord_; }
    void SetHasWord(bool hasWord) { hasWord_ = hasWord; }

    // The live neighbours not used by the generator, in neighbour-list order.
    std::vector<LexicombObj*> GetRemainLexicombConnect() const;

private:
    bool hasWord_ = false;
};
