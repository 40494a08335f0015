/*
 * Keeps integer and text preferences in one SQLite table, with a mirror in memory that answers the
 * reads. Opening a file checks it, loads its rows into the mirror and prepares the write
 * statements. A setter changes the mirror first, marks the key dirty and then flushes the dirty
 * keys in one transaction, unless a batch is open. If the file cannot be used, the same calls work
 * on a store without a connection. All calls share one store without a lock, so they belong on one
 * thread at a time.
 */
#include "engine/io/Prefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
// Saved as the file's user_version. CheckSchema reports any other number as damage and Open then
// moves the file aside, so raising it needs a migration if old values are to survive.
constexpr int kSchemaVersion = 1;
// Both kind numbers are stored in the rows, so changing them would make existing files read
// differently.
constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// Names and order must match the CREATE TABLE in CheckSchema, or a file just created would be
// refused at the next open.
const std::vector<std::string> kColumns = {"key", "kind", "int_value", "text_value"};

// sqlite3_close refuses to close while a statement is still alive, so every Statement must be gone
// before its Database.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Frees the copies that sqlite3_value_dup makes in LoadValues.
struct ValueFreer {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};

// A row of neither kind, its columns as the file holds them.
struct OtherRow {
    // Shared pointers keep the variant copyable, which Prefs::Copy needs; the copies then share
    // the same column values.
    std::shared_ptr<sqlite3_value> kind;
    std::shared_ptr<sqlite3_value> intValue;
    std::shared_ptr<sqlite3_value> textValue;

    // Compares the pointers, not the contents: a copied row equals its source, but two rows loaded
    // separately differ even with the same columns.
    bool operator==(const OtherRow&) const = default;
};

using Value = std::variant<int, std::string, OtherRow>;

// The open store: a connection (none when in memory only) and a mirror of every stored value that
// serves the reads. Members are destroyed bottom-up, so statements go before their connection.
struct Store {
    Database db;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    std::map<std::string, Value, std::less<>> values;
    // Changes whose write failed, kept in memory until a retry lands: the keys to write (or to
    // delete, when they hold no value), after a DeleteAll when clearPending.
    std::set<std::string, std::less<>> dirty;
    // Makes the next flush delete every row before it writes the dirty keys.
    bool clearPending = false;
    std::string filePath;
    // Between a failed write and the retry that lands; the failure is logged once.
    bool failing = false;
    // Open could not use the folder or the file: nothing reaches a disk.
    bool fellBack = false;
    // Open batches: changes wait for the last one to end.
    int batches = 0;

    void Put(const std::string& key, Value value);
    void Erase(const std::string& key);
    void Clear();
    // Writes every pending change; a change whose write fails stays pending.
    void Flush();
    // Stays false without a connection, since changes are recorded as pending only when db is set.
    bool Pending() const { return clearPending || !dirty.empty(); }
    std::string PendingNames() const;

private:
    bool Write(const std::string& key, std::string& failure);
    bool Exec(const char* sql, std::string& failure);
    // Flushes unless a batch is open.
    void Changed();
    // True when the statement ran; else the first failure of the flush goes into failure.
    bool Run(sqlite3_stmt* statement, const std::string& what, std::string& failure);
};

// Destroying the store writes nothing, so Prefs::Close must run before exit to give pending
// changes their last try.
std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> store;
    return store;
}

// Before any Open this makes a store in memory, so getters and setters work at once, but Open
// drops what was set there.
Store& Active() {
    auto& store = Current();
    if (!store) store = std::make_unique<Store>();
    return *store;
}

// The index counts from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the string may die
// before the step, and the explicit length keeps embedded zero bytes.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The error message is read before the reset, because later calls on the connection may replace
// it. Reset and cleared bindings leave the prepared statement ready for the next key, after a
// failure too.
bool Store::Run(sqlite3_stmt* statement, const std::string& what, std::string& failure) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done && failure.empty()) failure = "cannot " + what + " in '" + filePath + "': " + sqlite3_errmsg(db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// The mirror decides what happens to the row: a key it no longer holds is deleted, any other is
// written whole. An int 5 under "coins" binds ("coins", 0, 5, NULL), so a text stored there
// earlier is wiped.
bool Store::Write(const std::string& key, std::string& failure) {
    const auto found = values.find(key);
    if (found == values.end()) {
        BindText(remove.get(), 1, key);
        return Run(remove.get(), "delete '" + key + "'", failure);
    }
    sqlite3_stmt* statement = upsert.get();
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&found->second)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int(statement, 3, *number);
        sqlite3_bind_null(statement, 4);
    } else if (const std::string* text = std::get_if<std::string>(&found->second)) {
        sqlite3_bind_int(statement, 2, kKindText);
        sqlite3_bind_null(statement, 3);
        BindText(statement, 4, *text);
    } else {
        const OtherRow& row = std::get<OtherRow>(found->second);
        sqlite3_bind_value(statement, 2, row.kind.get());
        sqlite3_bind_value(statement, 3, row.intValue.get());
        sqlite3_bind_value(statement, 4, row.textValue.get());
    }
    return Run(statement, "store '" + key + "'", failure);
}

