/*
 * Builds the word meaning card as a tree of objects: a frame in the safe area, a card hung from
 * the top, and on it the word, a close button and a clipped, scrolling viewport. No text is filled
 * in here beyond the fallback message; the built parts, a template for one sense and the layout
 * numbers are handed to a WordMeaningCard component on the frame. The title constants and the
 * padding fix both the viewport's insets and the height that component is told to reserve, so they
 * have to change together.
 */
#include "content/WordMeaningCardBuilder.h"

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectMask.h"
#include "game/hints/WordMeaningCard.h"

using engine::GameObject;

namespace {

constexpr float kCardWidth = 920.0f;
// Where there is no room below what the card explains, its top edge lies this share of the
// screen's height from the top.
constexpr float kFallbackTopShare = 0.30f;
constexpr float kMaxHeightShare = 0.52f;
// This and the next constant are not used for placing anything here; they are passed on to
// WordMeaningCard at the end of Build.
constexpr float kPlaceGap = 24.0f;
constexpr float kMinRoom = 420.0f;
constexpr float kPadding = 44.0f;
constexpr float kTitleTop = 26.0f;
constexpr float kTitleHeight = 96.0f;
constexpr float kTitleGap = 14.0f;
// Side of the square that takes the tap, much larger than the 64 unit icon drawn in it. The word
// is inset by the same amount on both sides, which leaves it 920 - 2 * 140 = 640 units.
constexpr float kCloseHit = 140.0f;
constexpr float kCloseIcon = 64.0f;
constexpr engine::Vector2 kShadowOffset{0.0f, -12.0f};
constexpr engine::Color kShadow = engine::Color::Hex(0x140b2e, 0.45f);
// A light card, unlike the purple dialogs it may lie over.
constexpr engine::Color kCard = engine::Color::Hex(0xfbf7ff);
constexpr engine::Color kWord = engine::Color::Hex(0x6a4bc4);
constexpr engine::Color kPart = engine::Color::Hex(0xe0703f);
constexpr engine::Color kExample = engine::Color::Hex(0x6e5f96);

constexpr float kPartSize = 32.0f;
constexpr float kDefinitionSize = 42.0f;
constexpr float kExampleSize = 38.0f;
constexpr float kTextGap = 6.0f;
constexpr float kSenseSpacing = 30.0f;

// A text hanging from the top of parent across its width, wrapping.
engine::Text* AddLine(GameObject* parent, const char* name, float size, engine::Color colour, const char* font) {
    engine::Text* text = GameLook::AddText(parent, name, "", size, colour);
    text->font = engine::Resources::FontPath(font);
    text->wrap = true;
    text->lineSpacing = 1.08f;
    text->alignment = engine::TextAnchor::UpperLeft;
    // The band starts one font size high, enough for about one line; wrapped text needs more than
    // that once it is filled in.
    GameLook::PlaceBand(text->transform, 0.0f, size, 0.0f);
    return text;
}

// The recipe for one entry of the senses column. The pointers set on the item belong to the root
// being built, so each built entry refers to its own three texts.
engine::Prefab SenseTemplate() {
    return engine::Prefab("WordSense", [](GameObject& root) {
        // Full width but zero height: the entry's real height depends on text that is not known
        // yet.
        GameLook::PlaceBand(root.transform, 0.0f, 0.0f, 0.0f);
        auto* item = root.AddComponent<WordSenseItem>();
        item->rectT = root.transform;
        item->partText = AddLine(&root, "Part", kPartSize, kPart, "Roboto-Bold");
        item->definitionText = AddLine(&root, "Definition", kDefinitionSize, GameLook::kInk, "Roboto-Regular");
        item->exampleText = AddLine(&root, "Example", kExampleSize, kExample, "Roboto-Italic");
        item->gap = kTextGap;
    });
}

}  // namespace

