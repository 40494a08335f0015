#pragma once

class GameManager;

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The gold counter at the right end of a screen's header: the coin and the balance in its frame.
// The whole counter is the free-gold button.
class GoldCounterBuilder {
public:
    struct Counter {
        engine::RectTransform* container;
        engine::Text* amount;
        // Where flying coins land.
        engine::RectTransform* coin;
        engine::Button* button;
    };

    // The game screen's counter; the session's goldText, goldContainer and goldIconPoint are its
    // parts.
    static Counter Add(engine::GameObject* header, GameManager& session);
    // Another screen's counter, listed in the session's goldCounters.
    static void AddListed(engine::GameObject* header, GameManager& session);
};
