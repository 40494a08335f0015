// The probe a browser test reads of the game in its page: a finger dragged along its path finds
// the word, and it tells the win and the stored last level.
#include <nlohmann/json.hpp>

#include "drive/PageProbe.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;

class PageProbeTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Boot();
    }
    static nlohmann::json Probe() { return nlohmann::json::parse(PageProbe::Json()); }
    // The probe's canvas pixel (origin top-left) as a screen point (origin bottom-left).
    static engine::Vector2 Screen(const nlohmann::json& point) {
        return {point[0].get<float>(), static_cast<float>(engine::Screen::height) - point[1].get<float>()};
    }
    // Down on the first point, a frame, then each next point, a frame each, and up on the last.
    void Drag(const nlohmann::json& path) {
        engine::Input::InjectPointerDown(Screen(path.front()));
        host.Step();
        for (const auto& point : path) {
            engine::Input::InjectPointerMove(Screen(point));
            host.Step();
        }
        engine::Input::InjectPointerUp(Screen(path.back()));
        host.Step();
    }
};

TEST_F(PageProbeTest, ItsPathDraggedFindsTheNextWordUntilTheWin) {
    const nlohmann::json first = Probe();
    EXPECT_TRUE(first["board"].get<bool>());
    EXPECT_FALSE(first["win"].get<bool>());
    EXPECT_EQ(first["lastLevel"].get<int>(), Session().GetDataInGame()->lastLevel);
    const std::string word = AutoPlayer::NextWord(Layer());
    ASSERT_EQ(first["path"].size(), word.size());
    Drag(first["path"]);
    EXPECT_TRUE(AutoPlayer::WordFound(Layer(), word));

    // Word after word, as the page's test plays, to the win.
    for (int words = 0; words < 40 && !WinShowing(); ++words) {
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::BoardOpen() || AutoPlayer::WinShowing(); }, 1200));
        if (WinShowing()) break;
        const nlohmann::json probe = Probe();
        if (!probe["path"].empty()) Drag(probe["path"]);
        host.StepUntil([] { return AutoPlayer::WinShowing(); }, 120);
    }
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::WinShowing(); }, 1200));
    const nlohmann::json won = Probe();
    EXPECT_TRUE(won["win"].get<bool>());
    EXPECT_TRUE(won["path"].empty());
    EXPECT_EQ(won["lastLevel"].get<int>(), first["lastLevel"].get<int>() + 1);
}

}  // namespace
