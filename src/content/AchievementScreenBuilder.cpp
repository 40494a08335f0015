/*
 * Puts together the achievements screen and fills in the fields its screen object works with: the
 * two buttons, the list and the catalogue of groups.
 */
#include "content/AchievementScreenBuilder.h"

#include "content/AchievementCatalogue.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "game/screens/AchievementScreenObj.h"

using engine::GameObject;

AchievementScreenObj* AchievementScreenBuilder::Build(GameObject* canvas, GameManager& session, GameObject* settingsGear) {
    auto* achievements = MenuLook::AddScreen<AchievementScreenObj>(canvas, "AchievementScreen", AchievementScreenObj::kId);
    GameObject* screen = achievements->gameObject;
    achievements->_backButton = MenuLook::AddBackHeader(screen, session, "ACHIEVEMENTS")->gameObject;
    achievements->_settingsButton = settingsGear;
    const MenuLook::ScrollList list = MenuLook::AddScrollList(screen, "AchievementList");
    // The container and the scroll rect must come from the same list, since rows placed in one are
    // scrolled by the other.
    achievements->achievementListContainer = list.content;
    achievements->achievementScrollRect = list.scroll;
    achievements->achievementGroups = AchievementCatalogue::Make();
    return achievements;
}
