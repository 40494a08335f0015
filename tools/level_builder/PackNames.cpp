/*
 * Reads a text file of names into an ordered list and hands out the front part of it. Load throws
 * at the first bad line, so a list it returns holds non-empty, distinct names within the length
 * limit, and Take has only the count left to check.
 */
#include "level_builder/PackNames.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

PackNames PackNames::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    PackNames list;
    std::string line;
    while (std::getline(in, line)) {
        // Has to come before the blank-line test, so that a lone "\r" from a CRLF file counts as
        // blank.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        // Counts bytes, so a UTF-8 letter outside ASCII takes up two or more of the 18.
        if (line.size() > kMaxLength) {
            throw std::runtime_error(path.string() + ": pack name '" + line + "' is longer than " +
                                     std::to_string(kMaxLength) + " characters");
        }
        if (std::find(list.names_.begin(), list.names_.end(), line) != list.names_.end()) {
            throw std::runtime_error(path.string() + ": pack name '" + line + "' repeats");
        }
        list.names_.push_back(line);
    }
    return list;
}

std::vector<std::string> PackNames::Take(std::size_t count) const {
    if (count > names_.size()) {
        throw std::runtime_error(std::to_string(count) + " packs need names but the list holds " +
                                 std::to_string(names_.size()));
    }
    return {names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(count)};
}