// Like Run, it keeps an earlier failure text, so the log names the first cause.
bool Store::Exec(const char* sql, std::string& failure) {
    const bool done = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!done && failure.empty()) failure = std::string("cannot run ") + sql + " in '" + filePath + "': " + sqlite3_errmsg(db.get());
    return done;
}

// Clears the pending state only after COMMIT succeeds, so a failure at any step leaves the same
// keys for the next try.
void Store::Flush() {
    if (!Pending() || !db) return;
    std::string failure;
    // One transaction: the pending changes land together or not at all.
    bool written = Exec("BEGIN IMMEDIATE", failure);
    // The deletion must precede the keys: after DeleteAll and then SetInt("a", 1), the other order
    // would delete the new "a" as well.
    if (written && clearPending) written = Run(removeAll.get(), "delete every key", failure);
    for (auto key = dirty.begin(); written && key != dirty.end(); ++key) written = Write(*key, failure);
    if (written) written = Exec("COMMIT", failure);
    if (written) {
        clearPending = false;
        dirty.clear();
    } else {
        // A separate string receives the rollback's own error, which is expected when BEGIN failed
        // and no transaction is open.
        std::string ignored;
        Exec("ROLLBACK", ignored);
    }
    // Logs only on the change from working to failing, and below on the way back, so repeated
    // retries do not fill the log.
    if (Pending() && !failing) {
        failing = true;
        Log::Error("Prefs: " + failure + " (writing " + PendingNames() +
                   "); the change is kept in memory and written again at the next change and on close");
    } else if (!Pending() && failing) {
        failing = false;
        Log::Info("Prefs: the changes kept in memory are now stored in '" + filePath + "'");
    }
}

void Store::Changed() {
    if (batches == 0) Flush();
}

std::string Store::PendingNames() const {
    std::string names = clearPending ? "the deletion of every key" : "";
    for (const std::string& key : dirty) names += (names.empty() ? "'" : ", '") + key + "'";
    return names;
}

// Setting 5 over a stored 5 marks nothing. An int 5 and a text "5" are different variant
// alternatives, so changing the kind counts as a change.
void Store::Put(const std::string& key, Value value) {
    const auto found = values.find(key);
    // An equal value is on disk already, unless its key is still dirty.
    if (found == values.end() || found->second != value) {
        values.insert_or_assign(key, std::move(value));
        // A store without a file has nowhere to write, so its keys are never marked.
        if (db) dirty.insert(key);
    }
    // Runs for an equal value too, which gives earlier failed writes another try.
    Changed();
}

// Erasing an unknown key marks nothing. A key whose write is still pending stays dirty, and Write
// then turns it into a delete.
void Store::Erase(const std::string& key) {
    if (values.erase(key) > 0 && db) dirty.insert(key);
    Changed();
}

// Older dirty keys can be dropped because the pending deletion covers their rows; keys set later
// are marked again and written after it.
void Store::Clear() {
    values.clear();
    dirty.clear();
    clearPending = db != nullptr;
    Changed();
}

// Why a file cannot serve as the store; a damaged one is moved aside and replaced.
struct Problem {
    std::string text;
    // Tells Open to move the file aside; without it the file stays where it is and the store falls
    // back to memory.
    bool damaged = false;
};
using Outcome = std::optional<Problem>;  // nullopt: all went well

// The low byte of an extended result code is its primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xff
// is 11, SQLITE_CORRUPT. Codes such as a locked file do not count as damage, so a sound file is
// not moved aside for them. A failed open may give no handle, hence the text from the code alone.
Outcome Failure(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    return Problem{db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT};
}

// The text must be fetched before its size, since fetching may convert the value and the size is
// that of the converted text. NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Runs a statement without parameters and collects the first column of every row.
Outcome Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Takes ownership before the check, so each return finalizes the statement; a failed prepare
    // leaves raw null.
    const Statement statement(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) rows.push_back(ColumnText(raw, 0));
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return std::nullopt;
}

