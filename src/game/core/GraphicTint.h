#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"

// Colour changes of a graphic through its one colour tween (UIAnimation), so that a change always
// overrides an earlier one still under way.
class GraphicTint {
public:
    // Eases graphic's colour to colour between delay and duration seconds from now; at once when
    // duration is 0. A null graphic is ignored.
    static void To(engine::Graphic* graphic, engine::Color colour, float duration, float delay = 0.0f);
};
