#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

struct RendererConfig {
    int width = 1080;
    int height = 1920;
    bool windowed = false;  // false: an off-screen image, no video device needed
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
// All positions are output pixels, origin top-left, y down.
class Renderer {
public:
    explicit Renderer(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the running engine, or null.
    static Renderer* Current();

    bool Ok() const;
    int Width() const;
    int Height() const;
    // Re-reads the window size (windowed) or reallocates the image (off-screen).
    void Resize(int width, int height);

    void BeginFrame(Color clear);
    void EndFrame();  // presents in a window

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

    // Writes the current image as a PNG, with the device's notch and rounded corners painted black
    // over it; false (and a logged error) on failure.
    bool Screenshot(const std::string& path);
    // The current image as RGBA bytes, rows top to bottom; empty (and a logged error) on failure.
    std::vector<uint8_t> ReadPixels() const;

    size_t CachedTextureCount() const;
    size_t CachedTextureBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
