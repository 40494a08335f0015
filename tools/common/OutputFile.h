#pragma once
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A file a build step writes: the text goes to "<path>.partial" first and is renamed onto path,
// so a step cut short never leaves half a file behind.
class OutputFile {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        const std::filesystem::path partial = path.string() + ".partial";
        {
            std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
            stream << text;
            if (!stream.flush()) throw std::runtime_error("cannot write " + partial.string());
        }
        std::filesystem::rename(partial, path);
    }
};
