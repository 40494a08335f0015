#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Reads the files the log writes.
class LogFileReader {
public:
    // The text lines of a file, in order; none when it is missing.
    static std::vector<std::string> Lines(const std::filesystem::path& file);
    // The lines of a log file without their timestamps ("WARNING text"); a line without a whole
    // timestamp reads "unstamped: " and the line.
    static std::vector<std::string> Entries(const std::filesystem::path& file);
};

}  // namespace testing_support
