// The app killed around a coin purchase and started again on the same data folder: whatever the
// kill took, the next start credits the purchase exactly once (the gold once more by the amount,
// the transaction in the ledger, nothing left pending), and later starts credit nothing more. The
// store is read from outside the game with SQLite itself.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AchievementCatalogue.h"
#include "content/GameScene.h"
#include "game/services/PurchasingController.h"
#include "platform/Store.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kAmount = 900;
// The free coins' reward for a rewarded advert.
constexpr int kFreeCoins = 30;
constexpr const char* kCoins = "com.quorvane.words.puzzle.product1";

struct Stored {
    long long gold = -1;
    std::string ledger;
};

std::optional<std::string> Text(sqlite3* db, const std::string& key) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> value;
    if (sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            if (const unsigned char* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
        }
    }
    sqlite3_finalize(statement);
    return value;
}

Stored ReadStore(const fs::path& data) {
    Stored stored;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const nlohmann::json record = nlohmann::json::parse(Text(db, "Data").value_or(""), nullptr, false);
        if (record.is_object() && record.contains("gold") && record["gold"].is_number_integer()) stored.gold = record["gold"].get<long long>();
        stored.ledger = Text(db, Purchasing::PurchasingController::kLedgerKey).value_or("");
    }
    sqlite3_close(db);
    return stored;
}

// The transactions the store's pending file still holds.
std::vector<std::string> Pending(const fs::path& data) {
    std::vector<std::string> ids;
    const nlohmann::json file = nlohmann::json::parse(io_test::ReadFile(data / platform::Store::kPendingFile), nullptr, false);
    if (!file.is_object() || !file.contains("pending")) return {"<unreadable>"};
    for (const auto& entry : file["pending"]) ids.push_back(entry.value("transactionId", "<none>"));
    return ids;
}

// Runs the app with args to its end; with killAt, kills it at the first line of its log that holds it.
// True when it ran to its end with status 0, or was killed at the line.
bool RunApp(std::vector<std::string> args, const std::string& killAt = "") {
    int ends[2];
    if (pipe(ends) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(ends[0]);
        std::vector<char*> argv{const_cast<char*>(LEXICOMB_APP)};
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(LEXICOMB_APP, argv.data());
        _exit(127);
    }
    close(ends[1]);
    bool killed = false;
    FILE* log = fdopen(ends[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, log) != nullptr) {
        if (!killAt.empty() && !killed && std::string(line).find(killAt) != std::string::npos) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    std::fclose(log);
    int status = 0;
    waitpid(pid, &status, 0);
    return killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PurchaseKill : public ::testing::Test {
protected:
    std::string Dir() const { return data_.Path().string(); }
    // A start of the app that runs a second and ends.
    bool Start() { return RunApp({"--headless", "--data-dir", Dir(), "--frames", "60", "--verbose"}); }
    // The state after the next start: the purchase credited once.
    void ExpectCreditedOnce(const std::string& transaction) {
        const Stored stored = ReadStore(data_.Path());
        EXPECT_EQ(stored.gold, goldBefore + kAmount);
        EXPECT_NE(stored.ledger.find(transaction), std::string::npos) << stored.ledger;
        EXPECT_EQ(Pending(data_.Path()), std::vector<std::string>{});
    }
    void WritePending(const std::string& transaction) {
        io_test::WriteFile(data_.Path() / platform::Store::kPendingFile,
                           R"({"nextTransaction":2,"pending":[{"transactionId":")" + transaction + R"(","productId":")" + kCoins + R"("}]})");
    }

    // The player's gold before the purchase.
    int goldBefore = GameScene::kStartingGold;
    io_test::TempDir data_;
};

// A kill as the store reports the purchase bought in the tour's store dialog: it lands before or
// after the credit, and either way the next starts end with one credit.
TEST_F(PurchaseKill, KilledAsThePurchaseIsReportedTheNextStartCreditsItOnce) {
    // A first start takes the day's gift; the tour claims the first played-levels step and collects
    // the free coins' reward before it buys.
    ASSERT_TRUE(RunApp({"--headless", "--data-dir", Dir(), "--open", "menu", "--frames", "1"}));
    const std::vector<AchievementGroup> achievements = AchievementCatalogue::Make();
    const auto played = std::find_if(achievements.begin(), achievements.end(),
                                     [](const AchievementGroup& group) { return group.achievementsType == AchievementsType::PLAYED; });
    ASSERT_NE(played, achievements.end());
    goldBefore = ReadStore(data_.Path()).gold + played->goldReward + kFreeCoins;
    ASSERT_TRUE(RunApp({"--headless", "--data-dir", Dir(), "--remote", "is_chapters_available=true", "--tour", Dir() + "/tour", "--verbose"},
                       "bought, transaction"));
    const std::vector<std::string> pending = Pending(data_.Path());
    const Stored killed = ReadStore(data_.Path());
    ASSERT_TRUE(pending.size() == 1 || killed.gold == goldBefore + kAmount) << "the purchase is on record before its report";
    const std::string transaction = pending.size() == 1 ? pending[0] : "T";
    ASSERT_TRUE(Start());
    ExpectCreditedOnce(transaction);
    ASSERT_TRUE(Start());
    ExpectCreditedOnce(transaction);
}

// The state a kill leaves between the store's record and the game's credit: the purchase pending,
// no credit stored.
TEST_F(PurchaseKill, KilledBeforeTheCreditTheNextStartCreditsItOnce) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(ReadStore(data_.Path()).gold, GameScene::kStartingGold);
    WritePending("T1-1");
    ASSERT_TRUE(Start());
    ExpectCreditedOnce("T1-1");
    ASSERT_TRUE(Start());
    ExpectCreditedOnce("T1-1");
}

// The state a kill leaves between the credit and the store's confirmation: the credit and its
// ledger entry stored, the purchase still pending. It is confirmed with nothing more credited.
TEST_F(PurchaseKill, KilledAfterTheCreditBeforeItsConfirmationTheNextStartCreditsNothingMore) {
    ASSERT_TRUE(Start());
    WritePending("T1-1");
    ASSERT_TRUE(Start());
    // The confirmation taken back, as if the kill had come before it.
    WritePending("T1-1");
    ASSERT_TRUE(Start());
    ExpectCreditedOnce("T1-1");
}

}  // namespace
