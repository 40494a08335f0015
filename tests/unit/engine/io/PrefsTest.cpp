/*
 * Exercises the static Prefs store against real SQLite files in temporary folders. Values are set
 * through Prefs and then checked twice over: through Prefs, which can answer from memory, and
 * through a separate connection that sees only what was committed. Damaged files, a held write
 * lock and a file size limit provoke real failures, and the log is recorded to count the messages.
 * Prefs is one store for the whole process, so it has to be closed before its folder is removed or
 * another store is examined.
 */
#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "IoTestSupport.h"

namespace {

using engine::Prefs;
using io_test::LogRecorder;
using io_test::ReadFile;
using io_test::TempDir;
using io_test::WriteBlock;
using io_test::WriteFile;
using io_test::WriteLock;

// What a second, independent connection finds on disk for a key: kind and value as text.
struct StoredRow {
    // Matches no stored kind, so a default row, used in place of a missing one, cannot pass for a
    // real integer or text row.
    int kind = -1;
    std::string value;
};

// Opens its own read-only connection for each call, so it sees committed data and not what Prefs
// holds in memory. An empty result means that the file could not be opened or has no such key.
std::optional<StoredRow> ReadRaw(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<StoredRow> row;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // An integer row has a NULL text and a text row a NULL integer, so coalesce picks the one
        // that is filled in.
        sqlite3_prepare_v2(db, "SELECT kind, coalesce(int_value, text_value) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        // Bound with its length, so a key with a zero byte inside is looked up whole. The text is
        // read back by its byte count for the same reason.
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            row = StoredRow{sqlite3_column_int(select, 0), std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 1)))};
        }
        sqlite3_finalize(select);
    }
    // Also reached when opening failed, as SQLite normally hands out a connection even then and it
    // has to be closed.
    sqlite3_close(db);
    return row;
}

// Creates the file when there is none, which the damage cases use to build a foreign database. It
// returns void because the ASSERT macros need that.
void ExecRaw(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

bool Contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

class PrefsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the store lets go of its file before
    // dir_ deletes the folder.
    void TearDown() override { Prefs::Close(); }

    std::string DataDir() const { return dir_ / "data"; }
    std::string StoreFile() const { return dir_ / "data/prefs.sqlite"; }
    // Closing drops what is held in memory, so reads after this show what reached the file.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(DataDir()));
    }

    TempDir dir_;
};

TEST_F(PrefsTest, WithoutOpenTheStoreLivesInMemory) {
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::FilePath(), "");
    EXPECT_EQ(Prefs::GetInt("coins", 7), 7);
    Prefs::SetInt("coins", 12);
    Prefs::SetString("name", "Ana");
    EXPECT_EQ(Prefs::GetInt("coins", 7), 12);
    EXPECT_EQ(Prefs::GetString("name"), "Ana");
    Prefs::Close();
    // Without a file, Close ends the life of the values: nothing carries over to later use.
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, OpenCreatesTheFolderAndValuesSurviveReopening) {
    LogRecorder log;
    ASSERT_TRUE(Prefs::Open(DataDir()));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::FilePath(), StoreFile());
    // Covers zero, a negative number and both ends of the int range. The entry for coins is
    // overwritten below, so the loop after reopening expects 43 for it, not 42.
    const std::pair<const char*, int> ints[] = {{"zero", 0}, {"coins", 42}, {"debt", -17}, {"max", INT_MAX}, {"min", INT_MIN}};
    for (const auto& [key, value] : ints) Prefs::SetInt(key, value);
    Prefs::SetString("name", "Ana");
    Prefs::SetString("empty", "");
    Prefs::SetInt("coins", 43);  // overwrite

    Reopen();
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::GetInt(key, 99), std::string(key) == "coins" ? 43 : value) << key;
    EXPECT_EQ(Prefs::GetString("name"), "Ana");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // An empty text is a value of its own: the default is for missing keys, so it must not appear
    // here.
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_FALSE(Prefs::WritesFailing());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrefsTest, WritesOfAProcessThatEndsWithoutClosingSurvive) {
    // An open SQLite connection must not be carried across a fork, so the store is closed first
    // and the child opens its own.
    Prefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool opened = Prefs::Open(DataDir());
        Prefs::SetInt("level", 17);
        Prefs::SetString("theme", "forest");
        // _exit skips destructors and exit handlers, so nothing can tidy up the store on the way
        // out. It also keeps the child from running on into the rest of the tests.
        _exit(opened ? 0 : 1);  // no Close: the process just ends
    }
    int status = 0;
    // The parent waits for the child to end before opening the file, so what it finds was left by
    // a process that is gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(Prefs::Open(DataDir()));
    EXPECT_EQ(Prefs::GetInt("level"), 17);
    EXPECT_EQ(Prefs::GetString("theme"), "forest");
}