WordMeaningCard* WordMeaningCardBuilder::Build(GameObject* canvas) {
    GameObject* frame = ScreenFitLook::AddSafeArea(canvas, "WordMeaning", false);
    // The width asked for is the card plus four margins, so the card does not touch the screen's
    // sides.
    ScreenFitLook::FitToWidth(*frame, kCardWidth + 4.0f * GameLook::kMargin);
    auto* meaning = frame->AddComponent<WordMeaningCard>();

    GameObject* card = GameObject::Create("Card", frame);
    // Anchors and pivot all sit at the top centre, so a change of height moves only the bottom
    // edge and the top stays where it was placed.
    card->transform->anchorMin = card->transform->anchorMax = {0.5f, 1.0f};
    card->transform->pivot = {0.5f, 1.0f};
    // The height stays zero in this builder. Shadow, panel and viewport are stretched to the card,
    // so they follow whatever height it is given later.
    card->transform->sizeDelta = {kCardWidth, 0.0f};
    engine::Image* shadow = GameLook::AddImage(card, "Shadow", MenuLook::Art("level_button"), kShadow);
    // Opposite insets at bottom and top keep the shadow the card's size and move it 12 units down.
    // Only the offset's y is read; a change to its x would have no effect.
    shadow->transform->Stretch(0.0f, 0.0f, kShadowOffset.y, -kShadowOffset.y);
    // The panel keeps the touches that land on the card.
    engine::Image* panel = GameLook::AddImage(card, "Panel", MenuLook::Art("level_button"), kCard, true);
    panel->transform->Stretch();

    engine::Text* word = GameLook::AddText(card, "Word", "", 64.0f, kWord);
    // Clear of the cross on either side, so that it stays centred.
    GameLook::PlaceBand(word->transform, kTitleTop, kTitleHeight, kCloseHit);

    engine::Button* close = MenuLook::AddIconButton(card, "Close", GameLook::LoadArt("art/ui/close"), {kCloseHit, kCloseHit},
                                                    {kCloseIcon, kCloseIcon});
    close->transform->SetAnchor({1.0f, 1.0f}, {kCloseHit, kCloseHit});
    // The position is half the hit square in from the corner, so with a centred pivot the square's
    // outer edges meet the card's top and right edges.
    close->transform->anchoredPosition = {-kCloseHit * 0.5f, -kCloseHit * 0.5f};

    // The viewport takes the drags and clips the senses.
    const float top = kTitleTop + kTitleHeight + kTitleGap;
    // No art and zero alpha make the image invisible; it exists to receive input over the whole
    // viewport, including the gaps between texts.
    engine::Image* view = GameLook::AddImage(card, "Senses", nullptr, engine::Color::White().WithAlpha(0.0f), true);
    // The top inset is 26 + 96 + 14 = 136, which starts the senses below the title band.
    view->transform->Stretch(kPadding, kPadding, kPadding, top);
    view->gameObject->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::Create("Content", view->gameObject);
    // Spans the viewport's width and starts with no height, since it holds no senses yet.
    GameLook::PlaceBand(content->transform, 0.0f, 0.0f, 0.0f);
    auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
    scroll->content = content->transform;
    scroll->viewport = view->transform;

    meaning->card = card->transform;
    meaning->wordText = word;
    meaning->closeButton = close;
    meaning->scroll = scroll;
    meaning->content = content->transform;
    meaning->senseTemplate = SenseTemplate();
    meaning->noMeaningText = "No meaning is known for this word yet.";
    // The part of the card's height that senses cannot use: 136 above the viewport plus 44 below
    // it, 180 in all. It must equal the viewport's vertical insets, or the card's height and the
    // visible column would disagree.
    meaning->chromeHeight = top + kPadding;
    meaning->senseSpacing = kSenseSpacing;
    meaning->maxHeightShare = kMaxHeightShare;
    meaning->placeGap = kPlaceGap;
    meaning->minRoom = kMinRoom;
    meaning->fallbackTopShare = kFallbackTopShare;
    return meaning;
}
