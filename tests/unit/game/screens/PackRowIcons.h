#pragma once
#include <string>

#include "game/screens/LevelItem.h"
#include "game/screens/PackItem.h"

namespace menu_test {

// Icon letters of a row's shown level buttons: d played, c current, l locked (with its overlay),
// ? for any other look.
inline std::string LevelIcons(const PackItem& row) {
    std::string icons;
    for (const engine::Ref<LevelItem>& item : row.levelItems) {
        if (!item->gameObject->ActiveSelf()) continue;
        const auto& sprite = item->levelIcon->sprite;
        if (sprite == item->spriteLevelCurrent && !item->isLocked) icons += 'c';
        else if (sprite == item->spriteLevelCompleted && !item->isLocked) icons += 'd';
        else if (sprite == item->spriteLevelLocked && item->isLocked && item->locked->ActiveSelf()) icons += 'l';
        else icons += '?';
    }
    return icons;
}

}  // namespace menu_test
