/*
 * Covers the moment between a won level and the next one. OnShowing advances the stored progress,
 * saves the level, fills the texts, fires the particle bursts and sets a timer, whose callback
 * StartNextLevel hides the popup and asks the session for a level. The session's currentLevelData
 * links the two ends: both read it, so it must still be the level just won when the timer fires.
 * Build makes the object tree and hands its parts to the component.
 */
#include "content/InterimWinFlow.h"

#include <string>

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/framework/Timer.h"
#include "game/hints/UIParticleSystem.h"
#include "game/screens/SoundManager.h"

namespace {

constexpr float kAnimDuration = 0.25f;
const engine::Color kDim = engine::Color::Hex(0x140b2e, 0.55f);
// Also how many entries Build reads from GameLook::kTileColours, so that table must hold at least
// this many.
constexpr int kConfettiColours = 5;

// A burst-only particle system: emits nothing by itself.
engine::ParticleSystem* AddBurst(engine::GameObject* parent, const std::string& name, const std::string& sprite) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform->sizeDelta = {0.0f, 0.0f};
    auto* burst = go->AddComponent<engine::ParticleSystem>();
    burst->raycastTarget = false;
    // With no start on waking, no loop and a rate of zero, the particles come from the Emit call
    // in OnShowing.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->rateOverTime = 0.0f;
    go->AddComponent<UIParticleSystem>()->particleSprite = GameLook::Art(sprite);
    return burst;
}

// Confetti of one colour thrown up from below the panel, tumbling back down.
void AddConfetti(engine::GameObject* parent, engine::Color colour) {
    engine::ParticleSystem* confetti = AddBurst(parent, "Confetti", "confetti");
    confetti->maxParticles = 32;
    confetti->startLifetime = {1.2f, 1.8f};
    confetti->startSpeed = {800.0f, 1700.0f};
    confetti->startSize = {26.0f, 40.0f};
    confetti->startRotation = {0.0f, 360.0f};
    confetti->angularVelocity = 300.0f;
    confetti->shapeArc = 110.0f;
    // Set against the speeds and lifetimes above: even the fastest piece, 1700 straight up, peaks
    // after 1700 / 1600, about 1.06 seconds, within the shortest life of 1.2, so the pieces are
    // seen falling again.
    confetti->gravity = 1600.0f;
    confetti->startColor = colour;
    confetti->colorOverLifetimeEnd = engine::Color::White().WithAlpha(0.0f);
}

// White sunbursts flashing around the panel.
void AddSparkles(engine::GameObject* parent) {
    engine::ParticleSystem* sparkles = AddBurst(parent, "Sparkles", "win_burst");
    sparkles->maxParticles = 14;
    sparkles->startLifetime = {0.6f, 1.0f};
    sparkles->startSpeed = {150.0f, 520.0f};
    sparkles->startSize = {50.0f, 110.0f};
    sparkles->startRotation = {0.0f, 90.0f};
    sparkles->sizeOverLifetimeEnd = 0.2f;
    sparkles->shapeRadius = 200.0f;
    sparkles->startColor = engine::Color::Hex(0xfff6c9);
    sparkles->colorOverLifetimeEnd = engine::Color::White().WithAlpha(0.0f);
}

}  // namespace

void InterimWinFlow::OnShowing(const Values* /*inData*/) {
    GameManager* session = GameManager::Instance();
    const int won = session->GetLevelIdFromConfigByIndex(session->currentLevelData->ID);
    // Has to come before the save below: AdvanceProgress asks whether the level was already
    // completed, and once this win is stored the answer would no longer tell a first win from a
    // replay.
    AdvanceProgress();
    session->currentLevelData->Save();

    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundPlayOneShot("complete_level");
    if (titleText) titleText->text = "Well done!";
    if (detailText) detailText->text = "Level " + std::to_string(won) + " solved";
    if (effWin) {
        effWin->SetActive(true);
        for (engine::ParticleSystem* burst : effWin->GetComponentsInChildren<engine::ParticleSystem>()) {
            // Drops whatever is left of an earlier showing, so that the new burst has the system's
            // full allowance of particles: 32 for each confetti colour and 14 for the sparkles, 5
            // * 32 + 14 = 174 in all.
            burst->Clear();
            burst->Emit(static_cast<int>(burst->maxParticles));
        }
    }
    Timer::Schedule(this, kCelebrationTime, [this] { StartNextLevel(); });
}