TEST_F(PrefsTest, EveryWriteIsCommittedToTheFileWhenItReturns) {
    ASSERT_TRUE(Prefs::Open(DataDir()));

    Prefs::SetInt("coins", 250);
    // Prefs is still open here, so the row can be visible to this second connection only if SetInt
    // had committed it.
    auto row = ReadRaw(StoreFile(), "coins");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->kind, 0);
    EXPECT_EQ(row->value, "250");

    Prefs::SetString("coins", "many");
    row = ReadRaw(StoreFile(), "coins");
    ASSERT_TRUE(row);
    // Setting a text over an integer changes the kind from 0 to 1 in the same row.
    EXPECT_EQ(row->kind, 1);
    EXPECT_EQ(row->value, "many");

    Prefs::SetInt("other", 1);
    Prefs::DeleteKey("coins");
    EXPECT_FALSE(ReadRaw(StoreFile(), "coins"));
    EXPECT_TRUE(ReadRaw(StoreFile(), "other"));
    Prefs::DeleteAll();
    EXPECT_FALSE(ReadRaw(StoreFile(), "other"));
}

TEST_F(PrefsTest, TheFileUsesAWriteAheadLog) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("coins", 1);
    // Checked while the store is open, because SQLite normally removes the log when the last
    // connection closes.
    EXPECT_TRUE(std::filesystem::exists(StoreFile() + "-wal"));
    // The WAL mode is recorded in the database file, so a second connection reports it as well.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StoreFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* pragma = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &pragma, nullptr);
    ASSERT_EQ(sqlite3_step(pragma), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(pragma, 0)), "wal");
    sqlite3_finalize(pragma);
    sqlite3_close(db);
}

TEST_F(PrefsTest, AKeyOfTheOtherKindReadsAsTheDefault) {
    // The same checks run without a file and then with one, so both ways of keeping values must
    // agree on kinds and defaults.
    for (const bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk ? "on disk" : "in memory");
        if (onDisk) {
            ASSERT_TRUE(Prefs::Open(DataDir()));
        }
        Prefs::SetInt("number", 5);
        Prefs::SetString("text", "x");
        EXPECT_EQ(Prefs::GetString("number", "fallback"), "fallback");
        EXPECT_EQ(Prefs::GetInt("text", 9), 9);
        EXPECT_TRUE(Prefs::HasKey("number"));
        EXPECT_TRUE(Prefs::HasKey("text"));
        EXPECT_EQ(Prefs::GetInt("missing", -4), -4);
        EXPECT_EQ(Prefs::GetString("missing", "none"), "none");
        Prefs::SetString("number", "now text");  // a Set of the other kind replaces the value
        EXPECT_EQ(Prefs::GetInt("number", 9), 9);
        EXPECT_EQ(Prefs::GetString("number"), "now text");
        // Empties the memory store before the pass on disk, so its values cannot answer for the
        // file.
        Prefs::Close();
    }
}

