/*
 * Drives a PopupManager with two popups through opening, closing and their animations, and checks
 * what each opener hears back. Show adds an entry to the manager's list of active popups and keeps
 * the opener's callback; a close removes the newest entry of that popup and reports whether it was
 * cancelled, with optional data. IsShowing and the callbacks change at once, while opacity, scale
 * and deactivation follow as the test host advances time. SetUp builds the scene, and Rebuild
 * replaces it where a test needs other back-key settings.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "game/core/GameManager.h"
#include "support/TestHost.h"
#include "unit/game/framework/NavigationTestScene.h"

using namespace navigation_test;

namespace {

constexpr float kDuration = 0.3f;

// What one closing callback received.
struct Closing {
    bool cancelled = false;
    // Empty stands for a null pointer from the popup, which differs from a list without values.
    std::optional<Popup::Values> outData;
};

class PopupManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Build(true, true); }

    // "win" fades, "getcoins" zooms; each allows the back key or not.
    void Build(bool winBackCloses, bool getCoinsBackCloses) {
        // Lives until Build returns, so the popups and the manager that lists them are assembled
        // within one batch.
        engine::ActivationBatch batch;
        root = MakeCanvas();
        win = AddPopup(root, Popup::AnimType::Fade, kDuration, winBackCloses);
        getCoins = AddPopup(root, Popup::AnimType::Zoom, kDuration, getCoinsBackCloses);
        manager = AddPopupManager(root, {{"win", win}, {"getcoins", getCoins}});
    }
    // SetUp has already built a scene, so the old one must go first, with a frame to finish its
    // removal; pointers kept from before must not be used afterwards.
    void Rebuild(bool winBackCloses, bool getCoinsBackCloses) {
        engine::Destroy(root);
        host.Step();
        Build(winBackCloses, getCoinsBackCloses);
    }
    // The callback holds a reference to the vector, so the vector must outlive each popup opening
    // it is given to. The values are copied because only a pointer arrives.
    Popup::PopupClosed Recorder(std::vector<Closing>& into) {
        return [&into](bool cancelled, const Popup::Values* outData) {
            into.push_back({cancelled, outData != nullptr ? std::optional<Popup::Values>(*outData) : std::nullopt});
        };
    }
    // Counts entries, not different popups: one shown twice is listed twice.
    size_t Active() const { return manager->ActivePopups().size(); }

    testing_support::TestHost host;
    engine::GameObject* root = nullptr;
    RecordingPopup* win = nullptr;
    RecordingPopup* getCoins = nullptr;
    PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, WakingRegistersTheManagerAndInitialisesEveryPopup) {
    EXPECT_EQ(PopupManager::instance, manager);
    EXPECT_EQ(win->initializeCalls, 1);
    EXPECT_EQ(getCoins->initializeCalls, 1);
    EXPECT_EQ(Active(), 0u);
    EXPECT_FALSE(win->gameObject->ActiveSelf());
    EXPECT_EQ(manager->GetPopupById("getcoins"), getCoins);
    // Ids are compared with case, so "Win" does not find "win".
    EXPECT_EQ(manager->GetPopupById("Win"), nullptr);
    EXPECT_TRUE(host.Lines().empty()) << "looking up an unknown id says nothing";
}

TEST_F(PopupManagerTest, BackKeyClosesTheNewestPopupFirstWhenItMay) {
    struct Case {
        bool winBackCloses, getCoinsBackCloses;
        std::vector<std::vector<bool>> showingAfterEachPress;  // {win, getcoins}
    };
    // In the second row the first press closes getcoins and the next is refused by win. In the
    // third getcoins refuses, and win below it stays open too, although it would allow the key.
    const std::vector<Case> cases = {
        {true, true, {{true, false}, {false, false}}},
        {false, true, {{true, false}, {true, false}}},
        {true, false, {{true, true}, {true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "win " << c.winBackCloses << ", getcoins " << c.getCoinsBackCloses);
        Rebuild(c.winBackCloses, c.getCoinsBackCloses);
        std::vector<Closing> winClosings;
        std::vector<Closing> getCoinsClosings;
        manager->Show("win", nullptr, Recorder(winClosings));
        manager->Show("getcoins", nullptr, Recorder(getCoinsClosings));
        for (const std::vector<bool>& showing : c.showingAfterEachPress) {
            // True even when the popup refuses to close, so a caller learns that the press was
            // used up.
            EXPECT_TRUE(manager->CloseActivePopup()) << "a popup is open";
            EXPECT_EQ(win->IsShowing(), showing[0]);
            EXPECT_EQ(getCoins->IsShowing(), showing[1]);
        }
        // Lists can be empty, as in the third row where nothing closes; each closing that did
        // happen counts as cancelled.
        for (const std::vector<Closing>* closings : {&winClosings, &getCoinsClosings}) {
            for (const Closing& closing : *closings) {
                EXPECT_TRUE(closing.cancelled);
                EXPECT_FALSE(closing.outData.has_value());
            }
        }
    }
    Rebuild(true, true);
    EXPECT_FALSE(manager->CloseActivePopup()) << "nothing open";
}

TEST_F(PopupManagerTest, HideWithActionTellsTheOpenerTheChoice) {
    std::vector<Closing> closings;
    manager->Show("win", nullptr, Recorder(closings));
    win->HideWithAction("next");
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_FALSE(closings[0].cancelled);
    ASSERT_TRUE(closings[0].outData.has_value());
    ASSERT_EQ(closings[0].outData->size(), 1u);
    // The cast throws unless the value is held as std::string, so a stored const char* would fail
    // here.
    EXPECT_EQ(std::any_cast<std::string>(closings[0].outData->front()), "next");
}

TEST_F(PopupManagerTest, HideByIdIsNotCancelledAndCarriesNoData) {
    std::vector<Closing> closings;
    manager->Show("getcoins", nullptr, Recorder(closings));
    manager->Hide("getcoins");
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_FALSE(closings[0].cancelled);
    EXPECT_FALSE(closings[0].outData.has_value());
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(getCoins->hidingCalls, 1);

    host.ClearLog();
    manager->Hide("nope");
    EXPECT_EQ(host.Errors(), (std::vector<std::string>{"[PopupController] Popup with id nope does not exist"}));
}

TEST_F(PopupManagerTest, ShowingAShowingPopupOnlyReplacesItsCallback) {
    std::vector<Closing> first;
    std::vector<Closing> second;
    const Popup::Values data{7};
    manager->Show("win", &data, Recorder(first));
    // After a few frames, a fade started afresh would show as an opacity back at 0.
    host.Step(5);
    const float alpha = win->CG()->alpha;
    manager->Show("win", nullptr, Recorder(second));
    // The second Show still adds an entry, so win is now listed twice though it opened once.
    EXPECT_EQ(Active(), 2u);
    EXPECT_EQ(win->showingCalls, 1) << "nothing restarts";
    EXPECT_FLOAT_EQ(win->CG()->alpha, alpha);
    ASSERT_TRUE(win->receivedData.has_value());
    // The null data of the second Show did not replace the 7.
    EXPECT_EQ(std::any_cast<int>(win->receivedData->front()), 7);

    win->Hide(false);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(Active(), 1u) << "one close removes one entry";
    // Win is closed but its second entry remains; this call drops it and still answers false.
    EXPECT_FALSE(manager->CloseActivePopup()) << "the entry left behind is no popup that is open";
    EXPECT_EQ(Active(), 0u);
}

TEST_F(PopupManagerTest, HidingANotShowingPopupIsIgnored) {
    std::vector<Closing> closings;
    manager->Show("win", nullptr, Recorder(closings));
    win->Hide(true);
    win->Hide(true);
    EXPECT_EQ(closings.size(), 1u);
    EXPECT_EQ(win->hidingCalls, 1);
    getCoins->Hide(false);
    EXPECT_EQ(getCoins->hidingCalls, 0);
}

TEST_F(PopupManagerTest, UnknownIdLogsAndOpensNothing) {
    manager->Show("gift");
    EXPECT_EQ(host.Errors(), (std::vector<std::string>{"[PopupController] Popup with id gift does not exist"}));
    EXPECT_EQ(Active(), 0u);
}

TEST_F(PopupManagerTest, ClosingRemovesOnlyTheNewestEntryOfThatPopup) {
    manager->Show("win");
    manager->Show("getcoins");
    manager->Show("win");
    // Called directly, without hiding win, to check the list alone: win, getcoins, win becomes
    // win, getcoins.
    manager->OnPopupHiding(win);
    ASSERT_EQ(Active(), 2u);
    EXPECT_EQ(manager->ActivePopups()[0], win);
    EXPECT_EQ(manager->ActivePopups()[1], getCoins);
}

TEST_F(PopupManagerTest, ShowWithAnActionPassesNoDataAndNoCallback) {
    std::vector<Closing> closings;
    manager->Show("win", nullptr, Recorder(closings));
    win->Hide(false);
    host.Advance(1.0);
    int actions = 0;
    manager->Show("win", [&actions] { ++actions; });
    // The action runs inside Show, before any frame passes.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(win->receivedData.has_value());
    win->Hide(false);
    EXPECT_EQ(closings.size(), 1u) << "the new opening replaced the callback with none";
}

TEST_F(PopupManagerTest, FadeInAndOutThenDeactivate) {
    manager->Show("win");
    EXPECT_TRUE(win->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(win->CG()->alpha, 0.0f) << "the first frame applies at once";
    host.Advance(kDuration + 0.1);
    EXPECT_FLOAT_EQ(win->CG()->alpha, 1.0f);

    manager->Hide("win");
    EXPECT_FLOAT_EQ(win->CG()->alpha, 1.0f);
    host.Advance(kDuration / 2);
    EXPECT_TRUE(win->gameObject->ActiveSelf()) << "active while fading out";
    EXPECT_LT(win->CG()->alpha, 1.0f);
    // Half a duration has already passed, so this goes to 0.45 against a fade of 0.3.
    host.Advance(kDuration);
    EXPECT_FALSE(win->gameObject->ActiveSelf());
}

TEST_F(PopupManagerTest, ZoomScalesThePanelInAndOnlyFadesOut) {
    engine::RectTransform* panel = getCoins->animContainer.Get();
    manager->Show("getcoins");
    EXPECT_FLOAT_EQ(panel->localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(panel->localScale.y, 0.0f);
    // Halfway only the range is checked, which leaves the easing curve free.
    host.Advance(kDuration / 2);
    EXPECT_GT(panel->localScale.x, 0.0f);
    EXPECT_LT(panel->localScale.x, 1.0f);
    host.Advance(kDuration);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(panel->localScale.y, 1.0f);
    EXPECT_FLOAT_EQ(getCoins->CG()->alpha, 1.0f);

    manager->Hide("getcoins");
    host.Advance(kDuration / 2);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f) << "no zoom on the way out";
    host.Advance(kDuration);
    EXPECT_FALSE(getCoins->gameObject->ActiveSelf());
}

TEST_F(PopupManagerTest, ShowingAgainWhileFadingOutStaysOpen) {
    manager->Show("win");
    host.Advance(1.0);
    manager->Hide("win");
    host.Advance(kDuration / 2);
    manager->Show("win");
    EXPECT_FLOAT_EQ(win->CG()->alpha, 0.0f) << "the fade restarts from 0";
    // Runs well past the point where the interrupted fade-out would have ended, so a leftover
    // deactivation would show.
    host.Advance(1.0);
    EXPECT_TRUE(win->gameObject->ActiveSelf());
    EXPECT_TRUE(win->IsShowing());
    EXPECT_FLOAT_EQ(win->CG()->alpha, 1.0f);
}

TEST_F(PopupManagerTest, EveryOpeningRaisesTheAnyButtonEventOnce) {
    int clicks = 0;
    GameManager* session = nullptr;
    {
        // A session that neither reads nor writes the stored player record, nor opens the gift.
        engine::ActivationBatch batch;
        session = engine::GameObject::Create("Session")->AddComponent<GameManager>();
        session->makeLevelPosition = true;
        session->SetDailyChallengeMode(true);
    }
    session->OnAnyButtonClick.Add([&clicks] { ++clicks; });
    manager->Show("win");
    EXPECT_EQ(clicks, 1);
    manager->Show("win");
    EXPECT_EQ(clicks, 1) << "already showing: no new opening";
    manager->Show("getcoins", [] {});
    EXPECT_EQ(clicks, 2);
    manager->Hide("win");
    // Win has had no time to fade out here, yet showing it again counts as a new opening.
    manager->Show("win");
    EXPECT_EQ(clicks, 3);
}

TEST_F(PopupManagerTest, OpeningWithoutAGameSessionIsQuiet) {
    manager->Show("win");
    EXPECT_TRUE(host.Lines().empty());
}

}  // namespace
