// The app killed with SIGKILL at random moments of the bot's play and started again, over and over
// on one data folder. After each kill, with the app not running, its store is read with SQLite
// itself: it opens, "Data" is a JSON object, lastLevel never goes back, no printed win is missing,
// each win stored has its level's completion mark, the bonus jar holds every bonus word stored with
// the levels but those of the jars that paid, and the gold is the new player's gold plus the pack
// bonuses of the wins stored and the gold of the jars that filled (the bot spends none). Half the
// kills are aimed at the level that pays a pack bonus.
// The kill plan is drawn from LEXICOMB_KILL_SEED (a fixed default, printed on failure); the run
// lasts LEXICOMB_KILL_SECONDS of wall time (or kKillLimit kills), whatever the build's speed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "unit/engine/io/IoTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr unsigned kDefaultSeed = 1300;
constexpr double kDefaultSeconds = 45.0;
constexpr int kKillLimit = 500;
// The shipped scene's pack bonus: 60 gold for every 10 levels won for the first time.
constexpr long long kPackLevels = 10;
constexpr long long kPackBonus = 60;
// The bonus jar: 25 gold for every 10 bonus words.
constexpr long long kJarWords = 10;
constexpr long long kJarGold = 25;
// A data folder serves this many levels, then a new player starts: far from the catalogue's end,
// where the replays count towards no bonus.
constexpr long long kRoundLevels = 200;
// A kill lands within this many level times after the win before the bonus level: that level
// stores the win, fills the bar, pays and flies the coins, and the next level starts.
constexpr double kAimedSpan = 1.3;

unsigned SeedFromEnvironment() {
    const char* seed = std::getenv("LEXICOMB_KILL_SEED");
    return seed != nullptr && *seed != '\0' ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : kDefaultSeed;
}

double SecondsFromEnvironment() {
    const char* seconds = std::getenv("LEXICOMB_KILL_SECONDS");
    return seconds != nullptr && *seconds != '\0' ? std::atof(seconds) : kDefaultSeconds;
}

// The app with its standard output on a pipe read line by line; killed if still running at the end.
class RunningApp {
public:
    RunningApp(const std::vector<std::string>& args, const fs::path& errors) {
        int ends[2];
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, STDERR_FILENO);
            close(ends[0]);
            std::vector<char*> argv{const_cast<char*>(LEXICOMB_APP)};
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(LEXICOMB_APP, argv.data());
            _exit(127);
        }
        close(ends[1]);
        out_ = ends[0];
    }
    ~RunningApp() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) close(out_);
    }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // The next line of output, or nothing at the deadline or at the end of the output.
    std::optional<std::string> ReadLine(Clock::time_point deadline) {
        while (true) {
            if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (ended_) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t got = read(out_, chunk, sizeof chunk);
            if (got <= 0) {
                ended_ = true;
            } else {
                buffer_.append(chunk, static_cast<size_t>(got));
            }
        }
    }
    bool Ended() const { return ended_ && buffer_.find('\n') == std::string::npos; }

    void Kill() { kill(pid_, SIGKILL); }
    // The wait status of the ended process.
    int Wait() {
        if (!status_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        return *status_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool ended_ = false;
    std::optional<int> status_;
};

// What the store holds, read from outside the game; problem says why it cannot be read.
struct Stored {
    std::string problem;
    long long lastLevel = 0;
    long long gold = 0;
    long long progress = 0;
    long long completionMarks = 0;
    // The gold of the achievement steps claimed.
    long long achievementGold = 0;
    // The bonus words stored with every level, and the jar's count.
    long long bonusWords = 0;
    long long bonusJar = 0;
};

std::optional<std::string> Column(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> value;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return value;
}

Stored ReadStore(const fs::path& data) {
    Stored stored;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged")) stored.problem = "the app set aside " + entry.path().string();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        stored.problem = std::string("the store does not open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return stored;
    }
    const std::optional<std::string> check = Column(db, "PRAGMA quick_check");
    const std::optional<std::string> record = Column(db, "SELECT text_value FROM prefs WHERE key = 'Data'");
    const std::optional<std::string> achievements = Column(db, "SELECT text_value FROM prefs WHERE key = 'achievement'");
    const std::optional<std::string> marks =
        Column(db, "SELECT count(*) FROM prefs WHERE key LIKE 'LevelCompleted\\_%' ESCAPE '\\' AND int_value = 1");
    const std::optional<std::string> bonusWords = Column(
        db, "SELECT coalesce(sum(json_array_length(text_value, '$.bonusWords')), 0) FROM prefs WHERE key LIKE 'LevelData\\_%' ESCAPE '\\'");
    sqlite3_close(db);
    if (check != "ok") return Stored{"the store's check says " + check.value_or("nothing")};
    if (!record) return Stored{"no text under \"Data\""};
    const nlohmann::json json = nlohmann::json::parse(*record, nullptr, false);
    if (!json.is_object()) return Stored{"\"Data\" is not a JSON object: " + *record};
    for (const char* member : {"lastLevel", "gold", "ProgressEarnReward"}) {
        if (!json.contains(member) || !json[member].is_number_integer()) return Stored{"\"Data\" has no integer " + std::string(member) + ": " + *record};
    }
    stored.lastLevel = json["lastLevel"].get<long long>();
    stored.gold = json["gold"].get<long long>();
    stored.progress = json["ProgressEarnReward"].get<long long>();
    stored.completionMarks = std::stoll(marks.value_or("0"));
    stored.bonusWords = std::stoll(bonusWords.value_or("0"));
    // A record stored before bonus words has no jar.
    stored.bonusJar = json.value("bonusJar", 0LL);
    // Each kind has claimed the steps below its current one, and that one too once it is claimed.
    const nlohmann::json kinds = nlohmann::json::parse(achievements.value_or("{}"), nullptr, false);
    for (const nlohmann::json& kind : kinds.is_object() ? kinds.value("private_ad", nlohmann::json::array()) : nlohmann::json::array()) {
        const nlohmann::json step = kind.value("achievementObject", nlohmann::json::object());
        const long long claimed = step.value("level", 1) - 1 + (step.value("clickedReward", false) ? 1 : 0);
        stored.achievementGold += claimed * kind.value("goldReward", 0);
    }
    return stored;
}

