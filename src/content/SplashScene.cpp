/*
 * Registers a builder under the scene's path. When it runs, it creates the canvas with the
 * background first and the title over it, then puts the Splash component on a separate object that
 * is not under the canvas.
 */
#include "content/SplashScene.h"

#include "content/GameLook.h"
#include "content/MenuScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/services/Splash.h"

using engine::GameObject;

void SplashScene::Register() { engine::SceneManager::Register(kPath, &SplashScene::Build); }

void SplashScene::Build(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameLook::AddImage(canvas, "Background", GameLook::Art("board_bg"))->transform->Stretch();
    GameObject* logo = GameObject::Create("Logo", canvas);
    logo->transform->Stretch();
    MenuScreenBuilder::AddTitle(logo);
    GameObject::Create("Splash")->AddComponent<Splash>();
}
