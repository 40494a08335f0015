/*
 * Describes the start-up object as a prefab and registers it as a loadable resource. The builder
 * puts the AppInitializer on the root first, then hangs the services and the advert, toast, store
 * and rating pieces below it. Register has to run before the resource is loaded.
 */
#include "content/AppInitializerTemplate.h"

#include "content/HouseAdCardBuilder.h"
#include "content/NotificationToastBuilder.h"
#include "content/StoreDialogBuilder.h"
#include "content/RatingSheetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "game/services/AdsShower.h"
#include "game/services/AppInitializer.h"
#include "game/services/ApplicationAnalyticsInitializer.h"
#include "game/services/GameNotificationsManager.h"
#include "game/services/PermissionChecker.h"
#include "game/services/PushNotificationsController.h"
#include "game/services/SecondaryAnalyticsController.h"
#include "game/services/SocialSdkController.h"

using engine::GameObject;

namespace {

template <class T>
void AddService(GameObject& root, const char* name) {
    // The new object is a child of the root, so the service shares the root's lifetime.
    GameObject::Create(name, &root)->AddComponent<T>();
}

}  // namespace

engine::Prefab AppInitializerTemplate::Make() {
    return engine::Prefab(AppInitializer::_appInitializerPath, [](GameObject& root) {
        root.AddComponent<AppInitializer>();
        AddService<PermissionChecker>(root, "PermissionChecker");
        AddService<ApplicationAnalyticsInitializer>(root, "ApplicationAnalyticsInitializer");
        AddService<SecondaryAnalyticsController>(root, "SecondaryAnalyticsController");
        AddService<SocialSdkController>(root, "SocialSdkController");
        AddService<AdsShower>(root, "AdsShower");
        HouseAdCardBuilder::Add(root);
        GameObject* notifications = GameObject::Create("PushNotificationsController", &root);
        auto* controller = notifications->AddComponent<PushNotificationsController>();
        // The controller and its manager sit on one object, and the controller gets its manager
        // here, while the template is being built.
        controller->manager = notifications->AddComponent<Notifications::GameNotificationsManager>();
        NotificationToastBuilder::Add(*notifications);
        StoreDialogBuilder::Add(root);
        RatingSheetBuilder::Add(root);
    });
}

// The prefab's name and the resource key are the same constant, so the two cannot drift apart.
void AppInitializerTemplate::Register() { engine::Resources::RegisterPrefab(AppInitializer::_appInitializerPath, Make()); }
