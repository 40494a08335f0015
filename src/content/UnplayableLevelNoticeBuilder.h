#pragma once

class UnplayableLevelNotice;

namespace engine {
class GameObject;
}

// The game screen's notice for a level that cannot be played: a veil over everything below the
// header and, over the board, a panel with a hex tile holding a question mark, the title, a line
// saying that nothing is lost, and the button back to the menu. Authored hidden.
class UnplayableLevelNoticeBuilder {
public:
    // screen: the game screen; call it after the screen's board and booster bar so that the notice
    // draws over them.
    static UnplayableLevelNotice* Build(engine::GameObject* screen);
};
