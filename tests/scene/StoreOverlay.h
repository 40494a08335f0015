#pragma once
#include "content/StoreDialogBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "platform/StoreDialog.h"
#include "support/platform/ServiceReset.h"

namespace store_overlay {

// Before the game scene loads: the store over the shipped catalogue, its dialog over every screen
// as the start-up template puts it, and the shop switched on as the remote values do. The dialog.
inline platform::StoreDialog* Prepare() {
    DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(true);
    platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
    testing_support::ResetAllServices();
    engine::GameObject* overlays = engine::GameObject::Create("Overlays");
    engine::DontDestroyOnLoad(overlays);
    StoreDialogBuilder::Add(*overlays);
    return overlays->GetComponentInChildren<platform::StoreDialog>();
}

// The services back to the tests' default.
inline void Reset() {
    platform::PlatformConfig::Current() = platform::PlatformConfig{};
    testing_support::ResetAllServices();
}

}  // namespace store_overlay
