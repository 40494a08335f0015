/*
 * Builds the row that shows one achievement: a panel with a picture disc on the left, name, text
 * and progress bar in the middle, and gold with a claim button or tick on the right. Make returns
 * a prefab whose function adds an AchievementItem to the root, creates the parts and stores
 * pointers to them in that item. Texts and the icon start empty, and the item also receives the
 * table of pictures by kind. The size constants tie the three columns together, so changing one
 * moves its neighbours.
 */
#include "content/AchievementItemTemplate.h"

#include <string>

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/screens/AchievementItem.h"

using engine::GameObject;

namespace {

constexpr float kRowWidth = 1000.0f;
constexpr float kRowGap = 18.0f;  // below each row's panel
// The root is taller than the visible panel by the gap, so things are centred on kPanel and not on
// kHeight.
constexpr float kPanel = AchievementItemTemplate::kHeight - kRowGap;
constexpr float kEdge = 22.0f;  // from the panel's sides to the disc and to the gold and claim column
constexpr float kColumnGap = 22.0f;  // on each side of the text column
constexpr float kDiscSize = 150.0f;
constexpr engine::Vector2 kClaimSize{200.0f, 130.0f};  // finger-sized
constexpr float kCoinSize = 64.0f;
constexpr float kSideGap = 14.0f;
constexpr engine::Color kTrack = engine::Color::Hex(0x1a1038, 0.45f);
constexpr engine::Color kFill = GameLook::kGold;
constexpr engine::Color kBuyDisc = DialogLook::kOrange;
constexpr engine::Color kUseDisc = DialogLook::kBlue;

// A line of the text column, as wide as the column; what is wider wraps.
engine::Text* AddLeftText(GameObject* column, const std::string& name, float size, engine::Color colour, float top, float height) {
    engine::Text* text = GameLook::AddText(column, name, "", size, colour);
    GameLook::PlaceBand(text->transform, top, height, 0.0f);
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->wrap = true;
    return text;
}

void AddPictures(AchievementItem& item) {
    // Each entry is a kind, its picture and its disc colour. Using and buying a booster share a
    // picture and differ only by disc, blue for use and orange for buy. A new kind needs its own
    // entry here.
    item.kindPictures = {
        {AchievementsType::PLAYED, MenuLook::Art("play"), GameLook::kTileColours[1]},
        {AchievementsType::WIN_GAME, MenuLook::Art("tick"), GameLook::kTileColours[4]},
        {AchievementsType::WIN_DAILY_GAME, MenuLook::Art("trophy"), GameLook::kTileColours[3]},
        {AchievementsType::EARN_COIN, GameLook::Art("coin"), GameLook::kTileColours[4]},
        {AchievementsType::USE_HINT_ONE_LETTER, GameLook::Art("booster_hint"), kUseDisc},
        {AchievementsType::USE_HINT_FULL_LETTER, GameLook::Art("booster_reveal"), kUseDisc},
        {AchievementsType::USE_SHUFFLE, GameLook::Art("booster_shuffle"), kUseDisc},
        {AchievementsType::BUY_HINT_ONE_LETTER, GameLook::Art("booster_hint"), kBuyDisc},
        {AchievementsType::BUY_HINT_FULL_LETTER, GameLook::Art("booster_reveal"), kBuyDisc},
        {AchievementsType::BUY_SHUFFLE, GameLook::Art("booster_shuffle"), kBuyDisc},
    };
}

void AddProgress(GameObject* column, AchievementItem& item) {
    engine::Image* track = GameLook::AddImage(column, "Progress", GameLook::LoadArt("art/ui/bar"), kTrack);
    // The bands are measured from the column's top: the name takes 14 to 72, the info 74 to 158
    // and the bar 166 to 210. kPanel must therefore stay at 210 or more, or the bar leaves the
    // panel.
    GameLook::PlaceBand(track->transform, 166.0f, 44.0f, 0.0f);
    engine::Image* fill = GameLook::AddImage(track->gameObject, "Fill", GameLook::LoadArt("art/ui/bar"), kFill);
    fill->transform->Stretch();
    item.proccessImage = fill;
    // A child of the track and not of the fill, so the count stays centred on the whole bar
    // whatever the fill shows.
    engine::Text* count = GameLook::AddText(track->gameObject, "Count", "", 32.0f, GameLook::kLight);
    count->transform->Stretch(0.0f, 0.0f, 4.0f, 0.0f);
    item.proccessText = count;
}

// The right column, a centred stack at the panel's right end: the step's gold, and under it the
// claim button while the step is ready, or the tick once the ladder is finished.
void AddReward(GameObject* row, AchievementItem& item) {
    GameObject* side = GameObject::Create("Side", row);
    side->transform->SetAnchor({1.0f, 1.0f}, {kClaimSize.x, kPanel});
    // The position is that of the column's centre: 22 + 200 / 2 = 122 left of the row's right
    // edge, which leaves kEdge free beside it.
    side->transform->anchoredPosition = {-(kEdge + kClaimSize.x / 2.0f), -kPanel / 2.0f};
    auto* stack = side->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = kSideGap;
    stack->childAlignment = engine::ChildAlignment::MiddleCenter;

    // The coin and the amount beside it, centred together.
    GameObject* reward = GameObject::Create("Reward", side);
    reward->transform->sizeDelta = {kClaimSize.x, kCoinSize};
    auto* pair = reward->AddComponent<engine::HorizontalLayoutGroup>();
    pair->spacing = 10.0f;
    pair->childAlignment = engine::ChildAlignment::MiddleCenter;
    pair->childControlWidth = true;
    engine::Image* coin = GameLook::AddImage(reward, "Coin", GameLook::Art("coin"));
    coin->transform->sizeDelta = {kCoinSize, kCoinSize};
    engine::Text* gold = GameLook::AddText(reward, "Gold", "", 48.0f, GameLook::kGold);
    // The width is left at 0 for the pair's layout group, which controls its children's widths;
    // wrapping is off so that the amount stays on one line.
    gold->transform->sizeDelta = {0.0f, kCoinSize};
    gold->wrap = false;
    item.goldReward = gold;

    engine::Button* claim = DialogLook::AddButton(side, "Claim", "Claim", DialogLook::kGreen, kClaimSize, {0.0f, 0.0f});
    DialogLook::Label(*claim)->fontSize = 44.0f;
    // The handler is bound to this row's own item. Button and item live under the same root, so
    // they belong to one row and go together.
    claim->onClick.Add(&item, &AchievementItem::OnClickReward);
    item.buttonClaim = claim;

    engine::Image* done = GameLook::AddImage(side, "Finished", GameLook::LoadArt("art/ui/circle"), MenuLook::kRowCompleted);
    done->transform->sizeDelta = {100.0f, 100.0f};
    engine::Image* tick = GameLook::AddImage(done->gameObject, "Tick", MenuLook::Art("tick"));
    tick->transform->sizeDelta = {70.0f, 70.0f};
    // Starts hidden, while the claim button is left active; the item gets both pointers so that it
    // can switch them.
    done->gameObject->SetActive(false);
    item.finishedObj = done->gameObject;
}

}  // namespace

