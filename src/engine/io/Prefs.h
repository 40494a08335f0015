#pragma once
#include <string>

namespace engine {

// The game's key-value preference store (integers and texts) over SQLite in the data folder.
// Every Set is one committed transaction and is on disk when it returns (inside a Batch, when the
// batch ends: its changes land together or not at all). A write that fails is
// logged once and its change is kept in memory; it is written again at every later change (of any
// key) and at Close until it lands. Reading a missing key, or a key stored as the other kind,
// gives the default. Before Open (and after Close) the store lives in memory only.
class Prefs {
public:
    // What a key holds. A row of the file of neither kind (written by something else, or damaged)
    // is Other: it reads as the default, stays in the file as it is until its key is set or
    // deleted, and Copy copies it as it is.
    enum class Kind { Missing, Int, Text, Other };

    // Opens or creates <dataDir>/prefs.sqlite. A damaged file is moved aside and a fresh store is
    // started; an unusable folder leaves the store in memory. True when the store is on disk.
    static bool Open(const std::string& dataDir);
    // Writes the changes still pending, then closes the file; the store is then empty and in memory.
    static void Close();
    static bool IsOpen();
    // Changes cannot reach the disk: a write failed and waits for its retry, or Open fell back to
    // memory.
    static bool WritesFailing();
    // The file in use; empty when in memory.
    static const std::string& FilePath();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static Kind KindOf(const std::string& key);
    // Stores the value of from, of whichever kind and as it is stored, under to as well; nothing
    // when from holds nothing.
    static void Copy(const std::string& from, const std::string& to);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // While one lives, changes wait in memory; the last to end writes them in one transaction, so
    // that values that belong together (a win and its completion mark) are never stored apart.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
