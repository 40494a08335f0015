// The game scene at its busiest frame, a full-board reveal of a 25-letter layer with its trails in
// flight (update, layout and off-screen render at 1080 x 1920), and the CPU cost of a level start
// (SetUpGame until every layer is ready, without the opening animation's waits).
#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/loop/Engine.h"
#include "game/core/DataInGame.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/WordLayers.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/EffectManager.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMaxFrames = 3000;

engine::EngineConfig SceneConfig(bool render) {
    engine::EngineConfig config;
    config.headless = true;
    config.render = render;
    config.width = 1080;
    config.height = 1920;
    config.assetsRoot = LEXICOMB_ASSETS_DIR;
    config.seed = 1;
    return config;
}

// Boots the game scene, quietly, on an in-memory store of a player who has taken today's gift, so
// that no popup covers the board.
void Boot() {
    engine::Log::SetQuiet(true);
    engine::Prefs::DeleteAll();
    DataInGame player;
    player.lastLevel = 1;
    const engine::DateTime today = engine::Clock::Now();
    player.dayGift = today.day;
    player.monthGift = today.month;
    player.yearGift = today.year;
    engine::Prefs::SetString("Data", engine::JsonRecord::ToString(player));
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
}

// The 1-based play position of the first level whose first layer holds 25 letters.
int FullLayerLevel(GameManager& session) {
    for (const auto& level : session.GetAllLevel()) {
        level->SetUp();
        const WordLayers split = WordLayers::Split(level->wordsInLevel);
        if (!split.totalCharInLayer.empty() && split.totalCharInLayer.front() == GameManager::MAX_WORD_ON_ONE_LEXICOMB_CONTAINER) {
            return level->ID;
        }
    }
    return 1;
}

int TrailsInFlight() {
    int flying = 0;
    for (const auto& trail : EffectManager::Instance()->trails) flying += trail && trail->isUpdate ? 1 : 0;
    return flying;
}

// Starts the level and presses the full-board reveal once its board is open.
void StartReveal(engine::Engine& engine, GameManager& session, int level) {
    session.PlayGameSelectedLevel(level);
    engine.StepUntil(AutoPlayer::BoardOpen, kMaxFrames, kFrameTime);
    BoosterManager::Instance()->AddBooster(BoosterType::SHOW_FULL_WORD, 1);
    BoosterManager::Instance()->OnEventBoosterFullWordOnLayer();
}

// Frames of the reveal from its first trail to its last letter; the level restarts untimed
// whenever its layer is done. Argument 1: with the off-screen render; 0: update and layout only.
void BM_BusiestFrame(benchmark::State& state) {
    engine::Engine engine(SceneConfig(state.range(0) != 0));
    Boot();
    GameManager& session = *GameManager::Instance();
    const int level = FullLayerLevel(session);
    engine.StepUntil(AutoPlayer::BoardOpen, kMaxFrames, kFrameTime);
    StartReveal(engine, session, level);
    int mostTrails = 0;
    for (auto _ : state) {
        if (LexicombContainerManager::Instance()->currentLexicombContainerIndex != 0 || !LexicombContainerManager::Instance()->GetCurrentLexicombLayer()) {
            state.PauseTiming();
            StartReveal(engine, session, level);
            state.ResumeTiming();
        }
        engine.Step(kFrameTime);
        mostTrails = std::max(mostTrails, TrailsInFlight());
    }
    state.counters["level"] = level;
    state.counters["trails_at_most"] = mostTrails;
    state.counters["objects"] = static_cast<double>(engine::Object::LiveCount());
    engine::Log::SetQuiet(false);
}
// About one whole reveal of a 25-letter layer.
BENCHMARK(BM_BusiestFrame)->Arg(1)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);

// SetUpGame and the frames until every layer has reported ready, timed by hand; the opening
// animation that follows is stepped through untimed.
void BM_LevelStart(benchmark::State& state) {
    engine::Engine engine(SceneConfig(false));
    Boot();
    GameManager& session = *GameManager::Instance();
    const LexicombContainerManager& board = *LexicombContainerManager::Instance();
    engine.StepUntil(AutoPlayer::BoardOpen, kMaxFrames, kFrameTime);
    const int levels = static_cast<int>(session.GetAllLevel().size());
    int level = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.PlayGameSelectedLevel(level % levels + 1);
        engine.StepUntil([&board] { return board.LoadAllBoardSuccess; }, kMaxFrames, kFrameTime);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        engine.StepUntil(AutoPlayer::BoardOpen, kMaxFrames, kFrameTime);
        level += 37;
    }
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_LevelStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