// A row of neither kind (written by another program, or damaged) is held as it is: it reads as the
// default, its key is there, it stays in the file untouched, and a copy of it is the same row.
TEST_F(PrefsTest, ARowOfAnUnknownKindIsHeldAsItIsAndCopiedAsItIs) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("number", 5);
    Prefs::Close();
    const std::string file = DataDir() + "/prefs.sqlite";
    // Prefs created the table above, so the rows fit its columns: key, kind, int_value,
    // text_value. One row has an unknown number as its kind, the other a text.
    ExecRaw(file, "INSERT INTO prefs VALUES('odd', 7, 12, 'twelve'), ('odd text kind', 'x', NULL, 'y')");
    // quote() keeps apart what plain text would blur: a number from a quoted text, and NULL from
    // an empty text. It is also needed for joining, since || with a bare NULL makes the whole
    // result NULL.
    const auto quoted = [&file](const char* key) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT quote(kind) || '|' || quote(int_value) || '|' || quote(text_value) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_TRANSIENT);
        std::string row = sqlite3_step(select) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(select, 0)) : "no row";
        sqlite3_finalize(select);
        sqlite3_close(db);
        return row;
    };

    ASSERT_TRUE(Prefs::Open(DataDir()));
    for (const char* key : {"odd", "odd text kind"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::KindOf(key), Prefs::Kind::Other);
        EXPECT_EQ(Prefs::GetInt(key, -1), -1);
        EXPECT_EQ(Prefs::GetString(key, "default"), "default");
    }
    EXPECT_EQ(Prefs::KindOf("number"), Prefs::Kind::Int);
    EXPECT_EQ(Prefs::KindOf("missing"), Prefs::Kind::Missing);
    Prefs::SetString("text", "t");
    EXPECT_EQ(Prefs::KindOf("text"), Prefs::Kind::Text);
    Prefs::Copy("odd", "odd copy");
    Prefs::Copy("odd text kind", "odd text kind copy");
    Prefs::Copy("number", "number copy");
    // Copying a key that is not there must not create the target.
    Prefs::Copy("missing", "missing copy");
    EXPECT_FALSE(Prefs::HasKey("missing copy"));
    EXPECT_EQ(Prefs::GetInt("number copy"), 5);
    EXPECT_EQ(quoted("odd"), "7|12|'twelve'") << "left as it is";
    EXPECT_EQ(quoted("odd copy"), "7|12|'twelve'");
    EXPECT_EQ(quoted("odd text kind copy"), "'x'|NULL|'y'");
    Prefs::SetString("odd", "now a text");
    // A Set replaces the whole row, so the old integer 12 goes to NULL along with the unknown
    // kind.
    EXPECT_EQ(quoted("odd"), "1|NULL|'now a text'");
    Prefs::DeleteKey("odd copy");
    EXPECT_EQ(quoted("odd copy"), "no row");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(DataDir()));
    // Read from the file after a fresh open, which shows that the copied row kept its odd kind on
    // disk.
    EXPECT_EQ(Prefs::KindOf("odd text kind copy"), Prefs::Kind::Other);
    EXPECT_EQ(Prefs::GetString("odd"), "now a text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllLastAcrossReopening) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetString("c", "three");
    Prefs::DeleteKey("b");
    // Deleting a key that does not exist has to leave the other keys alone.
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("b", -1), -1);

    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::HasKey("c"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));

    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Prefs::SetInt("a", 5);  // the store still works after DeleteAll
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, KeysAndTextsAreStoredVerbatim) {
    // Quotes and SQL fragments would break or alter a statement if they were pasted into it. The
    // texts with a zero byte carry their full lengths, 10 and 14, and the empty string is a key
    // like the others.
    const std::pair<std::string, std::string> entries[] = {
        {"it's", "quote ' inside"},
        {"say \"hi\"", "double \" quote"},
        {"'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --"},
        {"ключ", "значение"},
        {"🐝 bee", "日本語のテキスト 🍯"},
        {std::string("nul\0inside", 10), std::string("value\0with nul", 14)},
        {"", "empty key"},
        {"percent %s %d ?1", "?"},
    };
    ASSERT_TRUE(Prefs::Open(DataDir()));
    for (const auto& [key, value] : entries) Prefs::SetString(key, value);
    Reopen();
    for (const auto& [key, value] : entries) {
        EXPECT_EQ(Prefs::GetString(key, "missing"), value) << key;
        // Compares the bytes in the file as well, so an escape applied on writing and undone on
        // reading would be noticed.
        EXPECT_EQ(ReadRaw(StoreFile(), key).value_or(StoredRow{}).value, value) << key;
    }
}

