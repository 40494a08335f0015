/*
 * Adds the game screen's header controls, handing the home and packs buttons and their column to
 * the screen and the gear to the caller.
 */
#include "content/GameScreenHeaderBuilder.h"

#include "content/BonusJarBuilder.h"
#include "content/SettingsPanelBuilder.h"
#include "engine/core/GameObject.h"
#include "game/screens/GameScreenObj.h"

engine::Button* GameScreenHeaderBuilder::Build(GameScreenObj& screen, engine::RectTransform* header, SettingPopup& settings,
                                               GameManager& session) {
    BonusJarBuilder::Add(screen.gameObject, header->gameObject);
    const SettingsPanelBuilder::Panel panel = SettingsPanelBuilder::AddPanel(screen.gameObject, header, settings, session, true);
    screen._chaptersButton = panel.chapters;
    screen._homeButton = panel.home;
    screen._settingsButtonContainer = panel.column;
    // GameScreen::Build passes the gear to the booster manager, which locks it with its own
    // buttons.
    return panel.gear;
}
