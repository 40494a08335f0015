/*
 * Reads and writes whole files and appends lines, mostly in the data folder. PathOf turns names
 * into paths, and both appending and replacing write through Put, with a rename added for
 * replacing. An empty path, which an empty dataDir gives, means there is nowhere to store: writes
 * then report success without doing anything and Read gives nullopt.
 */
#include "platform/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/PlatformConfig.h"

namespace platform {
namespace {

bool Put(const std::string& path, const std::string& text, std::ios::openmode mode, std::string* error) {
    if (path.empty()) return true;
    std::error_code ec;
    // The error is not examined: if the folder is still missing, the stream below fails to open
    // and that is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | mode);
    out << text;
    // Flushed before the test, so that an error in writing out buffered text is caught too.
    out.flush();
    if (out) return true;
    if (error != nullptr) *error = "cannot write " + path;
    return false;
}

}  // namespace

std::string DataFiles::PathOf(const std::string& name) {
    const std::string& dir = PlatformConfig::Current().dataDir;
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / name).string();
}

bool DataFiles::AppendLine(const std::string& name, const std::string& line, std::string* error) {
    return Put(PathOf(name), line + '\n', std::ios::app, error);
}

bool DataFiles::Write(const std::string& name, const std::string& text, std::string* error) { return Replace(PathOf(name), text, error); }

bool DataFiles::Replace(const std::string& path, const std::string& text, std::string* error) {
    if (path.empty()) return true;
    // The text goes into a file beside it that then takes its name: whenever the process dies, the
    // file holds the old text or the new one, never a part.
    const std::string written = path + ".new";
    // On failure the target is untouched and the partial copy is removed.
    if (!Put(written, text, std::ios::trunc, error)) {
        std::error_code ec;
        std::filesystem::remove(written, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(written, path, ec);
    if (!ec) return true;
    if (error != nullptr) *error = "cannot replace " + path + " (" + ec.message() + ")";
    return false;
}

std::optional<std::string> DataFiles::Read(const std::string& path) {
    std::error_code ec;
    // A missing file gives nullopt while an empty one gives empty text, so callers can tell them
    // apart.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace platform
