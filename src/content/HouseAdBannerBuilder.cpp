/*
 * Builds the banner strip as a band hanging under a screen, with a button filling it and a
 * picture, a line and a tag on that button. The band stays inactive while the HouseAdBanner
 * component receives its references and its table of messages, and is activated last. The picture
 * and the line start empty, since their content depends on the message being shown.
 */
#include "content/HouseAdBannerBuilder.h"

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "game/services/HouseAdBanner.h"
#include "platform/AdNetwork.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kStrip = Color::Hex(0x2b1d52);
const Color kTag = Color::Hex(0xffd166);

}  // namespace

void HouseAdBannerBuilder::Add(GameObject* screen) {
    GameObject* band = GameObject::Create("HouseAdBanner", screen);
    // Below the screen's bottom edge, across its width; the height comes from the safe area.
    band->transform->anchorMin = {0.0f, 0.0f};
    band->transform->anchorMax = {1.0f, 0.0f};
    // With both anchors on the bottom edge, a pivot at the band's top makes it hang downwards:
    // added height extends away from the screen and never over it.
    band->transform->pivot = {0.5f, 1.0f};
    // Zero here means exactly as wide as the anchors' span, and no height yet.
    band->transform->sizeDelta = {0.0f, 0.0f};
    // Woken once its parts are in place.
    band->SetActive(false);
    auto* view = band->AddComponent<HouseAdBanner>();
    view->safeArea = screen->GetComponentInParent<SafeAreaAdjuster>();

    // The zero size is a placeholder: the stretch below sets the real extent.
    engine::Button* strip = MenuLook::AddButton(band, "Strip", MenuLook::Art("level_button"), {0.0f, 0.0f}, kStrip);
    // The whole band takes touches, as a network's banner does.
    strip->transform->Stretch(GameLook::kMargin, GameLook::kMargin, 0.0f, 0.0f);
    engine::Image* picture = GameLook::AddImage(strip->gameObject, "Picture", nullptr);
    picture->transform->anchorMin = {0.0f, 0.0f};
    picture->transform->anchorMax = {0.0f, 1.0f};
    picture->transform->pivot = {0.0f, 0.5f};
    // The picture follows the strip's height less 16, so 8 units stay free above and below. It
    // runs from 20 to 120 across, and the line starts at 130.
    picture->transform->sizeDelta = {100.0f, -16.0f};
    picture->transform->anchoredPosition = {20.0f, 0.0f};
    picture->preserveAspect = true;
    engine::Text* line = GameLook::AddText(strip->gameObject, "Line", "", kTextSize, GameLook::kLight);
    line->transform->Stretch(130.0f, 110.0f, 0.0f, 0.0f);
    engine::Text* tag = GameLook::AddText(strip->gameObject, "Tag", "AD", kTextSize * 0.8f, kTag);
    tag->transform->anchorMin = {1.0f, 0.0f};
    tag->transform->anchorMax = {1.0f, 1.0f};
    tag->transform->pivot = {1.0f, 0.5f};
    // The tag's 100 units at the right end fit inside the 110 the line leaves free there.
    tag->transform->sizeDelta = {100.0f, 0.0f};
    view->picture = picture;
    view->lineText = line;
    // Each entry ties a network message to its words and its picture.
    view->messages = {
        {platform::AdNetwork::kGiftMessage, "Your daily gift is waiting", GameLook::LoadArt("art/ui/ad_gift")},
        {platform::AdNetwork::kChallengeMessage, "Today's challenge is open", GameLook::LoadArt("art/ui/ad_challenge")},
        {platform::AdNetwork::kPacksMessage, "New packs of words to find", GameLook::LoadArt("art/ui/ad_packs")},
    };
    view->strip = strip->gameObject;
    view->button = strip;
    band->SetActive(true);
}
