/*
 * Gives the drawing hook an empty body, so overriding is optional.
 */
#include "game/framework/MonoHandler.h"

void MonoHandler::GUIEditor() {}
