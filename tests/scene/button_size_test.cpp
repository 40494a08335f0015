// Every button of the real game scene is big enough for a finger: walked by touch through each
// screen at a tall and a very tall screen, each button's hit rectangle is measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "drive/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/WinPopup.h"
#include "scene/ObjectPath.h"
#include "scene/TourScene.h"
#include "support/TestHost.h"

namespace {

using object_path::Below;
using object_path::PathOf;

// The short side a finger needs, in canvas units (the canvas is 1920 units high).
constexpr float kMinimumSide = 120.0f;

// The rectangle of a transform, in canvas units.
engine::Rect CanvasRect(const engine::RectTransform& transform) {
    engine::Vector2 corners[4];
    transform.GetWorldCorners(corners);
    const float k = 1.0f / engine::Canvas::kWorldUnitsPerCanvasUnit;
    return {corners[0].x * k, corners[0].y * k, (corners[2].x - corners[0].x) * k, (corners[2].y - corners[0].y) * k};
}

// The bounds, in canvas units, of the touchable graphics whose touches go to this button: those
// on it and under it that no nearer button takes.
engine::Rect HitRect(const engine::Button& button) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Graphic* graphic : button.gameObject->GetComponentsInChildren<engine::Graphic>(true)) {
        if (!graphic->raycastTarget || !graphic->IsEnabled()) continue;
        const engine::GameObject* owner = graphic->gameObject;
        while (owner != button.gameObject && owner->GetComponent<engine::Button>() == nullptr) owner = owner->Parent();
        if (owner != button.gameObject) continue;
        engine::Vector2 corners[4];
        graphic->transform->GetWorldCorners(corners);
        for (const engine::Vector2& corner : corners) {
            x0 = std::min(x0, corner.x), y0 = std::min(y0, corner.y), x1 = std::max(x1, corner.x), y1 = std::max(y1, corner.y);
        }
    }
    if (x1 < x0) return {};
    const float k = 1.0f / engine::Canvas::kWorldUnitsPerCanvasUnit;
    return {x0 * k, y0 * k, (x1 - x0) * k, (y1 - y0) * k};
}

class ButtonSizeTest : public tour_scene::TourSceneTest<engine::Vector2> {
protected:
    static engine::EngineConfig Config() {
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.width = static_cast<int>(GetParam().x);
        config.height = static_cast<int>(GetParam().y);
        config.render = false;
        return config;
    }

    // Measures the buttons that take touches now, and with under set every button below it, shown
    // or not; each keeps the stop where it was first measured.
    void Measure(const std::string& stop, const engine::GameObject* under = nullptr) {
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
            const bool below = under != nullptr && Below(button->gameObject, under);
            if (!below && !(button->gameObject->ActiveInHierarchy() && engine::CanvasGroup::BlocksRaycasts(*button->gameObject))) continue;
            const std::string path = PathOf(button->gameObject);
            if (sizes.contains(path)) continue;
            const engine::Rect rect = HitRect(*button);
            // A banner advert is as tall as the network's banner (50 dp): it takes the whole band.
            const bool banner = button->gameObject->Parent() != nullptr && button->gameObject->Parent()->name == "HouseAdBanner";
            const float minimum = banner ? CanvasRect(*button->gameObject->Parent()->transform).height : kMinimumSide;
            sizes[path] = {stop, std::min(rect.width, rect.height), minimum};
        }
    }

    struct Seen {
        std::string stop;
        float shortSide = 0.0f;
        float minimum = kMinimumSide;
    };
    testing_support::TestHost host{Config()};
    std::map<std::string, Seen> sizes;
};

TEST_P(ButtonSizeTest, EveryButtonOfEveryScreenIsBigEnoughForAFinger) {
    tour_scene::Load();

    // The menu, its settings column, the pack list with a row open, a level; then back to a level.
    std::string message;
    ASSERT_TRUE(tour_scene::TourThenLevel(host.GetEngine(), [this](const std::string& file) { Measure(file); }, message)) << message;
    AutoPlayer finger(host.GetEngine(), 1.0f / 60.0f);
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::BoardOpen(); }, 900));
    // The game screen's settings column.
    const GameScreenObj* game = dynamic_cast<GameScreenObj*>(ScreenObjManager::Instance()->GetScreenById(GameScreenObj::kId));
    ASSERT_NE(game, nullptr);
    finger.Tap(*game->gameObject->Find("Header")->Find("Settings"));
    host.Advance(0.6);
    Measure("game settings");
    finger.Tap(*game->gameObject->Find("Header")->Find("Settings"));
    host.Advance(0.6);
    // The win popup.
    // The win popup, with its daily variant's buttons that a normal level does not show.
    finger.onMoment = [this](AutoPlayer::Moment moment) {
        if (moment == AutoPlayer::Moment::Win) Measure("win", engine::FindObjectOfType<WinPopup>(true)->gameObject);
    };
    const AutoPlayer::Result played = finger.Play(1);
    ASSERT_TRUE(played.ok) << played.message;
    ASSERT_TRUE(sizes.contains("Canvas/Popups/WinPopup/Frame/Panel/DailyWin/x2Reward"));

    std::ostringstream small;
    for (const auto& [path, seen] : sizes) {
        if (seen.shortSide < seen.minimum - 0.5f) small << "\n  " << path << " (" << seen.stop << "): " << seen.shortSide << " < " << seen.minimum;
    }
    EXPECT_TRUE(small.str().empty()) << "buttons under their minimum (" << kMinimumSide << " canvas units, a banner its band) on their short side:" << small.str();
    // The menu's, the column's, the pack list's, the game's and the win popup's kinds of button.
    EXPECT_GE(sizes.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonSizeTest, ::testing::Values(engine::Vector2{1080, 1920}, engine::Vector2{1080, 2340}),
                         [](const ::testing::TestParamInfo<engine::Vector2>& size) {
                             return std::to_string(static_cast<int>(size.param.x)) + "x" + std::to_string(static_cast<int>(size.param.y));
                         });

}  // namespace
