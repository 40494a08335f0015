#pragma once
#include "content/StoreDialogBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/StoreDialog.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"

namespace store_overlay {

// Before the game scene loads: the store over the shipped catalogue, its dialog over every screen
// as the start-up template puts it, and the shop switched on as the remote values do. The dialog.
inline StoreDialog* Prepare() {
    DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(true);
    platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
    platform::ResetAllForTests();
    engine::GameObject* overlays = engine::GameObject::Create("Overlays");
    engine::DontDestroyOnLoad(overlays);
    StoreDialogBuilder::Add(*overlays);
    return overlays->GetComponentInChildren<StoreDialog>();
}

// The services back to the tests' default.
inline void Reset() {
    platform::PlatformConfig::Current() = platform::PlatformConfig{};
    platform::ResetAllForTests();
}

}  // namespace store_overlay
