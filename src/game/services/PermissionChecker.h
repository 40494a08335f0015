#pragma once
#include "game/framework/MonoSingleton.h"

// The app's permission checks; start-up only looks it up.
class PermissionChecker : public MonoSingleton<PermissionChecker> {};