Outcome Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    return std::nullopt;
}

// Creates the table in an empty file, or checks that an existing file holds our table.
Outcome CheckSchema(sqlite3* db) {
    std::vector<std::string> objects;
    if (Outcome problem = Query(db, "SELECT name FROM sqlite_master", objects)) return problem;
    if (objects.empty()) {
        // Table and version are set in one transaction, so an interrupted start cannot leave a
        // table without its version. If a statement fails, the caller closes the connection, which
        // rolls the rest back.
        const std::string create =
            "BEGIN;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT);"
            "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
            "COMMIT;";
        const int rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(db, rc);
        return std::nullopt;
    }
    std::vector<std::string> version;
    std::vector<std::string> columns;
    if (Outcome problem = Query(db, "PRAGMA user_version", version)) return problem;
    if (Outcome problem = Query(db, "SELECT name FROM pragma_table_info('prefs')", columns)) return problem;
    // Query returns every column as text, so the version is compared as "1". For the columns,
    // names and order are compared, not their types.
    if (version != std::vector<std::string>{std::to_string(kSchemaVersion)} || columns != kColumns) {
        return Problem{"the file holds another schema", true};
    }
    return std::nullopt;
}

Outcome LoadValues(sqlite3* db, Store& store) {
    Statement select;
    if (Outcome problem = Prepare(db, "SELECT key, kind, int_value, text_value FROM prefs", select)) return problem;
    sqlite3_stmt* row = select.get();
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        // A kind that is not stored as an integer becomes -1, which matches neither known kind and
        // so takes the last branch.
        const int kind = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
        if (kind == kKindInt) {
            store.values.emplace(ColumnText(row, 0), sqlite3_column_int(row, 2));
        } else if (kind == kKindText) {
            store.values.emplace(ColumnText(row, 0), ColumnText(row, 3));
        } else {
            // A column value is valid only until the next step, so it is duplicated. Keeping such
            // rows lets HasKey see them and Copy write them on with their columns intact.
            const auto column = [row](int index) {
                return std::shared_ptr<sqlite3_value>(sqlite3_value_dup(sqlite3_column_value(row, index)), ValueFreer{});
            };
            store.values.emplace(ColumnText(row, 0), OtherRow{column(1), column(2), column(3)});
        }
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return std::nullopt;
}

// Opens the file as the store. The file is checked (integrity, schema) before anything is written
// to it; then it gets the WAL journal with a full sync at every commit, and the values are read.
Outcome OpenFile(const std::string& path, std::unique_ptr<Store>& out) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it must be closed too, so it
    // gets its owner before the result is checked.
    Database db(raw);
    if (opened != SQLITE_OK) return Failure(raw, opened);

    std::vector<std::string> check;
    if (Outcome problem = Query(raw, "PRAGMA quick_check", check)) return problem;
    // A sound file answers with the single row "ok"; otherwise the rows describe the faults, and
    // the first one is reported.
    if (check != std::vector<std::string>{"ok"}) {
        return Problem{"integrity check: " + (check.empty() ? std::string("no answer") : check.front()), true};
    }
    if (Outcome problem = CheckSchema(raw)) return problem;
    std::vector<std::string> mode;
    if (Outcome problem = Query(raw, "PRAGMA journal_mode = WAL", mode)) return problem;
    if (mode != std::vector<std::string>{"wal"}) return Problem{"the WAL journal is not available"};
    // This setting belongs to the connection and not to the file, so it is made at every open.
    const int synced = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (synced != SQLITE_OK) return Failure(raw, synced);

    // Declared after db, so on an early return the statements are finalized before the connection
    // closes.
    auto store = std::make_unique<Store>();
    if (Outcome problem = LoadValues(raw, *store)) return problem;
    const std::pair<Statement*, const char*> statements[] = {
        {&store->upsert, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)"},
        {&store->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&store->removeAll, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        if (Outcome problem = Prepare(raw, sql, *statement)) return problem;
    }
    store->filePath = path;
    // The connection moves in once nothing can fail any more, and out is set last, so the caller
    // sees a complete store or none.
    store->db = std::move(db);
    out = std::move(store);
    return std::nullopt;
}

