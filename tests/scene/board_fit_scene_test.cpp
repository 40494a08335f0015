// The board's fit on every device profile: the live layer's tiles are centred in the tray's inner
// area and as large as the level's largest layer allows, every layer at one scale; the hint rows
// fill their band, up to the largest slot, and never go past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"
#include "support/TestHost.h"

namespace {

const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};
// Stands for the first level of several layers.
constexpr int kSeveralLayers = 0;
// A 1080x1920 phone taken as 420 dpi.
constexpr float kPixelsPerDp = 2.625f;

// A rectangle on the screen, in pixels.
struct ScreenBox {
    engine::Vector2 low{1e9f, 1e9f};
    engine::Vector2 high{-1e9f, -1e9f};

    void Add(const engine::RectTransform& rect) {
        engine::Vector2 corners[4];
        rect.GetWorldCorners(corners);
        for (const engine::Vector2& corner : corners) {
            const engine::Vector3 p = engine::Camera::Main().WorldToScreenPoint({corner.x, corner.y, 0.0f});
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    engine::Vector2 Centre() const { return (low + high) * 0.5f; }
    engine::Vector2 Size() const { return high - low; }
};

using BoardCase = std::tuple<const char*, int>;

class BoardFitScene : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        engine::Clock::Set(kToday);
    }
    void TearDown() override {
        DataModel::UserDataStorage::mapLevels.clear();
        engine::Prefs::DeleteAll();
        engine::Clock::UseSystem();
    }

    // The level of the case on the real game scene, its board open and settled.
    void OpenLevel(testing_support::TestHost& host) {
        const int level = std::get<1>(GetParam());
        if (level == kSeveralLayers) {
            // Play position 1 is the first level of several layers, without the tutorial.
            const int id = board_scene::FirstLevelWithLayers(true);
            ASSERT_NE(id, 0);
            DataModel::UserDataStorage::SetIsTutorialEnabled(false);
            DataModel::UserDataStorage::mapLevels = {{1, id}, {id, 1}};
        } else if (level > 1) {
            board_scene::StoreReturningPlayer(level, kToday);
        }
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        AutoPlayer player(host.GetEngine());
        std::string message;
        ASSERT_TRUE(player.EnterFromMenu(message)) << message;
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::BoardOpen(); }, 900));
        host.Advance(1.0);
    }
};

TEST_P(BoardFitScene, TheLiveLayerIsCentredAndFillsTheTrayAtOneScaleForAllLayers) {
    const auto& [device, level] = GetParam();
    testing_support::TestHost host(testing_support::TestHost::ScreenConfig(device));
    OpenLevel(host);
    if (HasFatalFailure()) return;

    LexicombContainerManager& board = *LexicombContainerManager::Instance();
    const LexicombContainer& live = *board.GetCurrentLexicombLayer();
    ScreenBox area;
    area.Add(*board.rectT);
    ScreenBox tiles;
    for (const auto& tile : live.GetLexicombObjsInGame()) tiles.Add(*tile->transform);
    ScreenBox one;
    one.Add(*live.GetLexicombObjsInGame().front()->transform);

    constexpr float kSlack = 3.0f;
    EXPECT_NEAR(tiles.Centre().x, area.Centre().x, kSlack);
    EXPECT_NEAR(tiles.Centre().y, area.Centre().y, kSlack);
    EXPECT_LE(tiles.Size().x, area.Size().x + kSlack);
    EXPECT_LE(tiles.Size().y, area.Size().y + kSlack);

    // Every layer comes forward at the live layer's scale and fits the area there; a tile is at
    // least 60 dp unless the largest layer already spans the area.
    EXPECT_FLOAT_EQ(live.transform->localScale.x, board.ScaleContainer);
    const float pixelsPerUnit = tiles.Size().x / live.PlayedBounds().width;
    float largestWidth = 0.0f, largestHeight = 0.0f;
    for (const auto& layer : board.GetLexicombContainersInLevel()) {
        SCOPED_TRACE(layer->Layer);
        const engine::Vector2 size = layer->PlayedBounds().Size();
        EXPECT_LE(size.x * pixelsPerUnit, area.Size().x + kSlack);
        EXPECT_LE(size.y * pixelsPerUnit, area.Size().y + kSlack);
        largestWidth = std::max(largestWidth, size.x);
        largestHeight = std::max(largestHeight, size.y);
    }
    if (level == kSeveralLayers) {
        EXPECT_GT(board.GetLexicombContainersInLevel().size(), 1u) << "a level of several layers";
    }
    const bool spans = largestWidth * pixelsPerUnit >= area.Size().x - kSlack || largestHeight * pixelsPerUnit >= area.Size().y - kSlack;
    const float tileDp = one.Size().x / (kPixelsPerDp * static_cast<float>(engine::Screen::width) / 1080.0f);
    RecordProperty("tile_dp", std::to_string(tileDp));
    if (!spans) {
        EXPECT_GE(tileDp, 60.0f) << "the level leaves room for larger tiles";
    }
    EXPECT_TRUE(host.Errors().empty());
}

