// The toast that tells the player progress cannot be saved, over real failures of the store.
#include <gtest/gtest.h>

#include "content/NotificationToastBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "game/services/SaveFailureNotice.h"
#include "platform/overlays/NotificationToast.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using engine::Prefs;

// SetUp() builds the scene but opens no store, since each test needs its own kind of opening, one
// of them failing. TearDown() closes the store while the folder, a member, still exists.
class SaveFailureNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationToastBuilder::Add(*engine::GameObject::Create("Services"));
        toast = engine::FindObjectOfType<platform::NotificationToast>();
        notice = engine::FindObjectOfType<SaveFailureNotice>();
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(notice, nullptr);
    }
    void TearDown() override { Prefs::Close(); }

    bool Shown() const { return toast->panel->ActiveSelf(); }
    std::string StoreFile() const { return dir / "prefs.sqlite"; }

    testing_support::TestHost host;
    io_test::TempDir dir;
    platform::NotificationToast* toast = nullptr;
    SaveFailureNotice* notice = nullptr;
};

TEST_F(SaveFailureNoticeTest, AFailedWriteShowsTheNoticeOncePerRun) {
    ASSERT_TRUE(Prefs::Open(dir.Path().string()));
    Prefs::SetInt("coins", 1);
    host.Step(2);
    EXPECT_FALSE(Shown()) << "the writes land";

    {
        // The scope sets how long writes fail: the frame inside it notices the failure and raises
        // the toast, and the lock is gone before the later write.
        io_test::WriteLock lock(StoreFile());
        Prefs::SetInt("coins", 2);
        host.Step();
    }
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(notice->title.empty());
    EXPECT_EQ(toast->titleText->text, notice->title);
    EXPECT_EQ(toast->bodyText->text, notice->body);
    host.Advance(toast->showSeconds + 0.1);
    EXPECT_FALSE(Shown());

    // The retry lands; a later failure of the same run says nothing more.
    Prefs::SetInt("coins", 2);
    // Holds straight after the write, with no frame between, and shows that the next failure is a
    // new one, not the first still going on.
    EXPECT_FALSE(Prefs::WritesFailing());
    io_test::WriteLock lock(StoreFile());
    Prefs::SetInt("coins", 3);
    host.Step(2);
    EXPECT_FALSE(Shown());
}

TEST_F(SaveFailureNoticeTest, AStoreThatCouldNotBeOpenedShowsTheNotice) {
    // A file already has the name that the path needs for a folder, so the store's folder cannot
    // be created. The notice then appears after one frame, without a single write.
    io_test::WriteFile(dir / "blocker", "a file where the folder should be");
    EXPECT_FALSE(Prefs::Open(dir / "blocker/data"));
    host.Step();
    EXPECT_TRUE(Shown());
}

}  // namespace
