/*
 * Reads and writes the session counter in the preferences, under one shared key.
 */
#include "game/services/GameConstants.h"

#include "engine/io/Prefs.h"

namespace Utility {

int GameConstants::SessionsCount() { return engine::Prefs::GetInt(SESSIONS_COUNT, 0); }

void GameConstants::SetSessionsCount(int count) { engine::Prefs::SetInt(SESSIONS_COUNT, count); }

}  // namespace Utility
