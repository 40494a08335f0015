#pragma once

// The layer animation chain of the layers manager.
enum class GameState : int {
    // Nothing to drive: the board is idle or in play.
    NONE = 0,
    // Start the opening animation of layer LexicombContainerIndex.
    ANIMATION_LAYER_BEGIN_GAME = 1,
    WAIT_RUN_ANIMATION_BEGIN_GAME = 2,
    // Start putting layer LexicombContainerIndex away.
    ANIMATION_HIDE_LAYER = 3,
    WAIT_RUN_ANIMATION_HIDE_LAYER = 4,
    // Start the arrival animation of the new current layer.
    ANIMATION_SHOW_NEXT_LAYER = 5,
    WAIT_RUN_ANIMATION_NEXT_LAYER = 6,
    // Layout-authoring mode: run the layout generators.
    MAKE_LEVEL_POSITION = 7,
};
