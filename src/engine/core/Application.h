#pragma once
#include <string>

namespace engine {

// What the running app asks of the operating system.
class Application {
public:
    // Opens url in the system's browser. A headless run has no browser: it logs the address
    // instead. False, with an error logged, when the system could not open it.
    static bool OpenURL(const std::string& url);
};

}  // namespace engine