void InterimWinFlow::AdvanceProgress() {
    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    const LevelData& level = *session->currentLevelData;
    if (level.IsLevelCompleted()) {
        // A replay moves the furthest level only when it is that level itself. With lastLevel at
        // 7, a completed level with ID 3 leaves it at 7, and one with ID 7 makes it 8. The reward
        // progress does not move in either case.
        if (level.ID == record.lastLevel) ++record.lastLevel;
        return;
    }
    ++record.lastLevel;
    // Reached on a first win only, so replaying a level cannot add to the reward progress.
    ++record.ProgressEarnReward;
    session->SaveData();
}

void InterimWinFlow::StartNextLevel() {
    Hide(false);
    GameManager* session = GameManager::Instance();
    const int levels = static_cast<int>(session->GetAllLevel().size());
    // AdvanceProgress has already run, so lastLevel names the level to play next, counted from 1.
    // With 50 levels, 50 can still be opened, while 51 means the catalogue is done.
    if (session->GetDataInGame()->lastLevel <= levels) {
        session->PlayGameLastLevel();
        return;
    }
    // Past the end of the catalogue the furthest level never moves again: go on from the level
    // just played instead of replaying the first one for ever.
    const int played = session->GetLevelIdFromConfigByIndex(session->currentLevelData->ID);
    // The remainder wraps the number and the added one moves on to the next level, keeping the
    // result between 1 and levels: with 50 levels, 12 leads to 13 and 50 leads back to 1.
    session->PlayGameSelectedLevel(played % levels + 1);
}

InterimWinFlow* InterimWinFlow::Build(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("InterimWinFlow", parent);
    root->transform->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    // The dim veil also keeps touches off the board while the popup is up.
    engine::Image* veil = GameLook::AddImage(root, "Veil", nullptr, kDim, true);
    veil->transform->Stretch();

    // The confetti flies behind the panel.
    engine::GameObject* effect = engine::GameObject::Create("WinEffect", root);
    effect->transform->sizeDelta = {0.0f, 0.0f};
    effect->transform->anchoredPosition = {0.0f, -60.0f};
    // Each system has a single startColor, so mixed confetti takes one system per colour.
    for (int i = 0; i < kConfettiColours; ++i) AddConfetti(effect, GameLook::kTileColours[i]);
    AddSparkles(effect);

    engine::Image* panel = GameLook::AddImage(root, "Panel", GameLook::Art("header_bar"));
    panel->transform->SetAnchor({0.5f, 0.5f}, {780.0f, 400.0f});
    panel->transform->anchoredPosition = {0.0f, 120.0f};
    engine::Text* title = GameLook::AddText(panel->gameObject, "Title", "", 96.0f, GameLook::kGold);
    title->transform->Stretch(0.0f, 0.0f, 150.0f, 40.0f);
    engine::Text* detail = GameLook::AddText(panel->gameObject, "Detail", "", 46.0f, GameLook::kLight);
    detail->transform->Stretch(0.0f, 0.0f, 60.0f, 240.0f);

    auto* flow = root->AddComponent<InterimWinFlow>();
    flow->animType = AnimType::Zoom;
    flow->animDuration = kAnimDuration;
    // Each key is a time, a value and the slopes in and out. The zoom leaves 0 steeply, overshoots
    // to 1.08 at 0.7 of the way and settles at 1; over a quarter of a second the peak comes at
    // about 0.175 seconds.
    flow->animCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.2f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The panel alone is the animated container, so the veil keeps covering the whole screen
    // during the zoom.
    flow->animContainer = panel->transform;
    flow->effWin = effect;
    flow->titleText = title;
    flow->detailText = detail;
    root->SetActive(false);
    return flow;
}
