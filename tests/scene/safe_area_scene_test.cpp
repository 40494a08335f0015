// On a phone with a notch and rounded corners, nothing the player reads or touches on the menu,
// the game screen and the win popup lies outside the safe area or under the notch: the real game
// scene is walked by touch and every shown button and text is measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/WinPopup.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"

namespace {

std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (const engine::GameObject* o = object->Parent(); o != nullptr; o = o->Parent()) path = o->name + "/" + path;
    return path;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

engine::Vector2 ToScreen(engine::Vector2 world) { return engine::Camera::Main().WorldToScreenPoint({world.x, world.y, 0.0f}).XY(); }

bool Centred(engine::TextAnchor anchor) {
    return anchor == engine::TextAnchor::UpperCenter || anchor == engine::TextAnchor::MiddleCenter || anchor == engine::TextAnchor::LowerCenter;
}

// What the player sees of the object on the screen, pixels with the origin bottom-left: its
// rectangle (a centred text only as wide as its line), clipped by the masks above it; empty when
// a mask hides it all.
engine::Rect SeenBounds(const engine::GameObject& object) {
    engine::Vector2 corners[4];
    object.transform->GetWorldCorners(corners);
    engine::Rect world{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    if (auto* text = object.GetComponent<engine::Text>(); text != nullptr && Centred(text->alignment)) {
        const float share = std::min(1.0f, text->GetPreferredSize().x / object.transform->GetRect().width);
        world = {world.x + world.width * (1.0f - share) / 2.0f, world.y, world.width * share, world.height};
    }
    for (const engine::GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        if (const auto* mask = o->GetComponent<engine::RectMask>(); mask != nullptr) world = Intersection(world, mask->WorldBounds());
    }
    if (world.width <= 0.0f || world.height <= 0.0f) return {};
    const engine::Vector2 min = ToScreen(world.Min()), max = ToScreen(world.Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of the corners' projection
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

class SafeAreaSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }

    static engine::EngineConfig Config() {
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.device = *engine::DeviceProfile::Find("phone-notch");
        config.render = false;
        return config;
    }

    // Every shown button and non-empty text, or every one under `under` shown or not, must lie
    // in the safe area and off the cutouts.
    void Check(const std::string& stop, const engine::GameObject* under = nullptr) {
        auto visible = [under](const engine::GameObject* object) {
            for (const engine::GameObject* o = object; o != nullptr; o = o->Parent()) {
                if (o == under) return true;
            }
            return object->ActiveInHierarchy() && engine::CanvasGroup::BlocksRaycasts(*object);
        };
        auto check = [&](const engine::GameObject* object) {
            if (!visible(object)) return;
            const engine::Rect bounds = SeenBounds(*object);
            if (bounds.width <= 0.0f) return;
            ++checked;
            if (!Inside(bounds, engine::Screen::safeArea)) faults << "\n  " << stop << ": " << PathOf(object) << " leaves the safe area";
            for (const engine::Rect& cutout : engine::Screen::cutouts) {
                if (Overlaps(bounds, cutout)) faults << "\n  " << stop << ": " << PathOf(object) << " lies in the notch";
            }
        };
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) check(button->gameObject);
        for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
            if (!text->text.empty()) check(text->gameObject);
        }
    }

    testing_support::TestHost host{Config()};
    std::ostringstream faults;
    int checked = 0;
};

TEST_F(SafeAreaSceneTest, MenuGameScreenAndWinPopupClearTheNotchAndCorners) {
    // Every button of the menu shown.
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
    host.Advance(0.5);
    // A new player's menu, under the day's gift.
    Check("menu");
    const int onMenu = checked;

    AutoPlayer finger(host.GetEngine(), testing_support::TestHost::kDt);
    std::string message;
    ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
    ASSERT_TRUE(host.StepUntil(&AutoPlayer::BoardOpen, 1200));
    Check("game");
    const int onGame = checked - onMenu;

    finger.onMoment = [this](AutoPlayer::Moment moment) {
        if (moment == AutoPlayer::Moment::Win) Check("win", engine::FindObjectOfType<WinPopup>(true)->gameObject);
    };
    const AutoPlayer::Result played = finger.Play(1);
    ASSERT_TRUE(played.ok) << played.message;
    EXPECT_GT(onMenu, 0);
    EXPECT_GT(onGame, 0);
    EXPECT_GT(checked, onMenu + onGame);
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

}  // namespace
