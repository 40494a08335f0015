#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/WindowFit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

struct RendererConfig {
    int width = 1080;
    int height = 1920;
    bool windowed = false;  // false: an off-screen image, no video device needed
    // A window's image keeps width x height and the window shows it scaled to fit (a device's
    // screen); otherwise the image is the window's own pixels and follows its size.
    bool fixedSize = false;
    std::string title = "Lexicomb";
};

// A texture owned by the renderer's caches, with its size in pixels.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t serial = 0;  // unique per texture made, for telling frames apart
    explicit operator bool() const { return texture != nullptr; }
};

// How a text is cached: a changing one (a counter, a timer) in a small cache of its own, so that
// its passing values never evict the stable texts and sprites.
enum class TextUse { Stable, Changing };

// A vertex in output pixels (origin top-left, y down).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// One render target, a window or an off-screen image, with the texture and text caches.
// All positions are the image's pixels, origin top-left, y down.
//
// Draw calls between BeginFrame and EndFrame are recorded, not drawn at once. EndFrame compares
// them with the previous frame's and redraws only the rectangles that changed; a frame that
// changed nothing draws and presents nothing. The image always shows the whole frame: a window
// draws into a kept canvas texture that each presented frame copies to the screen, scaled to fit
// where the image is not the window's size.
class Renderer {
public:
    explicit Renderer(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the running engine, or null.
    static Renderer* Current();

    bool Ok() const;
    // The image's size in pixels.
    int Width() const;
    int Height() const;
    // How the window shows the image; 1:1 off-screen.
    WindowFit Fit() const;
    // The display's frame time in seconds (1/60 off-screen or when the display does not say).
    double FramePeriod() const;
    // Re-reads the window size (windowed; the image follows it unless its size is fixed) or
    // reallocates the image (off-screen).
    void Resize(int width, int height);

    // Opens a frame cleared to clear (ending an open one without presenting it).
    void BeginFrame(Color clear);
    // Brings the image up to date and presents it in a window when anything changed; false when
    // the frame looked exactly like the previous one and nothing was drawn.
    bool EndFrame();
    // The next frame is redrawn whole (the window was uncovered, a test wants every pixel drawn).
    void Invalidate();
    // Draws the last ended frame's calls again over the whole image (a test compares the result
    // with what the frame's changes drew).
    void RedrawWhole();
    // The rectangles, in pixels, that the last ended frame redrew; empty when it drew nothing.
    std::vector<Rect> RedrawnRects() const;

    // The sprite rasterised for drawing at this many pixels, cached. An SVG whose size keeps
    // changing is drawn meanwhile from a raster of a nearby size (see SpriteRasters); a PNG has
    // its own size.
    TextureRef SpriteTexture(const Sprite& sprite, int pixelWidth, int pixelHeight);
    // Whether this frame drew a sprite from a stand-in raster: a later frame draws it exact.
    bool SpritesSettling() const;
    // One line of text in color (its alpha is left to the draw call), cached by (font, size,
    // colour, text).
    TextureRef TextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8, Color color, TextUse use);
    // Width and line height of one line in pixels.
    Vector2 MeasureText(const std::string& fontPath, int pixelSize, const std::string& utf8);
    // Line spacing of the font at that size, in pixels.
    int LineHeight(const std::string& fontPath, int pixelSize);

    // A quad with corners bottom-left, top-left, top-right, bottom-right; a null texture fills
    // it with the colour. uv (0,0) is the texture's top-left.
    void DrawQuad(const TextureRef& texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, Color color);
    void DrawGeometry(const TextureRef& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);

    // Clipping: each push intersects with the current clip.
    void PushClip(const Rect& pixels);
    void PopClip();

    // Writes the current image (an open frame's calls drawn first) as a PNG, with the device's notch and rounded corners painted black
    // over it; false (and a logged error) on failure.
    bool Screenshot(const std::string& path);
    // The current image (an open frame's calls drawn first) as RGBA bytes, rows top to bottom; empty (and a logged error) on failure.
    std::vector<uint8_t> ReadPixels() const;

    size_t CachedTextureCount() const;
    size_t CachedTextureBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
