// Every open screen lays itself out again when the screen changes size: walked by touch through
// the menu with the day's gift, the achievements with a row to claim, the pack list with a pack
// open, a level with a word found, the free coins, the shop and the win popups, the screen flips
// between two sizes at each stop; then every button that takes touches, every hint slot, every
// tile in play and every header lies inside the safe area, each safe-area frame clears the new
// insets, and the words found before keep their letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/GameScreenObj.h"
#include "game/services/SafeAreaAdjuster.h"
#include "scene/AchievementRows.h"
#include "scene/ObjectPath.h"
#include "scene/ScreenPixels.h"
#include "scene/TourScene.h"
#include "support/TestHost.h"

namespace {

using object_path::PathOf;
using screen_pixels::ScreenRect;

// A screen: a device profile's, or else a plain window of width x height.
struct ScreenSize {
    const char* device = nullptr;
    int width = 0, height = 0;

    std::optional<engine::DeviceProfile> Device() const {
        return device != nullptr ? std::optional<engine::DeviceProfile>(*engine::DeviceProfile::Find(device)) : std::nullopt;
    }
    std::string Name() const { return device != nullptr ? std::string(device) : std::to_string(width) + "x" + std::to_string(height); }
};

struct ResizeCase {
    ScreenSize first, second;
};

class ScreenResizeScene : public tour_scene::TourSceneTest<ResizeCase> {
protected:
    static engine::EngineConfig Config() {
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.width = GetParam().first.width;
        config.height = GetParam().first.height;
        config.device = GetParam().first.Device();
        config.render = false;
        return config;
    }

    // Flips the screen to the other size, lets everything settle there and checks the layout.
    void FlipAndCheck(const std::string& stop) {
        const std::vector<engine::Ref<WordHintContainer>> found = FoundWords();
        onSecond_ = !onSecond_;
        const ScreenSize& size = onSecond_ ? GetParam().second : GetParam().first;
        host.GetEngine().Resize(size.width, size.height, size.Device());
        host.Advance(0.5);
        ++stops;
        const std::string where = stop + " at " + size.Name();
        CheckFrames(where);
        CheckButtons(where);
        CheckAchievementRows(where);
        CheckGame(where, found);
    }

    // Each safe-area frame clears the new insets, no more (and at the bottom the banner's band);
    // one scaled down to fit the width stands inside them.
    void CheckFrames(const std::string& where) {
        const engine::Rect safe = engine::Screen::safeArea;
        const float pixelsPerUnit = static_cast<float>(engine::Screen::height) / engine::Canvas::kReferenceSize.y;
        for (const SafeAreaAdjuster* frame : engine::FindObjectsOfType<SafeAreaAdjuster>()) {
            if (frame->transform->localScale.y != 1.0f) {
                ExpectInside(*frame->transform, where);
                continue;
            }
            const engine::Rect box = ScreenRect(*frame->transform);
            EXPECT_NEAR(box.y + box.height, safe.y + safe.height, 1.0f) << where << ": the top of " << frame->gameObject->name;
            EXPECT_NEAR(box.y, safe.y + frame->bannerHeight * pixelsPerUnit, 1.0f) << where << ": the bottom of " << frame->gameObject->name;
        }
    }

    // What a mask clips away is not on the screen: the part left must be inside the safe area.
    void ExpectInside(const engine::RectTransform& rect, const std::string& where) {
        constexpr float kSlack = 1.5f;
        const engine::Rect safe = engine::Screen::safeArea;
        engine::Rect box = ScreenRect(rect);
        for (const engine::GameObject* o = rect.gameObject->Parent(); o != nullptr; o = o->Parent()) {
            if (o->GetComponent<engine::RectMask>() == nullptr) continue;
            const engine::Rect clip = ScreenRect(*o->transform);
            const float x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
            const float x1 = std::min(box.x + box.width, clip.x + clip.width), y1 = std::min(box.y + box.height, clip.y + clip.height);
            if (x1 <= x0 || y1 <= y0) return;
            box = {x0, y0, x1 - x0, y1 - y0};
        }
        const bool across = box.x >= safe.x - kSlack && box.x + box.width <= safe.x + safe.width + kSlack;
        const bool down = box.y >= safe.y - kSlack && box.y + box.height <= safe.y + safe.height + kSlack;
        if (!across || !down) {
            outside << "\n  " << where << ": " << PathOf(rect.gameObject) << " at (" << box.x << ", " << box.y << ") " << box.width << " x "
                    << box.height;
        }
    }

    void CheckButtons(const std::string& where) {
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            if (!button->gameObject->ActiveInHierarchy() || !engine::CanvasGroup::BlocksRaycasts(*button->gameObject)) continue;
            ExpectInside(*button->transform, where);
        }
        for (const engine::Ref<ScreenObj>& screen : ScreenObjManager::Instance()->screens) {
            if (!AutoPlayer::ScreenShown(screen.Get())) continue;
            if (const engine::GameObject* header = screen->gameObject->Find("Header")) ExpectInside(*header->transform, where);
        }
    }