// A store of many keys, closed, whose second page is then overwritten with noise.
void WriteCorruptStore(const std::string& dataDir, const std::string& file) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    // 400 values of 100 characters make at least 40,000 bytes, enough to spread over many pages.
    for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    // Closing moves the write-ahead log into the main file, so the bytes read next hold the rows.
    Prefs::Close();
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // The first page, with the database header and schema, stays whole. The damage therefore shows
    // when rows are read, not when the file is recognised.
    for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
    WriteFile(file, bytes);
}

// A plain function pointer is enough, since the lambdas in the table capture nothing.
struct DamageCase {
    const char* name;
    void (*damage)(const std::string& dataDir, const std::string& file);
};

// Two of these are sound SQLite databases that simply do not fit: one without a prefs table, one
// whose prefs table has other columns. They are to be moved aside just like broken files.
const DamageCase kDamageCases[] = {
    {"garbage bytes", [](const std::string&, const std::string& file) { WriteFile(file, std::string("this is not a database\x01\x02\x03", 25) + std::string(5000, 'x')); }},
    {"another schema", [](const std::string&, const std::string& file) { ExecRaw(file, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"); }},
    {"prefs table of other columns", [](const std::string&, const std::string& file) { ExecRaw(file, "CREATE TABLE prefs(name TEXT, value TEXT);"); }},
    {"corrupt page", WriteCorruptStore},
};

TEST_F(PrefsTest, ADamagedStoreIsMovedAsideAndAFreshOneStarts) {
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        // Each case gets its own folder, so the file moved aside ends in -1 each time.
        TempDir dir;
        const std::string dataDir = dir / "data";
        const std::string file = dir / "data/prefs.sqlite";
        std::filesystem::create_directories(dataDir);
        damage.damage(dataDir, file);
        // Read before Open, which renames the file, so the copy moved aside can be compared byte
        // for byte.
        const std::string damagedBytes = ReadFile(file);

        LogRecorder log;
        ASSERT_TRUE(Prefs::Open(dataDir));
        EXPECT_TRUE(Prefs::IsOpen());
        const std::string aside = file + ".damaged-1";
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_TRUE(ReadFile(aside) == damagedBytes) << "the damaged file is kept as it was";
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        // The closing quote matters: the path of the moved file starts with the store's path, so
        // without it the moved file's name alone would satisfy this check.
        EXPECT_TRUE(Contains(errors[0], file + "'")) << errors[0];
        EXPECT_TRUE(Contains(errors[0], aside)) << errors[0];

        // key1 was in the store with the corrupt page; the fresh store starts empty and does not
        // carry over rows from the old file.
        EXPECT_FALSE(Prefs::HasKey("key1"));
        Prefs::SetInt("coins", 3);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dataDir));
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
        // The second Open finds a sound file, so the count stays at the one error from the first.
        EXPECT_EQ(log.Errors().size(), 1u);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, ALaterDamageDoesNotOverwriteAnEarlierDamagedFile) {
    std::filesystem::create_directories(DataDir());
    // Files filled with different letters show which damage ended up under which number.
    WriteFile(StoreFile(), std::string(4096, 'A'));
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::Close();
    WriteFile(StoreFile(), std::string(4096, 'B'));
    // Starts after the first damage was handled, so just the second message is counted.
    LogRecorder log;
    ASSERT_TRUE(Prefs::Open(DataDir()));
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged-1"), std::string(4096, 'A'));
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged-2"), std::string(4096, 'B'));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(Contains(log.Errors()[0], ".damaged-2"));
}

TEST_F(PrefsTest, AnUnusableFolderKeepsTheStoreInMemoryAndLogsOnce) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created.
    WriteFile(dir_ / "blocker", "a file where the folder should be");
    LogRecorder log;
    EXPECT_FALSE(Prefs::Open(dir_ / "blocker/data"));
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("coins", 8);
    Prefs::SetString("name", "Ana");
    Prefs::DeleteKey("name");
    // Sets and deletes keep working in memory after the failed Open, although nothing can be
    // stored.
    EXPECT_EQ(Prefs::GetInt("coins"), 8);
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_TRUE(Prefs::WritesFailing());
    // Open and three changes together leave one message, so a lasting failure does not flood the
    // log.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(Contains(log.Errors()[0], "blocker/data")) << log.Errors()[0];
}

