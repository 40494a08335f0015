#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"

// The game screen's notice for a level that cannot be played (its word list was refused): shown
// by the session in place of a board, with one button back to the menu.
class UnplayableLevelNotice : public SingletonComponent<UnplayableLevelNotice> {
public:
    // The notice itself (scene); inactive unless the level being started cannot be played.
    engine::Ref<engine::GameObject> notice;

    // Shows or hides the scene's notice; nothing when the scene has none.
    static void Display(bool shown);
    // The notice's button.
    void OnEventBack();
};
