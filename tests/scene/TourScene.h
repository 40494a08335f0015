#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "drive/ScreenTour.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/loop/Engine.h"
#include "game/services/UserDataStorage.h"
#include "scene/HouseAdNetwork.h"
#include "scene/StoreOverlay.h"

namespace tour_scene {

// A test over the real game scene on a fresh store, its services back to the tests' default after.
template <class Param>
class TourSceneTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override {
        engine::Prefs::DeleteAll();
        store_overlay::Reset();
    }
};

// Loads the real game scene as the screen tour needs it: the pack list and the achievements
// switched on, the house adverts and the store's dialog over every screen, as the app has them.
inline void Load() {
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    house_ad_test::UseHouseAdNetwork();
    store_overlay::Prepare();
    house_ad_test::AddHouseAdCards();
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
}

// Walks the tour by touch, calling atShot at each of its pictures, and from the menu it ends on
// goes back to a level; false with message when either fails.
inline bool TourThenLevel(engine::Engine& engine, const std::function<void(const std::string&)>& atShot, std::string& message) {
    ScreenTour tour(engine, 1.0f / 60.0f, [&atShot](const std::string& shot) {
        atShot(shot);
        return true;
    });
    if (!tour.Run(message)) return false;
    AutoPlayer finger(engine, 1.0f / 60.0f);
    return finger.EnterFromMenu(message);
}

}  // namespace tour_scene