// The files of this process may not grow past the current size of file, as on a full disk: a write
// that needs room fails (EFBIG, SIGXFSZ ignored). The limit goes with the object.
class FileSizeLimit : public WriteBlock {
public:
    // The file has to exist already, since its current size becomes the limit.
    explicit FileSizeLimit(const std::string& file) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit is set: by default this signal ends the process, while an
        // ignored one lets the write return an error.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(file));
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot limit the file size";
    }
    ~FileSizeLimit() override {
        // The limit is lifted before the old handler returns, so no write can meet the limit with
        // the signal active again.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// Real failures of the store's writes, until the block goes.
struct WriteFailureCase {
    const char* name;
    // Returns an owning pointer, so the failure starts with the call and ends when the test resets
    // it.
    std::function<std::unique_ptr<WriteBlock>(const std::string& storeFile)> block;
};

// Opens a fresh store in dir; its file.
std::string OpenIn(const TempDir& dir) {
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Prefs::Open(dir / "data"));
    return dir / "data/prefs.sqlite";
}

// The full disk is imitated on the -wal file, since in this mode changes go to the log first. That
// file must have been created by an earlier write.
const WriteFailureCase kWriteFailures[] = {
    {"another connection holds the write lock", [](const std::string& file) { return std::make_unique<WriteLock>(file); }},
    {"the disk is full", [](const std::string& file) { return std::make_unique<FileSizeLimit>(file + "-wal"); }},
};

TEST_F(PrefsTest, AFailedWriteIsKeptAndWrittenAgainAtTheNextSetEvenOfTheSameValue) {
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        TempDir dir;
        const std::string file = OpenIn(dir);
        // Gives the file a committed value to compare with later, and makes sure that the log file
        // exists before its size is taken as a limit.
        Prefs::SetInt("level", 1);
        // Too large for a single 4096 byte page, so storing it needs more room than the log has.
        const std::string record(20000, 'r');
        LogRecorder log;

        auto block = failure.block(file);
        Prefs::SetString("Data", record);
        EXPECT_TRUE(Prefs::GetString("Data") == record) << "kept in memory";
        EXPECT_TRUE(Prefs::WritesFailing());
        Prefs::SetString("Data", record);
        Prefs::SetInt("level", 2);
        // The block is lifted without a further Set, so the reads below show the file as the
        // failed writes left it.
        block.reset();
        EXPECT_FALSE(ReadRaw(file, "Data")) << "nothing written while blocked";
        EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "1");
        ASSERT_EQ(log.Errors().size(), 1u) << "the failure is logged once";
        EXPECT_TRUE(Contains(log.Errors()[0], "'Data'")) << log.Errors()[0];
        EXPECT_TRUE(Contains(log.Errors()[0], file)) << log.Errors()[0];

        // The same value again is not skipped: its key is still to be written.
        Prefs::SetString("Data", record);
        EXPECT_TRUE(ReadRaw(file, "Data").value_or(StoredRow{}).value == record) << "the record is on disk";
        // The level was changed while blocked and not set again since. It is written together with
        // the key whose Set triggered the retry.
        EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "2");
        EXPECT_FALSE(Prefs::WritesFailing());
        EXPECT_EQ(log.Errors().size(), 1u);
        const auto infos = log.Of(engine::LogLevel::Info);
        EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](const std::string& line) { return Contains(line, "now stored"); }));
        Prefs::Close();
    }
}

TEST_F(PrefsTest, PendingChangesAreWrittenAtTheNextSetOfAnotherKeyAndAtClose) {
    struct Retry {
        const char* name;
        void (*run)();
    };
    // Two occasions on which pending changes must be written, though neither touches the changed
    // keys.
    const Retry retries[] = {
        {"the next Set of another key", [] { Prefs::SetInt("other", 1); }},
        {"Close", [] { Prefs::Close(); }},
    };
    for (const Retry& retry : retries) {
        SCOPED_TRACE(retry.name);
        TempDir dir;
        const std::string file = OpenIn(dir);
        Prefs::SetInt("coins", 1);
        Prefs::SetString("old", "to be deleted");
        {
            WriteLock lock(file);
            Prefs::SetInt("coins", 5);
            Prefs::DeleteKey("old");
        }
        // The lock is gone, but the file still has the old value: pending changes wait for the
        // next occasion and are not written by themselves.
        EXPECT_EQ(ReadRaw(file, "coins").value_or(StoredRow{}).value, "1");
        retry.run();
        EXPECT_EQ(ReadRaw(file, "coins").value_or(StoredRow{}).value, "5");
        EXPECT_FALSE(ReadRaw(file, "old"));
        // Needed before the round's TempDir goes. In the second round the store is already closed,
        // so this call has nothing left to write.
        Prefs::Close();
    }
}

