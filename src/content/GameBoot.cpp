/*
 * Prepares what the first scene load relies on, then asks for that load.
 */
#include "content/GameBoot.h"

#include "content/AppInitializerTemplate.h"
#include "content/GameScene.h"
#include "content/SplashScene.h"
#include "engine/loop/Engine.h"
#include "game/services/AppInitializer.h"
#include "game/services/CloudServicesController.h"

void GameBoot::Start(engine::Engine& engine) {
    SplashScene::Register();
    GameScene::Register();
    AppInitializerTemplate::Register();
    engine.AddStartHook(engine::Engine::StartPhase::BeforeFirstSceneLoad, &CloudServicesController::InitializeCloudServices);
    engine.AddStartHook(engine::Engine::StartPhase::AfterFirstSceneLoad, &AppInitializer::InitializeAsync);
    // Comes last: the scene must be registered under this path and the before-load hook added by
    // the time loading starts.
    engine.LoadFirstScene(SplashScene::kPath);
}
