#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The curated pack titles of the level-selection screen, one per line, in pack order.
class PackNames {
public:
    static constexpr std::size_t kMaxLength = 18;

    // Blank lines are skipped. Throws std::runtime_error for an unreadable file, a name longer
    // than kMaxLength or a name that repeats.
    static PackNames Load(const std::filesystem::path& path);

    // The first count names; throws std::runtime_error if the list is shorter.
    std::vector<std::string> Take(std::size_t count) const;

private:
    std::vector<std::string> names_;
};
