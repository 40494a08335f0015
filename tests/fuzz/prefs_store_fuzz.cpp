// The preference store over any bytes as its file: it opens them or, when they are no store it can
// use, moves them aside and starts afresh; either way it holds what is set in it, whatever rows of
// whatever kinds the file brought, and closes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Prefs.h"

using engine::Prefs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lexicomb-prefs-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.sqlite", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Prefs::Open(folder.string());
    // The keys the game reads first, of whichever kind the file holds them.
    for (const char* key : {"Data", "LevelCompleted_1", "achievement"}) {
        Prefs::GetInt(key);
        Prefs::GetString(key);
        if (Prefs::KindOf(key) != Prefs::Kind::Missing) Prefs::Copy(key, std::string(key) + ".damaged-1");
    }
    Prefs::SetInt("fuzz", 7);
    Prefs::SetString("Data", "{}");
    if (Prefs::GetInt("fuzz") != 7 || Prefs::KindOf("Data") != Prefs::Kind::Text || Prefs::GetString("Data") != "{}") std::abort();
    Prefs::Close();
    std::filesystem::remove_all(folder);
    return 0;
}