TEST_P(BoardFitScene, TheHintRowsFillTheirBandUpToTheLargestSlotAndStayInsideIt) {
    testing_support::TestHost host(testing_support::TestHost::ScreenConfig(std::get<0>(GetParam())));
    OpenLevel(host);
    if (HasFatalFailure()) return;

    const WordHintTileManager& hints = *WordHintTileManager::Instance();
    ASSERT_TRUE(hints.currentWordHintLayer);
    ScreenBox band;
    band.Add(*hints.gameObject->Parent()->transform);
    const float pixelsPerBandUnit = band.Size().x / hints.gameObject->Parent()->transform->GetSize().x;
    // A slot's width in the band's units; the live layer's slots and rows on the screen.
    float slot = 0.0f;
    ScreenBox rows;
    for (const auto& row : hints.currentWordHintLayer->rowObjs) {
        ScreenBox slots;
        for (const auto& container : hints.currentWordHintLayer->wordHintContainersInGame) {
            if (container->gameObject->Parent() != row.Get()) continue;
            for (const auto& each : container->wordHintTilesInGame) {
                slots.Add(*each->transform);
                ScreenBox one;
                one.Add(*each->transform);
                slot = one.Size().x / pixelsPerBandUnit;
            }
        }
        rows.Add(*row->transform);
        constexpr float kSlack = 1.0f;
        EXPECT_GE(slots.low.x, band.low.x - kSlack) << "a row's first slot is in the band";
        EXPECT_LE(slots.high.x, band.high.x + kSlack) << "a row's last slot is in the band";
    }
    EXPECT_GE(rows.low.y, band.low.y - 1.0f) << "the rows are in the band";
    EXPECT_LE(rows.high.y, band.high.y + 1.0f) << "the rows are in the band";
    EXPECT_LE(slot, hints.largestSlot + 0.5f) << "no slot is wider than the largest";
    // Every layer's rows, as their layouts stack them at the rows' scale: none wider than the
    // band; filled across by the widest, down by the tallest layer, or to the largest slot.
    const float scale = hints.transform->localScale.x * pixelsPerBandUnit;
    const float rowGap = hints.gameObject->GetComponent<engine::VerticalLayoutGroup>()->spacing;
    float widestRow = 0.0f, tallestLayer = 0.0f;
    for (const auto& layer : hints.wordHintLayers) {
        float height = -rowGap;
        for (const auto& row : layer->rowObjs) {
            const float width = row->GetComponent<engine::HorizontalLayoutGroup>()->GetPreferredSize().x * scale;
            EXPECT_LE(width, band.Size().x + 1.0f) << "a row wider than the band";
            widestRow = std::max(widestRow, width);
            height += (row->transform->GetSize().y + rowGap);
        }
        tallestLayer = std::max(tallestLayer, height * scale);
    }
    EXPECT_LE(tallestLayer, band.Size().y + 1.0f) << "rows taller than the band";
    const bool across = widestRow >= band.Size().x - 1.0f, down = tallestLayer >= band.Size().y - 1.0f;
    EXPECT_TRUE(across || down || slot >= hints.largestSlot - 0.5f)
        << "rows " << widestRow << " x " << tallestLayer << " px in a band " << band.Size().x << " x " << band.Size().y << ", slot " << slot;
    const float slotDp = slot * pixelsPerBandUnit / (kPixelsPerDp * static_cast<float>(engine::Screen::width) / 1080.0f);
    RecordProperty("slot_dp", std::to_string(slotDp));
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(DevicesAndLevels, BoardFitScene,
                         ::testing::Combine(::testing::Values("phone", "phone-notch", "tablet", "540x960", "432x960"),
                                            ::testing::Values(1, 10, 100, kSeveralLayers)),
                         [](const ::testing::TestParamInfo<BoardCase>& c) {
                             std::string name = std::get<0>(c.param);
                             std::erase(name, '-');
                             const int level = std::get<1>(c.param);
                             return name + (level == kSeveralLayers ? std::string("_severallayers") : "_level" + std::to_string(level));
                         });

}  // namespace
