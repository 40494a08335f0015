/*
 * Reads a log file line by line and strips the timestamps with a regex that must match the whole
 * line.
 */
#include "support/LogFileReader.h"

#include <fstream>
#include <regex>

namespace testing_support {

std::vector<std::string> LogFileReader::Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> LogFileReader::Entries(const std::filesystem::path& file) {
    // Group 1 is what follows the milliseconds and one space; being static, the pattern is
    // compiled once.
    static const std::regex stamped(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} (.*)$)");
    std::vector<std::string> entries;
    for (const std::string& line : Lines(file)) {
        std::smatch match;
        entries.push_back(std::regex_match(line, match, stamped) ? match[1].str() : "unstamped: " + line);
    }
    return entries;
}

}  // namespace testing_support
