// The least an SDL program does to show something. Without arguments: a hidden window of the game's
// size, a renderer, one cleared frame presented, then exit (the start-up floor). With WxH SECONDS:
// a shown window of that size made as the game makes its own (resizable, high-DPI, an accelerated
// renderer with vsync, else the software one), one cleared frame presented, then open for SECONDS
// or until closed (the memory floor of the game's window).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int width = 1080;
    int height = 1920;
    Uint32 windowFlags = SDL_WINDOW_HIDDEN;
    Uint32 rendererFlags = 0;
    Uint32 openMs = 0;  // after the frame
    if (argc == 3) {
        if (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return 2;
        windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
        openMs = static_cast<Uint32>(std::atoi(argv[2])) * 1000;
    } else if (argc != 1) {
        std::fputs("usage: bare_sdl_frame [WxH SECONDS]\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, rendererFlags) : nullptr;
    if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 30, 80, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint32 until = SDL_GetTicks() + openMs;
    SDL_Event event;
    for (auto left = static_cast<Sint32>(openMs); left > 0; left = static_cast<Sint32>(until - SDL_GetTicks())) {
        if (SDL_WaitEventTimeout(&event, left) != 0 && event.type == SDL_QUIT) break;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
