/*
 * Builds the full-screen advert card on a canvas of its own and wires it to the HouseAdCard
 * component. The canvas is switched off while the parts are made and stored in the component, then
 * switched on with its panel still hidden. Everything visible hangs under that panel: the dim
 * first, then a frame holding the card with its buttons, texts and countdown. The wording and art
 * of the possible cards are passed as data, so one set of objects serves them all.
 */
#include "content/HouseAdCardBuilder.h"

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/AdNetwork.h"
#include "platform/overlays/HouseAdCard.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kDim = Color::Hex(0x140b2e, 0.8f);
const Color kCard = Color::Hex(0x6a4bc4);
const Color kTag = Color::Hex(0x2b1d52, 0.7f);
const Color kCollect = Color::Hex(0x1fcf98);
constexpr float kPictureSize = 460.0f;
constexpr float kCloseHit = 150.0f;
constexpr float kCloseIcon = 64.0f;
constexpr float kBadgeSize = 150.0f;
constexpr float kHintSize = 44.0f;
constexpr float kHintHeight = 90.0f;

// The name goes without its folder: "circle" loads "art/ui/circle".
std::shared_ptr<engine::Sprite> UiArt(const char* name) { return engine::Resources::LoadSprite(std::string("art/ui/") + name); }

// A line of text across the card, top units below its top edge.
engine::Text* AddLine(GameObject* card, const char* name, float top, float height, float size, Color colour) {
    engine::Text* text = GameLook::AddText(card, name, "", size, colour);
    GameLook::PlaceBand(text->transform, top, height, 2.0f * GameLook::kMargin);
    return text;
}

}  // namespace

