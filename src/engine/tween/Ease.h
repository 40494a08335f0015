#pragma once

namespace engine {

// How a tween's progress maps to its value: Out curves start fast and settle, In curves start
// slow, InOut curves do both; OutBack overshoots a little before it settles.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

// The eased value of progress t in [0, 1]; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace engine
