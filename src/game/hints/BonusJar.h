#pragma once
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"

// The bonus jar in the game's header: how full it is ("3/10"), a "+1" flying in for each bonus
// word, and a tap that lists the level's bonus words (the popup "bonuswords"). The session stores
// the words and pays a full jar (GameManager::CollectBonusWord); the jar only shows what is stored.
class BonusJar : public SingletonComponent<BonusJar> {
public:
    static constexpr const char* kListPopupId = "bonuswords";
    // Seconds of the "+1"'s flight.
    static constexpr float kFlyTime = 0.55f;

    // The jar's picture: the "+1" lands on it and a full jar's coins leave from it (scene).
    engine::Ref<engine::RectTransform> jar;
    // The count (scene).
    engine::Ref<engine::Text> countText;
    // The "+1", hidden between flights (scene).
    engine::Ref<engine::RectTransform> plusOne;
    // Played as a word lands (its default clip, scene); may be absent.
    engine::Ref<engine::Animation> landAnimation;

    void Start() override;
    // Shows the stored count.
    void Refresh();
    engine::Vector3 JarPosition() const;
    // A "+1" flies from the world position to the jar; the count shows the stored one as it lands.
    void FlyWordIn(engine::Vector3 from);
    // Opens the list of the level's bonus words.
    void OnTap();

private:
    static engine::Routine Fly(engine::Ref<BonusJar> self, engine::Vector3 from);
};
