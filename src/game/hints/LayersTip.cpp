/*
 * Shows a one-time card about a board of several layers and takes it down again. ShowIfFirst opens
 * it and registers for presses and the back key; a press, the back key, or Update finding another
 * screen in front all end in Close, which undoes both registrations.
 */
#include "game/hints/LayersTip.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/core/LayerCount.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/SoundManager.h"

void LayersTip::Awake() {
    SetInstance();
    card->SetActive(false);
}

void LayersTip::OnDestroy() {
    // A card still open at this point has both registrations live, and their callbacks hold this
    // object, so they must go before it does.
    engine::Input::RemoveBackKeyTaker(this);
    engine::EventSystem::Pressed().Remove(this, &LayersTip::OnPress);
}

std::string LayersTip::Message(int layers) {
    return "This board has " + std::to_string(layers) + " layers: clear this one to bring the next forward";
}

bool LayersTip::ShowIfFirst(int layers) {
    // A one-layer board returns before the flag is stored, so a player who meets 1 layer and later
    // 3 still gets the card on the board of 3.
    if (layers < 2 || IsOpen() || engine::Prefs::GetInt(kShownKey, 0) == 1) return false;
    engine::Prefs::SetInt(kShownKey, 1);
    messageText->text = Message(layers);
    card->SetActive(true);
    if (openAnimation) openAnimation->Play();
    // The count the card points at pops with it.
    if (LayerCount::Exists() && LayerCount::Instance()->changeAnimation) LayerCount::Instance()->changeAnimation->Play();
    if (SoundManager::Exists()) SoundManager::Instance()->ButtonClickedSound();
    engine::EventSystem::Pressed().Add(this, &LayersTip::OnPress);
    engine::Input::SetBackKeyTaker(this, [this] { Close(); });
    return true;
}

void LayersTip::Close() {
    // Several routes lead here, so a repeated call does nothing.
    if (!IsOpen()) return;
    card->SetActive(false);
    engine::EventSystem::Pressed().Remove(this, &LayersTip::OnPress);
    engine::Input::RemoveBackKeyTaker(this);
}

bool LayersTip::IsOpen() const { return card && card->ActiveSelf(); }

void LayersTip::Update() {
    if (!IsOpen()) return;
    const ScreenObjManager* screens = ScreenObjManager::Instance();
    if (screens == nullptr || screens->CurrentScreenId() != GameScreenObj::kId) Close();
}

void LayersTip::OnPress(engine::GameObject*) { Close(); }
