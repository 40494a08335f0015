// Every exit of the app passes through focus loss: the notifications manager writes its file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path kApp = fs::path(LEXICOMB_ASSETS_DIR).parent_path() / "lexicomb";
// Version 1, no notifications.
const std::string kEmptyList("\x01\x00\x00\x00\x00", 5);

class AppExit : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("lexicomb-app-exit-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int RunApp(const std::string& prefix, const std::string& options) const {
        const std::string command = prefix + "'" + kApp.string() + "' --data-dir '" + (dir_ / "data").string() + "' " + options +
                                    " >/dev/null 2>&1";
        return std::system(command.c_str());
    }
    std::string DataFile(const std::string& name) const {
        std::ifstream in(dir_ / "data" / name, std::ios::binary);
        if (!in) return "<missing>";
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

TEST_F(AppExit, AHeadlessRunsEndWritesTheNotificationsFile) {
    ASSERT_EQ(RunApp("", "--headless --frames 5"), 0);
    EXPECT_EQ(DataFile("notifications.bin"), kEmptyList);
}

TEST_F(AppExit, AWindowedRunsEndWritesTheNotificationsFile) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    const int display = 90 + static_cast<int>(getpid() % 500);
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        const std::string name = ":" + std::to_string(display);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "540x960x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A window loads the system's X11, D-Bus and GL drivers, whose allocations at exit the leak
    // checker of a sanitizer build reports (some from drivers already unloaded, which no
    // suppression can name); the headless runs check the game's own leaks.
    const int result = RunApp("DISPLAY=:" + std::to_string(display) + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ",
                              "--frames 20 --size 540x960");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    ASSERT_TRUE(fs::exists(dir_ / "data")) << "the app did not start";
    ASSERT_EQ(result, 0);
    EXPECT_EQ(DataFile("lexicomb.log").find("no display found"), std::string::npos) << "ran headless";
    EXPECT_EQ(DataFile("notifications.bin"), kEmptyList);
}

}  // namespace
