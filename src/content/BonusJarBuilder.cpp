/*
 * Assembles the bonus jar as a small tree: a transparent touch holder in the header with the
 * picture and the count as its children, and the "+1" apart from them under the screen. The
 * BonusJar component sits on the holder and is handed those parts last, once they exist. The
 * count's text starts empty.
 */
#include "content/BonusJarBuilder.h"

#include <vector>

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hints/BonusJar.h"
#include "game/screens/SoundButton.h"

using engine::GameObject;

namespace {

// The jar stands left of the gold counter (GoldCounterBuilder), its centre this far from the
// band's right edge.
constexpr float kJarCentre = 380.0f;
constexpr engine::Vector2 kJarSize{150.0f, 132.0f};
constexpr engine::Vector2 kPictureSize{72.0f, 84.0f};

// The jar bounces as a word lands in it.
engine::AnimationClip LandClip() {
    // Swells to 1.22 in a tenth of a second and settles over the next 0.2; it ends at 1, so the
    // picture is back at its own size after each landing.
    engine::AnimationClip clip("bonus_jar_land");
    const std::vector<engine::Keyframe> scale{{0.0f, 1.0f, true}, {0.1f, 1.22f, true}, {0.3f, 1.0f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, scale);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, scale);
    return clip;
}

}  // namespace

void BonusJarBuilder::Add(GameObject* screen, GameObject* header) {
    // A touch area as tall as the band.
    engine::Image* holder = GameLook::AddImage(header, "BonusJar", nullptr, engine::Color::White().WithAlpha(0.0f), true);
    holder->transform->SetAnchor({1.0f, 0.5f}, kJarSize);
    holder->transform->anchoredPosition = {-kJarCentre, 0.0f};
    auto* jar = holder->gameObject->AddComponent<BonusJar>();
    holder->gameObject->AddComponent<SoundButton>();
    holder->gameObject->AddComponent<engine::Button>()->onClick.Add(jar, &BonusJar::OnTap);

    engine::Image* picture = GameLook::AddImage(holder->gameObject, "Jar", GameLook::Art("bonus_jar"));
    picture->transform->SetAnchor({0.5f, 1.0f}, kPictureSize);
    // The gap of 8 plus half of 84 puts the centre 50 below the holder's top, so the picture ends
    // at 92, about where the count's box begins (132 - 22 - 20 = 90).
    picture->transform->anchoredPosition = {0.0f, -8.0f - kPictureSize.y / 2.0f};
    engine::Text* count = GameLook::AddText(holder->gameObject, "Count", "", 34.0f, GameLook::kLight);
    count->transform->SetAnchor({0.5f, 0.0f}, {kJarSize.x, 40.0f});
    count->transform->anchoredPosition = {0.0f, 22.0f};

    engine::Text* plusOne = GameLook::AddText(screen, "PlusOne", "+1", 64.0f, GameLook::kGold);
    plusOne->transform->sizeDelta = {140.0f, 90.0f};
    plusOne->gameObject->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;

    jar->jar = picture->transform;
    jar->countText = count;
    jar->plusOne = plusOne->transform;
    // On the picture alone, so the bounce scales neither the count nor the touch area.
    jar->landAnimation = GameLook::AddAnimation(picture->gameObject, LandClip());
}
