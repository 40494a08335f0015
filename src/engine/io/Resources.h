#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Sprite;

// Resources by path without extension, relative to the assets root.
class Resources {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();
};

}  // namespace engine