engine::Prefab AchievementItemTemplate::Make() {
    // The function captures nothing, so it builds a row from the constants and the root alone.
    return engine::Prefab("AchievementItem", [](GameObject& root) {
        root.transform->sizeDelta = {kRowWidth, kHeight};
        // Must come before the parts, since the helpers below write their pointers into this item.
        auto* item = root.AddComponent<AchievementItem>();
        engine::Image* panel = GameLook::AddImage(&root, "Panel", MenuLook::Art("pack_row"));
        panel->transform->Stretch(0.0f, 0.0f, kRowGap, 0.0f);

        engine::Image* disc = GameLook::AddImage(&root, "Disc", GameLook::LoadArt("art/ui/circle"));
        disc->transform->SetAnchor({0.0f, 1.0f}, {kDiscSize, kDiscSize});
        disc->transform->anchoredPosition = {kEdge + kDiscSize / 2.0f, -kPanel / 2.0f};
        engine::Image* icon = GameLook::AddImage(disc->gameObject, "Icon", nullptr);
        // 150 * 0.62 = 93 units square, inside the disc's edge; preserveAspect keeps pictures that
        // are not square from being distorted.
        icon->transform->sizeDelta = {kDiscSize * 0.62f, kDiscSize * 0.62f};
        icon->preserveAspect = true;
        item->kindDisc = disc;
        item->kindIcon = icon;
        AddPictures(*item);

        // The text column takes the width between the disc and the gold and claim column.
        GameObject* column = GameObject::Create("Column", &root);
        // The insets are 22 + 150 + 22 = 194 on the left and 22 + 200 + 22 = 244 on the right,
        // which leaves 562 of the row's 1000 for the text.
        column->transform->Stretch(kEdge + kDiscSize + kColumnGap, kEdge + kClaimSize.x + kColumnGap, kRowGap, 0.0f);
        item->nameText = AddLeftText(column, "Name", 44.0f, GameLook::kLight, 14.0f, 58.0f);
        item->inforText = AddLeftText(column, "Info", 32.0f, GameLook::kLightSoft, 74.0f, 84.0f);
        AddProgress(column, *item);
        AddReward(&root, *item);
    });
}