    // On the achievements screen: every part of each row shown inside the list.
    void CheckAchievementRows(const std::string& where) {
        AchievementScreenObj* achievements = AchievementScreenObj::instance.Get();
        if (achievements == nullptr || !AutoPlayer::ScreenShown(achievements)) return;
        ++achievementStops;
        const std::string parts = achievement_rows::PartsOutside(*achievements);
        if (!parts.empty()) outside << "\n  " << where << ":" << parts;
    }

    // On the game screen: each slot inside the rows' band, each tile in play inside the board
    // area, all of it on the screen; the words found before still show their letters.
    void CheckGame(const std::string& where, const std::vector<engine::Ref<WordHintContainer>>& found) {
        if (ScreenObjManager::Instance()->CurrentScreenId() != GameScreenObj::kId) return;
        const WordHintTileManager& hints = *WordHintTileManager::Instance();
        const engine::Rect band = ScreenRect(*hints.gameObject->Parent()->transform);
        if (hints.currentWordHintLayer) {
            for (const auto& container : hints.currentWordHintLayer->wordHintContainersInGame) {
                for (const auto& slot : container->wordHintTilesInGame) {
                    ExpectInside(*slot->transform, where);
                    const engine::Rect box = ScreenRect(*slot->transform);
                    EXPECT_GE(box.x, band.x - 1.5f) << where;
                    EXPECT_LE(box.x + box.width, band.x + band.width + 1.5f) << where;
                }
            }
        }
        const LexicombContainerManager& board = *LexicombContainerManager::Instance();
        if (const LexicombContainer* layer = board.GetCurrentLexicombLayer(); layer != nullptr && AutoPlayer::BoardOpen()) {
            const engine::Rect area = ScreenRect(*board.rectT);
            for (const auto& tile : layer->GetLexicombObjsInGame()) {
                if (!tile || tile->isCompleted) continue;
                ExpectInside(*tile->transform, where);
                const engine::Vector2 centre = ScreenRect(*tile->transform).Center();
                EXPECT_TRUE(area.Contains(centre)) << where << ": a tile outside the board";
            }
        }
        for (const auto& container : found) {
            ASSERT_TRUE(container) << where;
            EXPECT_TRUE(container->ShowFullWord()) << where << ": " << container->GetWordFull() << " lost its letters";
            ++foundChecked;
        }
    }

    static std::vector<engine::Ref<WordHintContainer>> FoundWords() {
        std::vector<engine::Ref<WordHintContainer>> found;
        const WordHintTileManager* hints = WordHintTileManager::Exists() ? WordHintTileManager::Instance() : nullptr;
        if (hints == nullptr || !hints->currentWordHintLayer) return found;
        for (const auto& container : hints->currentWordHintLayer->wordHintContainersInGame) {
            if (container && container->ShowFullWord()) found.push_back(container);
        }
        return found;
    }

    testing_support::TestHost host{Config()};
    std::ostringstream outside;
    int stops = 0;
    int foundChecked = 0;
    int achievementStops = 0;

private:
    bool onSecond_ = false;
};

TEST_P(ScreenResizeScene, EveryOpenScreenFitsTheNewSize) {
    tour_scene::Load();

    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::GiftShowing(); }, 900));
    host.Advance(1.0);
    FlipAndCheck("the day's gift");
    std::string message;
    ASSERT_TRUE(tour_scene::TourThenLevel(host.GetEngine(), [this](const std::string& shot) { FlipAndCheck(shot); }, message)) << message;

    // A level won: its popup.
    AutoPlayer finger(host.GetEngine(), 1.0f / 60.0f);
    finger.onMoment = [this](AutoPlayer::Moment moment) {
        if (moment == AutoPlayer::Moment::Win) FlipAndCheck("win");
    };
    const AutoPlayer::Result played = finger.Play(1);
    ASSERT_TRUE(played.ok) << played.message;

    EXPECT_TRUE(outside.str().empty()) << "outside the safe area after a size change:" << outside.str();
    EXPECT_GE(stops, 15) << "the gift, the menu, the pack list, a level, the popups and the win";
    EXPECT_GT(foundChecked, 0) << "a found word was checked";
    EXPECT_GT(achievementStops, 0) << "the achievements' rows were checked";
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenResizeScene,
                         ::testing::Values(ResizeCase{{nullptr, 540, 960}, {nullptr, 432, 960}},
                                           ResizeCase{{"phone", 1080, 1920}, {nullptr, 432, 960}},
                                           ResizeCase{{"phone-notch", 1080, 2340}, {nullptr, 540, 960}},
                                           ResizeCase{{"tablet", 1536, 2048}, {nullptr, 432, 960}},
                                           ResizeCase{{"phone", 1080, 1920}, {"phone-notch", 1080, 2340}}),
                         [](const ::testing::TestParamInfo<ResizeCase>& c) {
                             std::string name = c.param.first.Name() + "_to_" + c.param.second.Name();
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