// Renames a damaged file (and its journal) to the first free <path>.damaged-<n>; empty on failure.
std::string MoveAside(const std::string& path, std::string& problem) {
    std::error_code ec;
    std::string aside;
    // A number is free only if neither the file nor its journal uses it, so earlier damaged copies
    // are not overwritten. With .damaged-1 taken, the next is .damaged-2.
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(aside, ec) && !fs::exists(aside + "-wal", ec)) break;
    }
    // The main file goes first: if that fails, nothing has been moved and the journal still lies
    // beside its file.
    fs::rename(path, aside, ec);
    if (ec) {
        problem = ec.message();
        return {};
    }
    // The journal keeps the "-wal" ending after the new name, where SQLite looks for it, and does
    // not stay beside the fresh file. The "-shm" file is only an index that SQLite can rebuild.
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return aside;
}

void UseMemory(const std::string& why) {
    Log::Error("Prefs: " + why + "; preferences are kept in memory only");
    Current() = std::make_unique<Store>();
    Current()->fellBack = true;
}

}  // namespace

// Returns true when a file serves as the store, even a fresh one that replaced a damaged file;
// false means the values live in memory.
bool Prefs::Open(const std::string& dataDir) {
    // Any store already open gets its last flush here, before the new one is read, which matters
    // when both use the same file.
    Close();
    const std::string path = (fs::path(dataDir) / kFileName).string();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        UseMemory("cannot create the data folder '" + dataDir + "' (" + ec.message() + ")");
        return false;
    }
    std::unique_ptr<Store> store;
    Outcome problem = OpenFile(path, store);
    // OpenFile has closed its connection by now, so the file can be renamed. Only one fresh start
    // is tried; a second failure ends in memory.
    if (problem && problem->damaged) {
        std::string moveProblem;
        const std::string aside = MoveAside(path, moveProblem);
        if (aside.empty()) {
            UseMemory("the store '" + path + "' is damaged (" + problem->text + ") and cannot be moved aside (" +
                      moveProblem + ")");
            return false;
        }
        Log::Error("Prefs: the store '" + path + "' is damaged (" + problem->text + "); moved it to '" + aside +
                   "' and started with defaults");
        problem = OpenFile(path, store);
    }
    if (problem) {
        UseMemory("cannot open the store '" + path + "' (" + problem->text + ")");
        return false;
    }
    Current() = std::move(store);
    return true;
}

// Calls Flush directly, so changes held back by an open batch are written too.
void Prefs::Close() {
    if (Store* store = Current().get(); store != nullptr && store->Pending()) {
        store->Flush();
        if (store->Pending()) {
            Log::Error("Prefs: could not write " + store->PendingNames() + " to '" + store->filePath +
                       "' before closing it; those changes are lost");
        }
    }
    Current().reset();
}

// Looks at Current and not Active, so asking does not create a store.
bool Prefs::IsOpen() { return Current() && Current()->db; }

bool Prefs::WritesFailing() { return Current() && (Current()->fellBack || Current()->Pending()); }

// The reference points into the store and ends with it, at the next Open or Close. It is empty for
// a store in memory.
const std::string& Prefs::FilePath() { return Active().filePath; }

// Nothing is converted: a key holding the text "5" gives the default, as does a missing key or a
// row of another kind.
int Prefs::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Active().values;
    const auto found = values.find(key);
    const int* value = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Active().Put(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Active().values;
    const auto found = values.find(key);
    const std::string* value = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Active().Put(key, value); }

bool Prefs::HasKey(const std::string& key) { return Active().values.contains(key); }

Prefs::Kind Prefs::KindOf(const std::string& key) {
    const auto& values = Active().values;
    const auto found = values.find(key);
    if (found == values.end()) return Kind::Missing;
    if (std::holds_alternative<int>(found->second)) return Kind::Int;
    return std::holds_alternative<std::string>(found->second) ? Kind::Text : Kind::Other;
}

// Keeps the kind of the value, including rows of neither kind. A missing source leaves the target
// as it was.
void Prefs::Copy(const std::string& from, const std::string& to) {
    Store& store = Active();
    const auto found = store.values.find(from);
    if (found != store.values.end()) store.Put(to, Value(found->second));
}

void Prefs::DeleteKey(const std::string& key) { Active().Erase(key); }

void Prefs::DeleteAll() { Active().Clear(); }

// Batches nest by counting: with two open, the inner end goes from 2 to 1 and writes nothing, and
// the outer end reaches 0 and flushes everything in one transaction.
Prefs::Batch::Batch() { ++Active().batches; }

Prefs::Batch::~Batch() {
    Store& store = Active();
    // The count lives in the store, so a batch that outlasts an Open or Close finds 0 in the new
    // one. Going to -1 would keep Changed from ever seeing 0 and flushing.
    if (store.batches > 0 && --store.batches == 0) store.Flush();
}

}  // namespace engine
