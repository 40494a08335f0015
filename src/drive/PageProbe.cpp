/*
 * Reports the state of the game to the page as JSON text, built afresh on each call from
 * AutoPlayer's checks and its path search, without stepping the engine or touching the board.
 */
#include "drive/PageProbe.h"

#include <nlohmann/json.hpp>

#include "drive/AutoPlayer.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/LexicombObj.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The probe's text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lexicomb_probe() {
    static std::string text;
    text = PageProbe::Json();
    return text.c_str();
}
#endif

std::string PageProbe::Json() {
    nlohmann::ordered_json probe{{"board", AutoPlayer::BoardOpen()}, {"win", AutoPlayer::WinShowing()}, {"lastLevel", 0},
                                 {"path", nlohmann::ordered_json::array()}};
    if (const GameManager* session = GameManager::Instance(); session != nullptr && session->GetDataInGame()) {
        probe["lastLevel"] = session->GetDataInGame()->lastLevel;
    }
    const LexicombContainer* layer = LexicombContainerManager::CurrentLayer();
    // With the board closed the path stays an empty array, while the other fields are still
    // reported.
    if (!AutoPlayer::BoardOpen() || layer == nullptr) return probe.dump();
    if (const auto path = AutoPlayer::FindPath(*layer, AutoPlayer::NextWord(*layer))) {
        for (const LexicombObj* tile : *path) {
            const engine::Vector2 screen = engine::Camera::Main().WorldToScreenPoint(tile->transform->GetPosition()).XY();
            // Screen y counts up from the bottom and canvas y down from the top: with a height of
            // 800, a tile at y 200 is reported at 600.
            probe["path"].push_back({screen.x, static_cast<float>(engine::Screen::height) - screen.y});
        }
    }
    return probe.dump();
}
