// The game drawn by its changes alone: each frame that redraws only some rectangles shows the
// same pixels as the same frame drawn whole, through the menu's opening, a found word flying to
// its slots and the full-board reveal with its trails.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/hints/BoosterManager.h"
#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;

class PartialRedraw : public BoardScene {
protected:
    engine::Renderer& Target() { return *host.GetEngine().GetRenderer(); }

    // Steps frames; after each, draws the same frame again whole and compares every pixel.
    void StepComparing(int frames) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            host.Step();
            CompareWithWhole();
        }
    }

    void CompareWithWhole() {
        engine::Renderer& renderer = Target();
        const std::vector<uint8_t> partial = renderer.ReadPixels();
        const std::vector<engine::Rect> rects = renderer.RedrawnRects();
        if (rects.empty()) {
            ++unchangedFrames;
        } else if (rects.size() > 1 || rects[0].width < static_cast<float>(renderer.Width()) ||
                   rects[0].height < static_cast<float>(renderer.Height())) {
            ++partialFrames;
        }
        renderer.RedrawWhole();
        const std::vector<uint8_t> whole = renderer.ReadPixels();
        ASSERT_EQ(partial.size(), whole.size());
        for (size_t p = 0; p < whole.size(); p += 4) {
            const int x = static_cast<int>(p / 4 % static_cast<size_t>(renderer.Width()));
            const int y = static_cast<int>(p / 4 / static_cast<size_t>(renderer.Width()));
            ASSERT_TRUE(partial[p] == whole[p] && partial[p + 1] == whole[p + 1] && partial[p + 2] == whole[p + 2])
                << "frame " << engine::Time::frameCount << " differs at " << x << "," << y << " after "
                << rects.size() << " redrawn rectangles";
        }
    }

    int partialFrames = 0;
    int unchangedFrames = 0;
};

TEST_F(PartialRedraw, EveryFrameEqualsTheSameFrameDrawnWhole) {
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    StepComparing(240);
    AutoPlayer player(host.GetEngine());
    std::string message;
    ASSERT_TRUE(player.EnterFromMenu(message)) << message;
    ASSERT_TRUE(WaitForBoard());
    StepComparing(30);

    const std::string word = Layer().GetWordData().front()->word;
    DragAlong(PathOf(word));
    StepComparing(120);

    BoosterManager& boosters = *BoosterManager::Instance();
    ASSERT_TRUE(host.StepUntil([&] { return boosters.buttonShowFullWordOnLayer->IsInteractable(); }));
    touch.Tap(boosters.buttonShowFullWordOnLayer->transform->GetPosition().XY());
    StepComparing(240);

    // The frames above were mostly drawn in part, and a board at rest draws nothing.
    EXPECT_GT(partialFrames, 100);
    EXPECT_GT(unchangedFrames, 10);
}

}  // namespace
