#include "engine/io/Resources.h"
// PLACEHOLDER: replaced by the io implementation.
namespace engine {
namespace { std::string gRoot; }
void Resources::SetRoot(const std::string& root) { gRoot = root; }
const std::string& Resources::Root() { return gRoot; }
}  // namespace engine
