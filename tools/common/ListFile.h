#pragma once
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// A hand-kept list beside the themes (the meanings exceptions, the theme fit list): the lines that
// say something, each with its 1-based number, without the '\r' of a CRLF line end; blank lines
// and lines starting with '#' are left out.
class ListFile {
public:
    struct Line {
        int number = 0;
        std::string text;
    };

    // Throws std::runtime_error when the file cannot be read.
    static std::vector<Line> Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + path.string());
        std::vector<Line> lines;
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && !line.starts_with('#')) lines.push_back({number, std::move(line)});
        }
        return lines;
    }
};