std::string Describe(const Stored& stored) {
    std::ostringstream text;
    text << "lastLevel " << stored.lastLevel << ", gold " << stored.gold << ", ProgressEarnReward " << stored.progress << ", "
         << stored.completionMarks << " completion marks, " << stored.achievementGold << " gold of achievements claimed, "
         << stored.bonusWords << " bonus words, " << stored.bonusJar << " in the jar";
    return text.str();
}

// One run of the bot: how many levels, and where the kill lands: `fraction` of a level's time
// after the anchor-th printed win (0: the start, and a fraction of the time to the first win; aimed,
// the start of play).
struct Plan {
    int levels = 1;
    bool kill = true;
    bool aimed = false;
    int anchor = 0;
    double fraction = 0.0;
    unsigned appSeed = 1;
};

std::string Describe(const Plan& plan) {
    std::ostringstream text;
    text << "--autoplay " << plan.levels << " --seed " << plan.appSeed;
    if (plan.kill) text << ", killed " << plan.fraction << " of a level after win " << plan.anchor << (plan.aimed ? " (aimed at the bonus)" : "");
    return text.str();
}

class AppKill : public ::testing::Test {
protected:
    void SetUp() override {
        seed_ = SeedFromEnvironment();
        random_.seed(seed_);
    }

    // A new player on a new data folder; the gold it starts with.
    void NewRound() {
        data_.emplace();
        RunningApp app({"--headless", "--data-dir", Data().string(), "--exit-when", "menu"}, data_->Path() / "stderr.txt");
        ASSERT_TRUE(app.Started());
        while (app.ReadLine(Clock::now() + std::chrono::seconds(60))) {
        }
        ASSERT_EQ(app.Wait(), 0) << io_test::ReadFile(data_->Path() / "stderr.txt");
        last_ = ReadStore(Data());
        ASSERT_EQ(last_.problem, "");
        ASSERT_EQ(last_.lastLevel, 1);
        ASSERT_EQ(last_.progress, 0);
        startGold_ = last_.gold;
    }

    Plan Draw() {
        Plan plan;
        plan.appSeed = std::uniform_int_distribution<unsigned>(1, 1u << 30)(random_);
        plan.aimed = std::bernoulli_distribution(0.5)(random_);
        if (plan.aimed) {
            // The run's win that fills the bar; a bar stored full pays at the next first win.
            const int bonusWin = last_.progress >= kPackLevels ? 1 : static_cast<int>(kPackLevels - last_.progress);
            plan.anchor = bonusWin - 1;
            plan.levels = bonusWin + std::uniform_int_distribution<int>(0, 3)(random_);
            plan.fraction = std::uniform_real_distribution<double>(0.0, kAimedSpan)(random_);
        } else {
            plan.levels = std::uniform_int_distribution<int>(1, 12)(random_);
            plan.anchor = std::uniform_int_distribution<int>(0, plan.levels)(random_);
            plan.fraction = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        }
        return plan;
    }