TEST_F(PrefsTest, APendingDeleteAllIsWrittenBeforeTheChangesAfterIt) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("kept", 1);
    {
        WriteLock lock(StoreFile());
        Prefs::DeleteAll();
        // The same value as before the DeleteAll, yet it must be written again. If the pending
        // deletion ran after it, or the Set were skipped as unchanged, the key would be missing
        // from the file.
        Prefs::SetInt("kept", 1);
    }
    // The lock is released by now, so this Set sets off the writing of what is pending.
    Prefs::SetInt("kept", 1);
    EXPECT_FALSE(ReadRaw(StoreFile(), "a"));
    EXPECT_EQ(ReadRaw(StoreFile(), "kept").value_or(StoredRow{}).value, "1");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

TEST_F(PrefsTest, AChangeStillUnwrittenAtCloseIsLoggedAsLost) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("coins", 1);
    LogRecorder log;
    {
        WriteLock lock(StoreFile());
        Prefs::SetInt("coins", 5);
        // Closed while the lock is still held, so the last attempt to write fails too.
        Prefs::Close();
    }
    // The first error comes from the failed Set, the second from Close, which names the key whose
    // change is given up.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(Contains(log.Errors()[1], "'coins'")) << log.Errors()[1];
    EXPECT_TRUE(Contains(log.Errors()[1], "lost")) << log.Errors()[1];
    Reopen();
    // The file kept the last committed value, so the 5 that existed only in memory is gone.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

}  // namespace

// Follows a batch through success, failure and retry. Changes inside it are readable through Prefs
// at once, but reach the file in one piece when the outermost batch ends.
TEST_F(PrefsTest, ABatchsChangesLandTogetherWhenItEndsOrNotAtAll) {
    TempDir dir;
    const std::string file = OpenIn(dir);
    Prefs::SetInt("level", 1);
    {
        Prefs::Batch batch;
        Prefs::SetInt("level", 2);
        {
            Prefs::Batch inner;
            Prefs::SetString("Data", "won");
        }
        // The inner batch has already ended here, so this also shows that a nested one does not
        // write on its own.
        EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "1") << "nothing written before the batch ends";
        EXPECT_FALSE(ReadRaw(file, "Data"));
        EXPECT_EQ(Prefs::GetInt("level"), 2) << "read from memory meanwhile";
    }
    EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "2");
    EXPECT_EQ(ReadRaw(file, "Data").value_or(StoredRow{}).value, "won");

    {
        LogRecorder log;
        // The limit is taken from the log's size after the first batch, so the next one has no
        // room to grow it.
        auto block = std::make_unique<FileSizeLimit>(file + "-wal");
        {
            Prefs::Batch batch;
            Prefs::SetInt("level", 3);
            // The small level change goes together with a text that needs several pages. When the
            // text fails, the level must stay at 2 as well.
            Prefs::SetString("Data", std::string(20000, 'r'));
        }
        block.reset();
        EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "2") << "a failed batch leaves no part of it";
        EXPECT_EQ(ReadRaw(file, "Data").value_or(StoredRow{}).value, "won");
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // A change to an unrelated key, outside a batch, makes the store write the whole failed batch.
    Prefs::SetInt("other", 1);
    EXPECT_EQ(ReadRaw(file, "level").value_or(StoredRow{}).value, "3") << "retried whole at the next change";
    EXPECT_EQ(ReadRaw(file, "Data").value_or(StoredRow{}).value.size(), 20000u);
    // The local folder is removed at the end of this test, before the fixture's TearDown would
    // close the store.
    Prefs::Close();
}
