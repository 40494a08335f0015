#pragma once
#include <string>
#include <utility>

#include "platform/Store.h"

namespace Purchasing {

// One product the game sells, as set in the scene.
class PurchasingProductData {
public:
    PurchasingProductData() = default;
    PurchasingProductData(std::string id, platform::Store::ProductType type, int purchasedAmount, float price)
        : id_(std::move(id)), type_(type), purchasedAmount_(purchasedAmount), price_(price) {}

    const std::string& Id() const { return id_; }
    platform::Store::ProductType Type() const { return type_; }
    int PurchasedAmount() const { return purchasedAmount_; }
    // Shown through the shop's own price format when the store has no price text for it.
    float Price() const { return price_; }

private:
    std::string id_;
    platform::Store::ProductType type_ = platform::Store::ProductType::Consumable;
    int purchasedAmount_ = 0;
    float price_ = 0.0f;
};

}  // namespace Purchasing
