#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// gzip data in memory, read with zlib.
class Gzip {
public:
    // Ends the name of a gzip file.
    static constexpr const char* kExtension = ".gz";
    // The most bytes a stream may inflate to: far above any shipped file, so that damaged data
    // cannot claim the memory.
    static constexpr size_t kMaxInflatedBytes = 64 * 1024 * 1024;

    // The bytes one gzip stream holds. nullopt, with the reason, when the data are no gzip
    // stream, are damaged (a bad CRC or length), end early, go on past the stream's end or
    // inflate past kMaxInflatedBytes.
    static std::optional<std::string> Inflate(std::string_view compressed, std::string& reason);
};

}  // namespace engine
