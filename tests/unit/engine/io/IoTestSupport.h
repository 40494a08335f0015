#pragma once
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace io_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("lexicomb-io-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs statements on a store's file directly, as another program would.
inline void ExecSql(const std::string& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The store file's row of key, "kind|int_value|text_value" as SQL quotes them; "no row" without one.
inline std::string QuotedRow(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT quote(kind) || '|' || quote(int_value) || '|' || quote(text_value) FROM prefs WHERE key = ?1", -1,
                       &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string row = sqlite3_step(select) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(select, 0)) : "no row";
    sqlite3_finalize(select);
    sqlite3_close(db);
    return row;
}

// Limits the size of the files the process writes, for its lifetime: a longer write fails part way,
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previous_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    sighandler_t previous_;
    rlimit saved_{};
};

// Records the log lines of its lifetime.
class LogRecorder {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogRecorder() : id_(engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    })) {}
    ~LogRecorder() { engine::Log::RemoveListener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Of(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return Of(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Of(engine::LogLevel::Warning); }
    size_t Count() const { return lines_.size(); }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

// Makes the writes to a store file fail for real while it lives.
class WriteBlock {
public:
    virtual ~WriteBlock() = default;
};

// A second connection to the store file that holds its write lock: every write of the store's own
// connection fails ("database is locked").
class WriteLock : public WriteBlock {
public:
    explicit WriteLock(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot lock " << file << ": " << sqlite3_errmsg(db_);
        }
    }
    ~WriteLock() override {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace io_test
