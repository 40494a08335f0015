/*
 * Puts the pack list screen together from the shared menu pieces and hands the screen component
 * the objects it works with: back button, gear, row template and scroll list.
 */
#include "content/LevelsScreenBuilder.h"

#include "content/MenuLook.h"
#include "content/PackItemTemplate.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/screens/LevelsScreenObj.h"

using engine::GameObject;

LevelsScreenObj* LevelsScreenBuilder::Build(GameObject* canvas, GameManager& session, GameObject* settingsGear) {
    auto* levels = MenuLook::AddScreen<LevelsScreenObj>(canvas, "LevelsScreen", LevelsScreenObj::kId);
    GameObject* screen = levels->gameObject;
    levels->_backButton = MenuLook::AddBackHeader(screen, session, "PACKS")->gameObject;
    levels->_settingsButton = settingsGear;
    const MenuLook::ScrollList list = MenuLook::AddScrollList(screen, "PackList");
    // No rows are made here; the screen gets the template and the container for them.
    levels->packItemTemplate = PackItemTemplate::Make();
    levels->packListContainer = list.content;
    levels->packScrollRect = list.scroll;
    return levels;
}
