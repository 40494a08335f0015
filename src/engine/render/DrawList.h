#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

// One recorded draw call, in output pixels.
struct DrawCommand {
    enum class Kind : uint8_t { Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    uint64_t textureSerial = 0;  // tells textures apart when SDL reuses an address
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    bool clipped = false;
    SDL_Rect clip{};
    uint32_t firstVertex = 0;  // geometry: its triangles' vertices in the list's pool
    uint32_t vertexCount = 0;
    // The pixels it may touch, within the clip and the target.
    SDL_Rect bounds{};
    // Redrawn only whole: a stretched or turned copy and geometry are resampled differently when a
    // clip cuts them, so a redrawn rectangle must hold them entirely to stay exact.
    bool wholeOnly = false;
    uint64_t content = 0;  // hash of everything above but bounds
    uint64_t key = 0;      // content and what lies under it; set by DirtyRects
};

// A frame's draw calls in order. Compared with the previous frame's list it tells which pixels
// changed: each call is identified by its content and the ordered content of the earlier calls it
// overlaps, so a call added, removed, changed or moved above or below a neighbour marks its
// bounds, and a call that only moved in the list beside calls it does not touch marks nothing.
class DrawList {
public:
    void Clear();
    // Adds a call whose kind, texture, rectangles, colour and clip are set; computes its bounds
    // and content. vertices are geometry's triangles. False when it touches no pixel of a
    // width x height target (it is not kept).
    bool Add(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, int width, int height);

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const SDL_Vertex* Vertices(const DrawCommand& command) const { return vertices_.data() + command.firstVertex; }
    // The same calls in the same order: the frame looks exactly like the previous one.
    bool SameAs(const DrawList& other) const;
    // The rectangles to redraw so that a width x height target drawn from previous shows this
    // list: disjoint, merged to a few, and one rectangle over everything when most changed.
    std::vector<SDL_Rect> DirtyRects(DrawList& previous, int width, int height);

private:
    void ComputeKeys();

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    bool keyed_ = false;
};

}  // namespace engine