    // Runs the bot to the plan's kill or its end; the wins it printed. Checks the end of a run
    // that was not killed.
    int Run(const Plan& plan) {
        const fs::path errors = data_->Path() / "stderr.txt";
        const Clock::time_point start = Clock::now();
        RunningApp app({"--headless", "--data-dir", Data().string(), "--autoplay", std::to_string(plan.levels), "--seed",
                        std::to_string(plan.appSeed)},
                       errors);
        EXPECT_TRUE(app.Started());
        const std::regex won("autoplay: ([0-9]+) won");
        int printed = 0;
        std::string summary;
        Clock::time_point previous = start;
        const auto note = [&](const std::string& line) {
            std::smatch match;
            if (!std::regex_match(line, match, won)) {
                summary = line;
                return;
            }
            EXPECT_EQ(std::stoi(match[1]), printed + 1) << line;
            const Clock::time_point now = Clock::now();
            // The level times of this build, for the next plans.
            double& estimate = printed == 0 ? firstWinMs_ : levelMs_;
            estimate = estimate == 0.0 ? Milliseconds(now - previous).count() : 0.8 * estimate + 0.2 * Milliseconds(now - previous).count();
            previous = now;
            ++printed;
        };
        // Up to the anchor, then a fraction of a level's time more.
        const Clock::time_point patience = start + std::chrono::seconds(120);
        while (plan.kill && printed < plan.anchor && !app.Ended()) {
            const auto line = app.ReadLine(patience);
            if (!line) break;
            note(*line);
        }
        if (plan.kill && !app.Ended()) {
            double from = 0.0;
            double span = levelMs_;
            if (plan.anchor == 0 && plan.aimed) {
                // The first level: from the estimated end of the start-up.
                from = std::max(0.0, firstWinMs_ - levelMs_);
            } else if (plan.anchor == 0) {
                span = firstWinMs_;
            }
            const auto kill = previous + std::chrono::duration_cast<Clock::duration>(Milliseconds(from + plan.fraction * span));
            while (const auto line = app.ReadLine(kill)) note(*line);
            app.Kill();
        }
        // What it printed before it died is still in the pipe.
        while (const auto line = app.ReadLine(patience)) note(*line);
        const int status = app.Wait();
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills_;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << io_test::ReadFile(errors);
            EXPECT_EQ(printed, plan.levels);
            EXPECT_EQ(summary, "autoplay: " + std::to_string(plan.levels) + " levels won, 0 errors logged");
        }
        return printed;
    }

    // The store after a run that printed `printed` wins, against the one before it.
    void CheckStore(int printed) {
        const Stored now = ReadStore(Data());
        ASSERT_EQ(now.problem, "");
        SCOPED_TRACE("before the run: " + Describe(last_) + "; after it: " + Describe(now));
        EXPECT_GE(now.lastLevel, last_.lastLevel + printed) << "a printed win is lost";
        // The first round through the catalogue: each level won once, each with its mark.
        EXPECT_EQ(now.completionMarks, now.lastLevel - 1) << "the wins stored and the completion marks differ";
        EXPECT_GE(now.gold, last_.gold) << "the gold went down";
        // Every bonus word stored is in the jar or was paid with the jar it filled.
        EXPECT_EQ(now.bonusJar, now.bonusWords % kJarWords) << "the jar does not hold the bonus words stored";
        // Every first win counts towards a bonus: it is either in the bar or paid in gold; the gold
        // of each achievement claimed and of each full jar is paid too.
        const long long counted = now.lastLevel - 1 - now.progress;
        EXPECT_TRUE(counted >= 0 && counted % kPackLevels == 0 &&
                    now.gold == startGold_ + counted / kPackLevels * kPackBonus + now.achievementGold +
                                    now.bonusWords / kJarWords * kJarGold)
            << "the gold and the bar do not account for " << now.lastLevel - 1 << " wins from " << startGold_
            << " gold";
        last_ = now;
    }

    fs::path Data() const { return data_->Path() / "data"; }

    unsigned seed_ = kDefaultSeed;
    std::mt19937 random_;
    std::optional<io_test::TempDir> data_;
    Stored last_;
    long long startGold_ = 0;
    int kills_ = 0;
    // Milliseconds from the start to the first win, and from a win to the next.
    double firstWinMs_ = 0.0;
    double levelMs_ = 0.0;
};

TEST_F(AppKill, AfterEveryKillTheStoreKeepsEachWinAndEveryCoinOfTheBonuses) {
    SCOPED_TRACE("replay with LEXICOMB_KILL_SEED=" + std::to_string(seed_));
    const double seconds = SecondsFromEnvironment();
    const Clock::time_point start = Clock::now();
    int runs = 0;
    long long levels = 0;
    while (Milliseconds(Clock::now() - start).count() < seconds * 1000.0 && kills_ < kKillLimit) {
        if (!data_ || last_.lastLevel > kRoundLevels) {
            ASSERT_NO_FATAL_FAILURE(NewRound());
        }
        Plan plan = Draw();
        // A first run to its end: the level times of this build.
        plan.kill = runs > 0;
        ++runs;
        SCOPED_TRACE("run " + std::to_string(runs) + ": " + Describe(plan));
        const int printed = Run(plan);
        levels += printed;
        ASSERT_NO_FATAL_FAILURE(CheckStore(printed));
        if (HasFailure()) return;
    }
    std::printf("kill test: seed %u, %d runs, %d kills, %lld levels won\n", seed_, runs, kills_, levels);
    EXPECT_GT(kills_, 0);
}

}  // namespace
