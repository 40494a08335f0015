/*
 * Builds the coin-and-balance counter inside a header and binds a click on it to the session's
 * OnEventEarnFreeGold. Add stores nothing itself: it returns pointers to the parts, and a caller
 * either keeps them or goes through AddListed, which enters them in the session's goldCounters.
 */
#include "content/GoldCounterBuilder.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/screens/SoundButton.h"

using engine::GameObject;

GoldCounterBuilder::Counter GoldCounterBuilder::Add(GameObject* header, GameManager& session) {
    GameObject* gold = GameObject::Create("Gold", header);
    gold->transform->SetAnchor({1.0f, 0.5f}, {250.0f, 84.0f});
    gold->transform->anchoredPosition = {-150.0f, 0.0f};
    // A finger-sized touch area around the balance, as tall as the header allows.
    engine::Image* touch = GameLook::AddImage(gold, "Touch", nullptr, engine::Color::White().WithAlpha(0.0f), true);
    // Larger than the 250 by 84 counter it is centred on: (270 - 250) / 2 = 10 units more on each
    // side and (132 - 84) / 2 = 24 more above and below.
    touch->transform->SetAnchor({0.5f, 0.5f}, {270.0f, 132.0f});
    engine::Image* frame = GameLook::AddImage(gold, "Frame", GameLook::Art("gold_frame"), engine::Color::White(), true);
    frame->transform->Stretch(34.0f, 0.0f, 0.0f, 0.0f);
    engine::Text* amount = GameLook::AddText(frame->gameObject, "Amount", "0", 44.0f, GameLook::kLight);
    amount->transform->Stretch(64.0f, 26.0f, 4.0f, 0.0f);
    amount->alignment = engine::TextAnchor::MiddleRight;
    engine::Image* coin = GameLook::AddImage(gold, "Coin", GameLook::Art("coin"), engine::Color::White(), true);
    coin->transform->SetAnchor({0.0f, 0.5f}, {96.0f, 96.0f});
    coin->transform->anchoredPosition = {44.0f, 2.0f};
    gold->AddComponent<SoundButton>();
    auto* button = gold->AddComponent<engine::Button>();
    button->onClick.Add(&session, &GameManager::OnEventEarnFreeGold);
    return {gold->transform, amount, coin->transform, button};
}

void GoldCounterBuilder::AddListed(GameObject* header, GameManager& session) {
    const Counter counter = Add(header, session);
    // Just the amount and the coin are listed; the container and the button are not passed on.
    session.goldCounters.push_back({counter.amount, counter.coin});
}
