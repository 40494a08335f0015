#pragma once
#include <string>

enum class AdType {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// The member name of type; "" for any other value.
inline std::string AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
    }
    return "";
}
