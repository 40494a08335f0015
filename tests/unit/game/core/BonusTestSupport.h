#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "game/core/BonusDictionary.h"

namespace bonus_test {

// The shipped dictionary, read from the build's assets on the first call of the run, whatever
// the resources' root is then.
inline const BonusDictionary& ReadShippedDictionary() {
    const std::string saved = engine::Resources::Root();
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    const BonusDictionary& shipped = BonusDictionary::Shipped();
    engine::Resources::SetRoot(saved);
    return shipped;
}

}  // namespace bonus_test
