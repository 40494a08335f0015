#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"

// A card over the board on the first level of more than one layer that a player meets: it says
// that clearing the layer brings the next one forward, pointing at the layer count. It shows once
// per player, whatever the tutorial switch says, and is stored as seen when it shows. A press
// anywhere closes it and goes on to what it hit, so a drag on the board starts as ever; the back
// key closes it first, and so does leaving the game screen.
class LayersTip : public SingletonComponent<LayersTip> {
public:
    static constexpr const char* kShownKey = "LayersTipShown";

    // The card, shown while open (scene).
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> messageText;
    // Played when the card opens (its default clip, scene); may be absent.
    engine::Ref<engine::Animation> openAnimation;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the card when the board has layers layers, more than one, and the player has not seen
    // it yet; whether it opened.
    bool ShowIfFirst(int layers);
    void Close();
    bool IsOpen() const;

    // "This board has 2 layers: clear this one to bring the next forward".
    static std::string Message(int layers);

private:
    void OnPress(engine::GameObject* hit);
};
