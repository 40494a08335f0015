/*
 * Exercises local notifications from end to end against an in-process notification service and a
 * settable clock, then pins the binary format of the saved list. The manager tests start a
 * controller and a manager inside a test engine, hand notifications over, and then move the clock,
 * step frames or toggle focus to see what reaches the service, the events and the file. The
 * service, the clock and the platform configuration are shared by the whole process, so that
 * fixture resets them around each test. The file tests call the serializer directly and need no
 * running manager.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/services/AndroidGameNotification.h"
#include "game/services/AndroidNotificationsPlatform.h"
#include "game/services/DefaultSerializer.h"
#include "game/services/GameNotificationsManager.h"
#include "game/services/PushNotificationsController.h"
#include "platform/DataFiles.h"
#include "platform/NotificationService.h"
#include "platform/PlatformConfig.h"
#include "support/TestHost.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"

using namespace Notifications;
using engine::DateTime;
using platform::NotificationService;

namespace {

// The last field counts ticks of 100 ns, so this time is 0.5897932 s past second 53. The non-zero
// fraction lets the id test below see a change of a single microsecond.
const DateTime kNow{2026, 3, 14, 9, 26, 53, 5'897'932};

// Takes ints so that values above 127, such as 0xFF, can be listed without narrowing errors.
// Appending one char at a time keeps embedded zero bytes, which a C string literal passed to
// std::string would cut off.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

// An absent file gives a marker text instead of an empty string, so a failed comparison tells a
// file never written from one written empty.
std::string FileBytes(const std::string& path) { return platform::DataFiles::Read(path).value_or("<missing>"); }

// The game's notifications object on a data folder of its own at a fixed local time.
class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffset(3600);
        engine::Clock::Set(kNow);
        // Replaces the whole configuration, so it has to come before the data folder is set; the
        // other way round would wipe the folder again.
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        platform::PlatformConfig::Current().dataDir = dir_.Path().string();
        testing_support::ResetAllServices();
    }
    void TearDown() override {
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
        engine::Clock::UseSystem();
    }

    // The controller with its manager, started and through the permission wait.
    GameNotificationsManager& Start(OperatingMode mode = OperatingMode::QueueClearAndReschedule) {
        // Both components, the mode and the link between them are set before the first frame,
        // because initialization runs during the three steps. The returned reference points at a
        // component the test does not own. The check on Initialized is non-fatal, so a test
        // carries on even when startup failed.
        engine::GameObject* go = engine::GameObject::Create("PushNotificationsController");
        auto* controller = go->AddComponent<PushNotificationsController>();
        auto* manager = go->AddComponent<GameNotificationsManager>();
        manager->mode = mode;
        controller->manager = manager;
        host_.Step(3);
        EXPECT_TRUE(manager->Initialized);
        return *manager;
    }
    // The delivery time is relative to the test clock at the moment of the call, so advancing the
    // clock afterwards brings the notification closer to due. No id is set here; scheduling
    // supplies one unless the test sets its own first.
    std::shared_ptr<IGameNotification> Make(GameNotificationsManager& manager, const std::string& title, long long inSeconds) {
        auto n = manager.CreateNotification();
        n->SetTitle(title);
        n->SetBody(title + " body");
        n->SetDeliveryTime(engine::Clock::NowPrecise().AddSeconds(inSeconds));
        return n;
    }
    // The frame after the focus change gives per-frame work a chance to run before the test looks
    // at the service or the file.
    void FocusLost() {
        host_.GetEngine().SetApplicationFocus(false);
        host_.Step();
    }
    void FocusGained() {
        host_.GetEngine().SetApplicationFocus(true);
        host_.Step();
    }
    // The same folder is the configured data folder, which is why the list the manager saves turns
    // up under this path.
    std::string File() const { return dir_ / DefaultSerializer::kFileName; }

    // Declared before the host, so it is destroyed after it: the folder still exists while the
    // engine is being torn down.
    io_test::TempDir dir_;
    testing_support::TestHost host_;
};

TEST_F(NotificationsTest, TheControllerRegistersTheThreeChannelsInOrder) {
    GameNotificationsManager& manager = Start();
    const auto& channels = NotificationService::Channels();
    ASSERT_EQ(channels.size(), 3u);
    const char* expected[][3] = {{"game_channel0", "Default Game Channel", "Generic notifications"},
                                 {"news_channel2", "News Channel", "News feed notifications"},
                                 {"reminder_channel1", "Reminder Channel", "Reminder notifications"}};
    // Compares by position, so registering the same channels in another order fails too. The order
    // matters because the first channel becomes the default, as the check after the loop shows.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(channels[i].id, expected[i][0]);
        EXPECT_EQ(channels[i].name, expected[i][1]);
        EXPECT_EQ(channels[i].description, expected[i][2]);
        EXPECT_EQ(channels[i].importance, 4);
        EXPECT_TRUE(channels[i].canShowBadge);
        EXPECT_FALSE(channels[i].enableLights);
        EXPECT_TRUE(channels[i].enableVibration);
        EXPECT_FALSE(channels[i].canBypassDnd);
        EXPECT_EQ(channels[i].lockScreenVisibility, 1);
        EXPECT_TRUE(channels[i].vibrationPattern.empty());
    }
    // A new notification that names no channel already carries the id of the first registered one.
    const auto created = manager.CreateNotification();
    auto* first = dynamic_cast<AndroidGameNotification*>(created.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DeliveredChannel, "game_channel0");
    EXPECT_TRUE(host_.Errors().empty());
}

TEST_F(NotificationsTest, EachFocusLossWithNothingScheduledWritesAnEmptyList) {
    Start();
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Removing the file between rounds proves that the second loss writes again instead of leaving
    // the earlier file in place. Focus must be regained first, so that the next loss is a real
    // change. The expected bytes are version 1 and a four-byte count of 0.
    for (int i = 0; i < 2; ++i) {
        FocusLost();
        EXPECT_EQ(FileBytes(File()), Bytes({1, 0, 0, 0, 0}));
        std::filesystem::remove(File());
        FocusGained();
    }
}

TEST_F(NotificationsTest, RefusedCallsLogTheirTextAndChangeNothing) {
    // This manager is added but never initialized, so the three calls below are each refused with
    // one logged error, and the two that return a notification give null.
    engine::GameObject* go = engine::GameObject::Create("manager");
    auto* manager = go->AddComponent<GameNotificationsManager>();
    EXPECT_EQ(manager->CreateNotification(), nullptr);
    EXPECT_EQ(manager->ScheduleNotification(std::make_shared<AndroidGameNotification>()), nullptr);
    manager->CancelAllNotifications();
    EXPECT_EQ(host_.Errors().size(), 3u);
    EXPECT_TRUE(host_.Logged(GameNotificationsManager::kNotInitialized));
    EXPECT_FALSE(manager->Initialized);

    GameNotificationsManager& started = Start();
    const IGameNotificationsPlatform* platform = started.Platform.get();
    started.ScheduleNotification(Make(started, "kept", 60));
    // Drops the three earlier errors, so the exact comparison below sees only what the second
    // initialization logs.
    host_.ClearLog();
    // The routine is hosted by the uninitialized manager but acts on the started one. The error is
    // expected without stepping a frame, so the refusal has to happen before the routine first
    // waits. The platform pointer and the pending entry then show that nothing was rebuilt or
    // lost.
    manager->StartRoutine(started.Initialize(PushNotificationsController::Channels()));
    EXPECT_EQ(host_.Errors(), (std::vector<std::string>{std::string("GameNotificationsManager: ") + GameNotificationsManager::kAlreadyInitialized}));
    EXPECT_EQ(started.Platform.get(), platform);
    EXPECT_EQ(started.PendingNotifications.size(), 1u);
}

TEST_F(NotificationsTest, QueuedNotificationsGoToTheServiceOnFocusLossAndComeBackRescheduled) {
    GameNotificationsManager& manager = Start();
    auto later = Make(manager, "later", 600);
    auto sooner = Make(manager, "sooner", 60);
    auto tooSoon = Make(manager, "too soon", 1);
    // Only two get fixed ids; the third keeps none, so that scheduling has to derive one from the
    // time.
    later->SetId(1);
    sooner->SetId(2);
    for (const auto& n : {later, sooner, tooSoon}) ASSERT_NE(manager.ScheduleNotification(n), nullptr);
    EXPECT_TRUE(NotificationService::ScheduledNotifications().empty()) << "queued while the app runs";
    ASSERT_TRUE(tooSoon->Id().has_value()) << "an id from the time";
    EXPECT_GE(*tooSoon->Id(), 0);

    FocusLost();
    const auto& scheduled = NotificationService::ScheduledNotifications();
    // Hand-over sorts by delivery time, not by the order of the calls: the one due in 60 s comes
    // before the one due in 600 s although it was scheduled second. Badges are numbered along that
    // order, 1 and then 2.
    ASSERT_EQ(scheduled.size(), 2u) << "the one due within 2 s is dropped";
    EXPECT_EQ(scheduled[0].notification.title, "sooner");
    EXPECT_EQ(scheduled[0].notification.badgeNumber, 1);
    EXPECT_EQ(scheduled[1].notification.title, "later");
    EXPECT_EQ(scheduled[1].notification.badgeNumber, 2);
    // Mode 7 keeps only entries marked for rescheduling: none yet.
    EXPECT_EQ(FileBytes(File()), Bytes({1, 0, 0, 0, 0}));
}

TEST_F(NotificationsTest, WithoutClearingTheScheduledOnesAreKeptAndTakenBack) {
    GameNotificationsManager& manager = Start(OperatingMode::Queue);
    auto n = Make(manager, "kept", 60);
    n->SetId(77);
    manager.ScheduleNotification(n);
    FocusLost();
    std::string error;
    // A separate platform object decodes the file, so the check on the saved id does not touch the
    // manager's own state. Reading leaves the file in place for the manager to load when focus
    // returns.
    AndroidNotificationsPlatform platform;
    const auto saved = DefaultSerializer::Decode(FileBytes(File()), platform, error);
    ASSERT_TRUE(saved.has_value()) << error;
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ((*saved)[0]->Id(), 77);
    FocusGained();
    // Exactly one entry: taking the saved list back must not double a notification the manager
    // already knew.
    ASSERT_EQ(manager.PendingNotifications.size(), 1u);
    EXPECT_EQ(manager.PendingNotifications[0]->Notification->Title(), "kept");
}

TEST_F(NotificationsTest, AQueuedNotificationExpiresWhenItsTimePasses) {
    GameNotificationsManager& manager = Start();
    int expired = 0;
    manager.LocalNotificationExpired.Add([&](std::shared_ptr<PendingNotification>) { ++expired; });
    manager.ScheduleNotification(Make(manager, "soon", 5));
    host_.Step();
    EXPECT_EQ(expired, 0);
    // The notification is due in 5 s, so 6 s puts it in the past. With the app still in focus it
    // was never handed to the service, so it ends as expired and leaves the pending list on the
    // next frame.
    engine::Clock::Advance(6);
    host_.Step();
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(manager.PendingNotifications.empty());
}

TEST_F(NotificationsTest, AScheduledNotificationIsDeliveredOnALaterFrameWhenItsTimeComes) {
    GameNotificationsManager& manager = Start(OperatingMode::NoQueue);
    std::vector<std::string> delivered;
    manager.LocalNotificationDelivered.Add([&](std::shared_ptr<PendingNotification> p) { delivered.push_back(p->Notification->Title()); });
    auto n = Make(manager, "hello", 3);
    manager.ScheduleNotification(n);
    // Without a queue the notification goes to the service at once, with no focus loss needed.
    EXPECT_TRUE(n->Scheduled());
    host_.Step(3);
    EXPECT_TRUE(delivered.empty());
    // Frames alone deliver nothing; the clock has to reach the due time. Two frames follow because
    // delivery is reported on a later frame, not at the moment the clock moves.
    engine::Clock::Advance(3);
    host_.Step(2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"hello"}));
    EXPECT_TRUE(manager.PendingNotifications.empty());
    // Delivery clears the pending entry but leaves the notification on display until it is
    // dismissed.
    ASSERT_EQ(NotificationService::DisplayedNotifications().size(), 1u);
    manager.DismissAllNotifications();
    EXPECT_TRUE(NotificationService::DisplayedNotifications().empty());
}

TEST_F(NotificationsTest, MissingArgumentsAreLoggedAndChangeNothing) {
    AndroidNotificationsPlatform platform;
    auto notification = std::make_shared<AndroidGameNotification>();
    // A real value is stored first, so the refused empty one can be told apart from one that
    // clears the field.
    notification->SetDeliveryTime(kNow);
    notification->SetDeliveryTime(std::nullopt);
    EXPECT_EQ(notification->DeliveryTime(), kNow);
    EXPECT_EQ(PendingNotification::Create(nullptr), nullptr);
    platform.ScheduleNotification(nullptr);
    EXPECT_TRUE(NotificationService::ScheduledNotifications().empty());
    // Comparing the full list pins the texts and their order, and also shows that the accepted
    // call logged nothing.
    EXPECT_EQ(host_.Errors(), (std::vector<std::string>{"AndroidGameNotification: missing argument: value",
                                                        "PendingNotification: missing argument: notification",
                                                        "AndroidNotificationsPlatform: missing argument: gameNotification"}));
}

TEST(NotificationIdTest, TheAbsoluteValueOfEveryHashIsAnId) {
    for (const int32_t hash : {0, 1, -1, 12345, -12345, INT32_MAX, INT32_MIN + 1, INT32_MIN}) {
        EXPECT_GE(GameNotificationsManager::AbsoluteId(hash), 0) << hash;
    }
    // INT32_MIN is -2147483648, whose absolute value does not fit in 32 bits, so plain negation
    // would overflow. It maps to 2147483647 instead, which keeps ids non-negative.
    EXPECT_EQ(GameNotificationsManager::AbsoluteId(INT32_MIN), INT32_MAX);
    EXPECT_EQ(GameNotificationsManager::AbsoluteId(-12345), 12345);
    DateTime later = kNow;
    // Ten ticks make one microsecond: the fraction goes from 5,897,932 to 5,897,942 with all other
    // fields equal, and the id must still differ.
    later.subsecondTicks += 10;
    EXPECT_NE(GameNotificationsManager::IdFromTime(kNow), GameNotificationsManager::IdFromTime(later)) << "the microseconds count";
}

// ---- the file ---------------------------------------------------------------------------------

class NotificationsFileTest : public ::testing::Test {
protected:
    // Id and badge are optional because the format stores a presence byte for each. Subtitle and
    // group are fixed, while the body is built from the title, so its length varies with it.
    std::shared_ptr<PendingNotification> Pending(std::optional<int> id, const std::string& title, std::optional<int> badge,
                                                 const DateTime& time, const std::string& data = "") {
        auto n = platform_.CreateNotification();
        n->SetId(id);
        n->SetTitle(title);
        n->SetBody("body of " + title);
        n->SetSubtitle("sub");
        n->SetGroup("grp");
        n->SetData(data);
        n->SetBadgeNumber(badge);
        n->SetDeliveryTime(time);
        return PendingNotification::Create(n);
    }
    // On failure the result is empty and the reason stays in error_, which the tests print when a
    // decode they expected to work does not.
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Decode(const std::string& bytes) {
        return DefaultSerializer::Decode(bytes, platform_, error_);
    }

    AndroidNotificationsPlatform platform_;
    std::string error_;
};

TEST_F(NotificationsFileTest, OneRecordByteForByte) {
    // A round trip would not notice a change made to both the writer and the reader, so this
    // compares against literal bytes. Integers are stored lowest byte first: 258 is 2 + 1 * 256,
    // giving 2, 1, 0, 0, and the ticks 0x0102030405060708 start with 8. Each text is preceded by
    // its length, such as 10 for "body of Hi".
    const std::string bytes = DefaultSerializer::Encode({Pending(258, "Hi", 3, DateTime::FromTicks(0x0102030405060708), "d")});
    const std::string expected = Bytes({1, 1, 0, 0, 0,                      // version, count
                                        1, 2, 1, 0, 0,                      // has id, id 258
                                        2, 'H', 'i',                        // title
                                        10, 'b', 'o', 'd', 'y', ' ', 'o', 'f', ' ', 'H', 'i',
                                        3, 's', 'u', 'b', 3, 'g', 'r', 'p', 1, 'd',  // subtitle, group, data
                                        1, 3, 0, 0, 0,                      // has badge, badge 3
                                        8, 7, 6, 5, 4, 3, 2, 1});           // ticks
    EXPECT_EQ(bytes, expected);
}

TEST_F(NotificationsFileTest, SeveralNotificationsRoundTrip) {
    // Lengths are written in groups of seven bits, lowest first, with the high bit set while more
    // follow. 300 is 2 * 128 + 44, so it takes the two bytes 0xAC and 0x02.
    const std::string longTitle(300, 'x');  // a two-group length
    // Between them the entries cover text beyond ASCII, a missing and a negative id, an empty
    // title, a missing badge, and both filled and empty data.
    const std::vector<std::shared_ptr<PendingNotification>> written = {
        Pending(7, "Défi du jour 🧩", 1, DateTime{2026, 12, 24, 18, 0, 0, 1234567}, "{\"level\":12}"),
        Pending(std::nullopt, longTitle, std::nullopt, DateTime{2030, 1, 1, 0, 0, 0}),
        Pending(-5, "", 99, DateTime{2026, 1, 2, 3, 4, 5}),
    };
    const std::string bytes = DefaultSerializer::Encode(written);
    const auto read = Decode(bytes);
    ASSERT_TRUE(read.has_value()) << error_;
    ASSERT_EQ(read->size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const IGameNotification& w = *written[i]->Notification;
        const IGameNotification& r = *(*read)[i];
        EXPECT_EQ(r.Id(), w.Id());
        EXPECT_EQ(r.Title(), w.Title());
        EXPECT_EQ(r.Body(), w.Body());
        EXPECT_EQ(r.Subtitle(), w.Subtitle());
        EXPECT_EQ(r.Group(), w.Group());
        EXPECT_EQ(r.Data(), w.Data());
        EXPECT_EQ(r.BadgeNumber(), w.BadgeNumber());
        EXPECT_EQ(r.DeliveryTime(), w.DeliveryTime());
    }
    // Encoding the decoded list again must give the same bytes, which also catches a difference
    // the field comparisons above would miss.
    std::vector<std::shared_ptr<PendingNotification>> again;
    for (const auto& n : *read) again.push_back(PendingNotification::Create(n));
    EXPECT_EQ(DefaultSerializer::Encode(again), bytes);
}

TEST_F(NotificationsFileTest, AVersion0FileHasNoDataText) {
    // After the count come no id, "T", "B", empty subtitle and group, no badge and the ticks. Read
    // as version 1, the badge flag would be taken for an empty data text and the 8 for the badge
    // flag, so the reader has to choose the layout by the version byte.
    const std::string bytes = Bytes({0, 1, 0, 0, 0, 0, 1, 'T', 1, 'B', 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1});
    const auto read = Decode(bytes);
    ASSERT_TRUE(read.has_value()) << error_;
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0]->Title(), "T");
    EXPECT_EQ((*read)[0]->Body(), "B");
    EXPECT_EQ((*read)[0]->Data(), "");
    EXPECT_FALSE((*read)[0]->BadgeNumber().has_value());
    EXPECT_EQ((*read)[0]->DeliveryTime(), DateTime::FromTicks(0x0102030405060708));
}

TEST_F(NotificationsFileTest, DamagedFilesReadAsNone) {
    const std::string valid = DefaultSerializer::Encode({Pending(1, "one", 2, DateTime{2026, 5, 5, 5, 5, 5}),
                                                         Pending(std::nullopt, "two", std::nullopt, DateTime{2026, 6, 6, 6, 6, 6})});
    // Tries each proper prefix, from the empty file to one byte short. A cut exactly between the
    // two records must fail as well, because the count still promises two; a partial list is never
    // returned.
    for (size_t cut = 0; cut < valid.size(); ++cut) {
        EXPECT_FALSE(Decode(valid.substr(0, cut)).has_value()) << "cut at " << cut;
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case breaks one field. The first count reads as 2147483647 and the second as -1. The
    // length 0xFF, 0xFF, 0xFF, 0x0F is well formed but means 33554431 bytes. Five groups already
    // hold 35 bits, more than a 32-bit length needs, so a sixth is refused. In the last case 0x80
    // is the highest byte of the ticks and sets the sign bit.
    const Case cases[] = {
        {"a count larger than the file", Bytes({1, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a negative count", Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"a text length past the end", Bytes({1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a text length of too many groups", Bytes({1, 1, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a negative delivery time", Bytes({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes).has_value()) << c.name;
}

TEST_F(NotificationsFileTest, ADamagedFileIsLoggedAndIgnored) {
    // This fixture has no host of its own, so the test creates one to collect the logged errors.
    testing_support::TestHost host;
    io_test::TempDir dir;
    // The header claims nine records but only one byte follows.
    io_test::WriteFile(dir / DefaultSerializer::kFileName, Bytes({1, 9, 0, 0, 0, 0}));
    DefaultSerializer serializer(dir / DefaultSerializer::kFileName);
    EXPECT_FALSE(serializer.Deserialize(platform_).has_value());
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("damaged"), std::string::npos);
    // An absent file also gives no list, but unlike a damaged one it logs nothing, so the error
    // count stays at 1.
    EXPECT_FALSE(DefaultSerializer(dir / "absent.bin").Deserialize(platform_).has_value());
    EXPECT_EQ(host.Errors().size(), 1u) << "no file is no fault";
}

// A process killed or a disk filled while the list is written: the file still holds the last list.
TEST_F(NotificationsFileTest, AWriteCutShortLeavesTheLastListWhole) {
    testing_support::TestHost host;
    io_test::TempDir dir;
    DefaultSerializer serializer(dir / DefaultSerializer::kFileName);
    // Leaves a valid empty list of five bytes on disk as the state that must survive.
    serializer.Serialize({});
    const std::string last = FileBytes(dir / DefaultSerializer::kFileName);
    {
        // The limit is 5 + 4 = 9 bytes, enough for the header but not for the 48 bytes of the new
        // list, so the write fails partway. The inner scope lifts the limit before the file is
        // checked.
        io_test::FileSizeLimit limit(last.size() + 4);
        serializer.Serialize({Pending(1, "one", 2, DateTime{2026, 5, 5, 5, 5, 5})});
    }
    EXPECT_EQ(FileBytes(dir / DefaultSerializer::kFileName), last);
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("cannot write"), std::string::npos) << host.Errors()[0];
    // An empty list still counts as a value here, which differs from the missing result a damaged
    // or absent file gives.
    EXPECT_TRUE(serializer.Deserialize(platform_).has_value());
}

}  // namespace