void HouseAdCardBuilder::Add(GameObject& parent) {
    GameObject* canvas = GameObject::Create("HouseAdCard", &parent);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // Woken once its parts are in place.
    canvas->SetActive(false);
    // The component sits on the canvas and not on the panel, so hiding the panel leaves the
    // component's own object active.
    auto* view = canvas->AddComponent<platform::HouseAdCard>();

    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->transform->Stretch();
    // The dim, the card and the hint are all under this group, so one setting on it affects them
    // together.
    view->group = panel->AddComponent<engine::CanvasGroup>();
    // Added before the frame so that it lies behind the card. It fills the whole panel, not just
    // the safe area.
    GameLook::AddImage(panel, "Dim", nullptr, kDim, true)->transform->Stretch();
    GameObject* frame = ScreenFitLook::AddSafeArea(panel, "Frame", false);
    // The fitted width is the card's 900 plus four margins, so the card keeps two margins of space
    // on either side.
    ScreenFitLook::FitToWidth(*frame, kCardWidth + 4.0f * GameLook::kMargin);
    engine::Image* card = GameLook::AddImage(frame, "Card", MenuLook::Art("level_button"), kCard);
    card->transform->SetAnchor({0.5f, 0.5f}, {kCardWidth, kCardHeight});
    // The card must take touches itself, or the body button added to it would get none and taps
    // would fall through to the dim.
    card->raycastTarget = true;
    view->bodyButton = card->gameObject->AddComponent<engine::Button>();

    engine::Image* tag = GameLook::AddImage(card->gameObject, "Tag", MenuLook::Art("level_button"), kTag);
    tag->transform->SetAnchor({0.0f, 1.0f}, {110.0f, 60.0f});
    tag->transform->anchoredPosition = {100.0f, -70.0f};
    GameLook::AddText(tag->gameObject, "Label", "AD", 34.0f, GameLook::kLightSoft)->transform->Stretch();

    engine::Button* close = MenuLook::AddIconButton(card->gameObject, "Close", UiArt("ad_close"), {kCloseHit, kCloseHit}, {kCloseIcon, kCloseIcon});
    close->transform->SetAnchor({1.0f, 1.0f}, {kCloseHit, kCloseHit});
    // Half the hit size in from both edges puts the 150-unit square exactly into the card's
    // corner. The 64-unit icon in its middle then sits 43 units from each edge.
    close->transform->anchoredPosition = {-kCloseHit / 2.0f, -kCloseHit / 2.0f};
    view->closeButton = close;

    engine::Image* picture = GameLook::AddImage(card->gameObject, "Picture", nullptr);
    // The centre lies 150 + 230 = 380 below the card's top, so the picture covers 150 to 610. The
    // title follows at 660 to 770 and the line at 780 to 860.
    GameLook::PlaceFromTop(picture->transform, 0.0f, 150.0f + kPictureSize / 2.0f, {kPictureSize, kPictureSize});
    picture->preserveAspect = true;
    view->picture = picture;
    view->titleText = AddLine(card->gameObject, "Title", 660.0f, 110.0f, 70.0f, GameLook::kGold);
    view->lineText = AddLine(card->gameObject, "Line", 780.0f, 80.0f, 40.0f, GameLook::kLight);

    engine::Image* badge = GameLook::AddImage(card->gameObject, "Countdown", UiArt("circle"), GameLook::kGold);
    badge->transform->SetAnchor({0.5f, 0.0f}, {kBadgeSize, kBadgeSize});
    // The badge's lower edge is 80 above the card's bottom, the same band the collect button takes
    // below. The two overlap, so they are meant to be seen in turn.
    badge->transform->anchoredPosition = {0.0f, 80.0f + kBadgeSize / 2.0f};
    view->countdown = badge->gameObject;
    view->countdownText = GameLook::AddText(badge->gameObject, "Seconds", "", 80.0f, GameLook::kInk);
    view->countdownText->transform->Stretch();

    engine::Button* collect = MenuLook::AddButton(card->gameObject, "Collect", MenuLook::Art("level_button"), {520.0f, 150.0f}, kCollect);
    collect->transform->SetAnchor({0.5f, 0.0f}, {520.0f, 150.0f});
    // Spans 80 to 230 above the card's bottom. On a card 1120 high that is 890 to 1040 from the
    // top, 30 below the line of text.
    collect->transform->anchoredPosition = {0.0f, 80.0f + 75.0f};
    GameLook::AddText(collect->gameObject, "Label", "Collect", 60.0f, GameLook::kLight)->transform->Stretch(0.0f, 0.0f, 6.0f, 0.0f);
    view->collectButton = collect;

    // Under the card, on the dim.
    engine::Text* hint = GameLook::AddText(card->gameObject, "Hint", "", kHintSize, GameLook::kLight);
    hint->transform->SetAnchor({0.5f, 0.0f}, {kCardWidth, kHintHeight});
    // A child of the card placed outside it: centred 90 below the bottom edge and 90 high, it
    // covers 45 to 135 below the card.
    hint->transform->anchoredPosition = {0.0f, -kHintHeight};
    hint->gameObject->SetActive(false);
    view->hintText = hint;
    // The hint label starts empty and hidden; these are the texts the component can put in it.
    view->closeHint = "Tap the cross to go back to the game";
    view->waitHint = "Your reward comes when the countdown ends";
    view->collectHint = "Tap Collect to get your reward";

    // Each card is a title, a line, a picture and the network message it stands for.
    view->cards = {
        {"Try today's challenge", "A new puzzle every day, with its own prize", UiArt("ad_challenge"), platform::AdNetwork::kChallengeMessage},
        {"Your daily gift is waiting", "Come back each day for free coins", UiArt("ad_gift"), platform::AdNetwork::kGiftMessage},
        {"New packs every week", "Fresh words to find, pack after pack", UiArt("ad_packs"), platform::AdNetwork::kPacksMessage},
    };
    view->countdownSeconds = kCountdownSeconds;
    view->panel = panel;
    // The panel goes off before the canvas comes on, so activating the canvas wakes the component
    // with every reference set and shows no card.
    panel->SetActive(false);
    canvas->SetActive(true);
}
