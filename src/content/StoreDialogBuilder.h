#pragma once
#include "engine/core/GameObject.h"

// The store's own purchase dialog over every screen, in the light colours of a system sheet: the
// store's name, the product's title and price, Buy and Cancel.
class StoreDialogBuilder {
public:
    static constexpr int kSortingOrder = 300;

    // The dialog's own canvas under parent.
    static void Add(engine::GameObject& parent);
};
