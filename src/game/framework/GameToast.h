#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/framework/MonoSingleton.h"

// The game's short answer to a tap that cannot do what it asks: one line over every screen and
// popup for a few seconds, saying why. It takes no touches. The panel starts hidden.
class GameToast : public MonoSingleton<GameToast> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> messageText;
    float showSeconds = 2.0f;

    // Shows message on the scene's toast, replacing what it shows; logged as well.
    static void Say(const std::string& message);

    void Show(const std::string& message);
    bool IsShowing() const;
    std::string Message() const;

private:
    engine::Routine HideLater();
    uint64_t hideRoutine_ = 0;
};
