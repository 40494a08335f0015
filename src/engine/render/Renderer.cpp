#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/Affine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/LruCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRasters.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// 18 MB of textures in all: sprites and stable texts share 14 (a 1080x1920 background is 8), changing
// texts have 2 and stretched pieces 2, so that neither evicts a sprite (a stretch made again is
// one copy, a sprite rastered again far more).
constexpr size_t kTextureBytes = size_t{14} << 20;
constexpr size_t kChangingTextBytes = size_t{2} << 20;
constexpr size_t kStretchedBytes = size_t{2} << 20;
constexpr size_t kMaxFonts = 32;
// Limits the longer side of an SVG's raster; SpriteTexture lowers the scale to respect it.
constexpr int kMaxRasterSide = 4096;

// In order of creation, so the last one is what Current returns.
std::vector<Renderer*>& LiveRenderers() {
    static std::vector<Renderer*> live;
    return live;
}

// Counts the renderers alive, so that SDL_image is started by the first and shut down by the last.
int& ImageUsers() {
    static int users = 0;
    return users;
}

SDL_Color ToSdl(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

SDL_FPoint ToSdl(Vector2 v) { return {v.x, v.y}; }

// Starts at 1, which leaves 0, the default in DrawCommand, for calls without a texture.
uint64_t NextTextureSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

}  // namespace

struct Renderer::Impl {
    bool windowed = false;
    bool fixedSize = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the off-screen image
    SDL_Renderer* renderer = nullptr;
    int width = 0;  // the image
    int height = 0;
    int outputWidth = 0;  // the window's pixels; the image's off-screen
    int outputHeight = 0;

    TextureCache textures{kTextureBytes};  // sprites and stable texts
    TextureCache changingTexts{kChangingTextBytes};
    TextureCache stretches{kStretchedBytes};
    SpriteRasters rasters;
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size it is set to
    };
    // Each font is inserted at cost 1, so the two bounds are the same limit of 32 open fonts.
    LruCache<OpenFont> fonts{kMaxFonts, kMaxFonts, [](OpenFont& open) { TTF_CloseFont(open.font); }};
    std::unordered_set<std::string> brokenSprites;  // logged once, then drawn as nothing
    std::unordered_set<std::string> brokenFonts;

    // Each entry is already cut to the one below it, so the last alone is the clip in force.
    std::vector<SDL_Rect> clips;
    // Reused for each geometry call. Record either copies the vertices into the frame's list or
    // draws them at once, so the buffer is free again when it returns.
    std::vector<SDL_Vertex> scratch;

    // The window's kept image; null off-screen, or when the driver has no render targets (then
    // every presented frame is drawn whole).
    SDL_Texture* canvas = nullptr;
    DrawList frame;      // the open frame's calls
    DrawList previous;   // what the image shows
    bool frameOpen = false;
    bool flushed = false;      // the open frame's calls are drawn
    bool imageValid = false;   // the image shows previous, so that a frame may redraw only changes
    SDL_Color clear{};
    SDL_Color previousClear{};
    std::vector<SDL_Rect> redrawn;  // by the last flushed frame
    // Keys of the stretched pieces asked for in this frame and the previous one.
    std::unordered_set<std::string> stretchesNow;
    std::unordered_set<std::string> stretchesBefore;

    bool CreateOffscreen(int w, int h) {
        // The software renderer's own format: its fast blits, tinted and stretched ones too, write it.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) return false;
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) return false;
        width = outputWidth = w;
        height = outputHeight = h;
        return true;
    }

    bool CreateWindowed(const RendererConfig& config) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        int w = config.width;
        int h = config.height;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const double scale = std::min({1.0, 0.9 * usable.w / w, 0.9 * usable.h / h});
            w = std::max(1, static_cast<int>(w * scale));
            h = std::max(1, static_cast<int>(h * scale));
        }
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window == nullptr) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) return false;
        width = config.width;
        height = config.height;
        ReadOutputSize();
        return true;
    }

    WindowFit Fit() const { return {outputWidth, outputHeight, width, height}; }

    // Reads the window's size in pixels, sizes the image to it unless its size is fixed, and makes
    // the canvas of the image's size.
    void ReadOutputSize() {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        if (!fixedSize) {
            width = outputWidth;
            height = outputHeight;
        }
        if (canvas != nullptr) SDL_DestroyTexture(canvas);
        canvas = nullptr;
        if (SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
            canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        }
        if (canvas != nullptr && SDL_SetRenderTarget(renderer, canvas) != 0) {
            SDL_DestroyTexture(canvas);
            canvas = nullptr;
        }
        if (canvas != nullptr) {
            SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
        } else {
            // Without a kept image the frames are drawn straight into the window, scaled there.
            const WindowFit fit = Fit();
            const float scale = fit.Drawn().width / static_cast<float>(width);
            SDL_RenderSetScale(renderer, scale, scale);
            const SDL_Rect viewport{static_cast<int>(std::lround(fit.Drawn().x / scale)), static_cast<int>(std::lround(fit.Drawn().y / scale)),
                                    width, height};
            SDL_RenderSetViewport(renderer, &viewport);
        }
        imageValid = false;
    }

    // Blackens the whole target, the bars beside a fitted image included (a clear ignores the
    // viewport and the clip).
    void ClearWindow() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }

    // The window's pixels show the image one to one.
    bool ImageIsOutput() const { return width == outputWidth && height == outputHeight; }

    void DestroyTarget() {
        frame.Clear();
        previous.Clear();
        imageValid = false;
        textures.Clear();
        changingTexts.Clear();
        stretches.Clear();
        rasters.Clear();
        if (canvas != nullptr) SDL_DestroyTexture(canvas);
        canvas = nullptr;
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    // A texture made from surface (which is freed), filtered linearly and alpha blended.
    TextureRef MakeTexture(SDL_Surface* image) {
        TextureRef ref;
        ref.texture = SDL_CreateTextureFromSurface(renderer, image);
        ref.width = image->w;
        ref.height = image->h;
        ref.serial = NextTextureSerial();
        SDL_FreeSurface(image);
        // The surface is already freed on this path as well, so callers have nothing to release
        // after a failure.
        if (ref.texture == nullptr) return {};
        SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(ref.texture, SDL_ScaleModeLinear);
        return ref;
    }

    // One face per font file, set to the size asked: a face opened per size would hold its own
    // copy of the face and of its glyph cache.
    TTF_Font* Font(const std::string& path, int size) {
        // A path that failed to open is remembered, so it is logged once and not tried again; a
        // size of 0 or less is refused without marking the path.
        if (size <= 0 || brokenFonts.contains(path)) return nullptr;
        OpenFont* open = fonts.Find(path);
        if (open == nullptr) {
            TTF_Font* font = TTF_OpenFont(path.c_str(), size);
            if (font == nullptr) {
                Log::Error("Font cannot be opened: " + path + " (" + TTF_GetError() + ")");
                brokenFonts.insert(path);
                return nullptr;
            }
            // Insert may close the font used longest ago, so the pointer returned by Font should
            // be used at once and not kept across another call.
            open = &fonts.Insert(path, OpenFont{font, size}, 1);
        }
        if (open->size != size) {
            // After a failure the stored size stays the old one, so the next request tries again.
            if (TTF_SetFontSize(open->font, size) != 0) return nullptr;
            open->size = size;
        }
        return open->font;
    }

    // The textures handed out so far have been drawn.
    void NewCacheFrame() {
        textures.NewFrame();
        changingTexts.NewFrame();
        stretches.NewFrame();
        rasters.NewFrame();
        stretchesBefore = std::move(stretchesNow);
        stretchesNow.clear();
    }

    // The piece src of texture stretched once to width x height, when the previous frame drew the
    // same stretch: a piece that holds still is then copied 1:1, which is fast and exact under a
    // redrawn rectangle's clip. Empty for a stretch new in this frame.
    TextureRef Stretched(const TextureRef& texture, const SDL_Rect& src, int stretchedWidth, int stretchedHeight) {
        const std::string key = "stretch:" + std::to_string(texture.serial) + ':' + std::to_string(src.x) + ',' +
                                std::to_string(src.y) + ',' + std::to_string(src.w) + ',' + std::to_string(src.h) + '@' +
                                std::to_string(stretchedWidth) + 'x' + std::to_string(stretchedHeight);
        const bool drawnBefore = stretchesBefore.contains(key);
        stretchesNow.insert(key);
        if (const TextureRef found = stretches.Find(key)) return found;
        if (!drawnBefore || SDL_RenderTargetSupported(renderer) != SDL_TRUE) return {};
        SDL_Texture* piece =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, stretchedWidth, stretchedHeight);
        if (piece == nullptr) return {};
        SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, piece) != 0) {
            SDL_DestroyTexture(piece);
            return {};
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture.texture, &src, nullptr);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, drawingInto);
        ApplyClip();
        SDL_SetTextureBlendMode(piece, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(piece, SDL_ScaleModeLinear);
        return stretches.Insert(key, TextureRef{piece, stretchedWidth, stretchedHeight, NextTextureSerial()});
    }

    // Without a renderer this does nothing, so PushClip and PopClip also work on one that could
    // not be created.
    void ApplyClip() {
        if (renderer == nullptr) return;
        SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back());
    }

    // SDL treats an empty clip rectangle as no clipping, so an empty intersection skips drawing.
    bool ClippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }

    // Draws one command under the clip and blend mode already set; Draw or Record has to prepare
    // them.
    void Execute(const DrawCommand& c, const SDL_Vertex* vertices) {
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                return;
            case DrawCommand::Kind::Copy:
                // Tint and alpha are settings of the texture, which other calls share. They are
                // set for this copy and put back to 255, so that a later use, such as the copy in
                // Stretched, starts from the plain texture.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                // The null centre makes SDL turn the copy about the middle of dst, which is what
                // the bounds in DrawList assume.
                SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                return;
            case DrawCommand::Kind::Geometry:
                // Without indices, each three vertices in a row form one triangle.
                SDL_RenderGeometry(renderer, c.texture, vertices, static_cast<int>(c.vertexCount), nullptr, 0);
                return;
        }
    }

    // Records a call of the open frame; outside one (or once its calls are drawn) it is drawn at
    // once and the next frame is drawn whole.
    void Record(DrawCommand command, const SDL_Vertex* vertices, int vertexCount) {
        // The clip is stored with the command because the stack may have changed by the time Flush
        // draws it.
        if (!clips.empty()) {
            command.clipped = true;
            command.clip = clips.back();
        }
        if (frameOpen && !flushed) {
            // A call that touches no pixel is not kept, so the result needs no check.
            frame.Add(command, vertices, vertexCount, width, height);
            return;
        }
        // Add normally sets the count; on this direct path Execute still needs it for geometry.
        command.vertexCount = static_cast<uint32_t>(vertexCount);
        ApplyClip();
        Execute(command, vertices);
        imageValid = false;
    }

    // Records the triangles in scratch.
    void RecordGeometry(const TextureRef& texture) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Geometry;
        command.texture = texture.texture;
        command.textureSerial = texture.serial;
        command.wholeOnly = true;
        Record(command, scratch.data(), static_cast<int>(scratch.size()));
    }

    // Draws the open frame's calls over the rectangles where it differs from the image.
    void Flush() {
        if (!frameOpen || flushed) return;
        flushed = true;
        const bool sameClear = clear.r == previousClear.r && clear.g == previousClear.g && clear.b == previousClear.b &&
                               clear.a == previousClear.a;
        if (!imageValid || !sameClear) {
            redrawn = {{0, 0, width, height}};
        } else if (frame.SameAs(previous)) {
            redrawn.clear();
        } else if (windowed && canvas == nullptr) {
            // The screen's buffer is not kept between presents.
            redrawn = {{0, 0, width, height}};
        } else {
            redrawn = frame.DirtyRects(previous, width, height);
        }
        if (windowed && canvas == nullptr && !redrawn.empty()) ClearWindow();
        Draw(frame, clear, redrawn);
        imageValid = true;
        previousClear = clear;
    }

    // Clears the rectangles and draws the list's calls within them.
    void Draw(const DrawList& list, SDL_Color background, const std::vector<SDL_Rect>& rects) {
        for (const SDL_Rect& rect : rects) {
            SDL_RenderSetClipRect(renderer, &rect);
            // The background must replace the old pixels, alpha included; blended, a translucent
            // clear colour would let the previous image show through. Blending is restored for the
            // calls that follow.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
            SDL_RenderFillRect(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // Mirrors the clip SDL has now, so that it is set again only when the next call needs
            // another one.
            SDL_Rect current = rect;
            for (const DrawCommand& c : list.Commands()) {
                // The call's own clip cut to the rectangle: with a rectangle of 0,0 100 x 100 and
                // a clip at 80,80 of 50 x 50, drawing is limited to 80,80 20 x 20. An empty result
                // has to skip the call, since SDL would take it as no clip.
                SDL_Rect clip = rect;
                if (c.clipped && SDL_IntersectRect(&c.clip, &rect, &clip) == SDL_FALSE) continue;
                if (SDL_HasIntersection(&clip, &c.bounds) == SDL_FALSE) continue;
                if (!SDL_RectEquals(&clip, &current)) {
                    current = clip;
                    SDL_RenderSetClipRect(renderer, &current);
                }
                Execute(c, list.Vertices(c));
            }
        }
        ApplyClip();
    }

    // Draws what is left of the open frame and keeps its calls as what the image shows.
    void CloseFrame() {
        if (!frameOpen) return;
        Flush();
        // Swapping hands the finished calls over without copying, and the keys already computed go
        // with them into the next comparison.
        std::swap(frame, previous);
        frame.Clear();
        frameOpen = false;
    }
};

Renderer::Renderer(const RendererConfig& config) : impl_(std::make_unique<Impl>()) {
    impl_->windowed = config.windowed;
    impl_->fixedSize = config.fixedSize;
    TTF_Init();
    if (ImageUsers()++ == 0) IMG_Init(IMG_INIT_PNG);
    const bool created =
        config.windowed ? impl_->CreateWindowed(config) : impl_->CreateOffscreen(config.width, config.height);
    if (!created) {
        Log::Error(std::string("Renderer cannot be created: ") + SDL_GetError());
        impl_->DestroyTarget();
        return;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    LiveRenderers().push_back(this);
}

// Order matters: textures go before their renderer, the renderer before its window, and fonts are
// closed while SDL_ttf is still running.
Renderer::~Renderer() {
    std::erase(LiveRenderers(), this);
    impl_->DestroyTarget();
    impl_->fonts.Clear();
    if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
    if (impl_->windowed) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (--ImageUsers() == 0) IMG_Quit();
    TTF_Quit();
}

// The newest renderer still alive; when it is destroyed, the one created before it takes its
// place.
Renderer* Renderer::Current() { return LiveRenderers().empty() ? nullptr : LiveRenderers().back(); }

bool Renderer::Ok() const { return impl_->renderer != nullptr; }
int Renderer::Width() const { return impl_->width; }
int Renderer::Height() const { return impl_->height; }
WindowFit Renderer::Fit() const { return impl_->Fit(); }

// Seconds per refresh of the display that shows the window, for example 1/144 at 144 Hz.
// Off-screen, or when SDL cannot tell, 1/60 is used.
double Renderer::FramePeriod() const {
    SDL_DisplayMode mode;
    if (impl_->window == nullptr) return 1.0 / 60.0;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
}

// A window ignores the arguments and reads its real size, keeping its textures. Off-screen, a new
// size rebuilds the surface and the renderer, so all cached textures and recorded calls are lost,
// and a TextureRef obtained earlier must not be drawn any more.
void Renderer::Resize(int width, int height) {
    if (!Ok()) return;
    if (impl_->windowed) {
        impl_->ReadOutputSize();
        return;
    }
    if (width == impl_->width && height == impl_->height) return;
    if (width <= 0 || height <= 0) {
        Log::Error("Renderer: cannot resize to " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    impl_->DestroyTarget();
    if (!impl_->CreateOffscreen(width, height)) {
        Log::Error(std::string("Renderer cannot be resized: ") + SDL_GetError());
        impl_->DestroyTarget();
        return;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    // The clip stack survives the rebuild, but the new renderer does not know it yet.
    impl_->ApplyClip();
}

void Renderer::BeginFrame(Color clear) {
    if (!Ok()) return;
    // Draws a frame that was left open. This has to precede the new clear colour, which Flush
    // would otherwise use for the old frame, and NewCacheFrame, which lets go of textures the
    // pending calls may need.
    impl_->CloseFrame();
    impl_->clips.clear();
    impl_->ApplyClip();
    impl_->clear = ToSdl(clear);
    impl_->frameOpen = true;
    impl_->flushed = false;
    impl_->NewCacheFrame();
}

bool Renderer::EndFrame() {
    if (!Ok()) return false;
    const bool imageWasValid = impl_->imageValid;
    impl_->CloseFrame();
    // Draws made outside the frame changed the image too.
    const bool changed = !impl_->redrawn.empty() || !imageWasValid;
    if (!changed) return false;
    if (!impl_->windowed) {
        SDL_RenderFlush(impl_->renderer);
        return true;
    }
    if (impl_->canvas != nullptr) {
        SDL_SetRenderTarget(impl_->renderer, nullptr);
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        impl_->ClearWindow();
        const Rect drawn = impl_->Fit().Drawn();
        const SDL_Rect to{static_cast<int>(drawn.x), static_cast<int>(drawn.y), static_cast<int>(drawn.width), static_cast<int>(drawn.height)};
        SDL_RenderCopy(impl_->renderer, impl_->canvas, nullptr, &to);
        SDL_RenderPresent(impl_->renderer);
        SDL_SetRenderTarget(impl_->renderer, impl_->canvas);
        impl_->ApplyClip();
    } else {
        SDL_RenderPresent(impl_->renderer);
    }
    return true;
}

// Makes the next frame draw everything and be presented, even if its calls equal the last ones.
void Renderer::Invalidate() { impl_->imageValid = false; }

// Replays the last finished list over the whole image. It does nothing while a frame is open or
// once the image no longer matches that list. Nothing is presented, and RedrawnRects keeps its
// answer.
void Renderer::RedrawWhole() {
    if (!Ok() || impl_->frameOpen || !impl_->imageValid) return;
    impl_->Draw(impl_->previous, impl_->previousClear, {{0, 0, impl_->width, impl_->height}});
}

// In output pixels, from the last flush; draws made outside a frame are not in it.
std::vector<Rect> Renderer::RedrawnRects() const {
    std::vector<Rect> out;
    for (const SDL_Rect& r : impl_->redrawn) {
        out.push_back({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
    }
    return out;
}

// An image file has one texture for all sizes, keyed by its path; only an SVG is rasterised for
// the size asked. A path that failed once is logged and not tried again by this renderer.
TextureRef Renderer::SpriteTexture(const Sprite& sprite, int pixelWidth, int pixelHeight) {
    if (!Ok() || impl_->brokenSprites.contains(sprite.Path())) return {};
    SpriteRasters::Size size;
    std::string key = sprite.Path();
    if (sprite.IsVector()) {
        // Cover the requested size in both directions, keeping the drawing's own aspect (SVG
        // rasters scale uniformly), so that a request of that aspect is met exactly. Sides round
        // up, as the rasteriser does.
        const Vector2 native = sprite.NativeSize();
        const double longest = std::max(native.x, native.y);
        // A drawing of 100 x 50 asked for at 150 x 150 gets the larger factor, 150/50 = 3, and so
        // a raster of 300 x 150. The second term keeps the longer side within kMaxRasterSide.
        const double scale = std::min(
            std::max(pixelWidth / static_cast<double>(native.x), pixelHeight / static_cast<double>(native.y)),
            kMaxRasterSide / longest);
        // The small subtraction absorbs floating-point noise: a product of 300.00001 stays 300
        // instead of rounding up to 301.
        const auto side = [scale](float length) { return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-4))); };
        const SpriteRasters::Size exact{side(native.x), side(native.y)};
        key = SpriteRasters::Key(sprite.Path(), exact);
        // When the exact raster exists, it is used without consulting the chooser.
        if (const TextureRef found = impl_->textures.Find(key)) return found;
        // The answer may be another size than the exact one, so the key is rebuilt and looked up
        // once more. The callback tells which rasters are in the cache.
        size = impl_->rasters.Choose(sprite.Path(), exact,
                                     [this](const std::string& made) { return impl_->textures.Contains(made); });
        key = SpriteRasters::Key(sprite.Path(), size);
    }
    if (const TextureRef found = impl_->textures.Find(key)) return found;

    // A shipped raster of exactly this size holds the pixels the SVG would give, and decodes faster.
    const std::optional<std::string> raster = sprite.IsVector() ? sprite.Raster(size.width, size.height) : std::nullopt;
    const std::string& bytes = raster ? *raster : sprite.Bytes();
    // SDL reads the bytes in place without copying them, so the string behind the reference has to
    // live until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* image = nullptr;
    if (source != nullptr) {
        // Neither loader closes the source: the 0 tells IMG_Load_RW not to, and the SVG loader
        // never does.
        image = sprite.IsVector() && !raster ? IMG_LoadSizedSVG_RW(source, size.width, size.height) : IMG_Load_RW(source, 0);
        SDL_RWclose(source);
    }
    const TextureRef ref = image != nullptr ? impl_->MakeTexture(image) : TextureRef{};
    // Catches both a failed decode and a failed texture.
    if (!ref) {
        Log::Error("Sprite cannot be drawn: " + sprite.Path() + " (" + SDL_GetError() + ")");
        impl_->brokenSprites.insert(sprite.Path());
        return {};
    }
    return impl_->textures.Insert(key, ref);
}

bool Renderer::SpritesSettling() const { return impl_->rasters.Settling(); }

// The key leaves alpha out and the text is rendered opaque, so a text that fades keeps one texture
// and gets its alpha when it is drawn. The use picks the cache, so a text asked for under both
// uses is stored twice.
TextureRef Renderer::TextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8, Color color,
                                 TextUse use) {
    if (!Ok() || utf8.empty()) return {};
    const SDL_Color rgb = ToSdl(color);
    const std::string key = fontPath + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(rgb.r) + ',' +
                            std::to_string(rgb.g) + ',' + std::to_string(rgb.b) + '\n' + utf8;
    TextureCache& cache = use == TextUse::Changing ? impl_->changingTexts : impl_->textures;
    if (const TextureRef found = cache.Find(key)) return found;
    TTF_Font* font = impl_->Font(fontPath, pixelSize);
    if (font == nullptr) return {};
    SDL_Surface* image = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255});
    if (image == nullptr) return {};
    const TextureRef ref = impl_->MakeTexture(image);
    if (!ref) return {};
    return cache.Insert(key, ref);
}

// Needs only the font and no render target. If the text cannot be measured, the width is 0 but the
// height is still the font's.
Vector2 Renderer::MeasureText(const std::string& fontPath, int pixelSize, const std::string& utf8) {
    TTF_Font* font = impl_->Font(fontPath, pixelSize);
    if (font == nullptr) return {};
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

// The distance from one line to the next as the font recommends it, which can differ from the
// height MeasureText returns; 0 when there is no font.
int Renderer::LineHeight(const std::string& fontPath, int pixelSize) {
    TTF_Font* font = impl_->Font(fontPath, pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

namespace {

// SDL's software triangle filler overflows 32-bit intermediates when a triangle's doubled area
// times the texture's size (or the colour range) gets near 2^29, and then writes out of bounds.
// Triangles are kept well under that by splitting them.
constexpr double kTriangleBudget = static_cast<double>(1 << 27);

// Twice the triangle's area times the texture's longer side, with 256 as the least factor to cover
// the colour range.
double TriangleWeight(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureSize) {
    const double area2 = std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                   static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    return area2 * std::max(textureSize, 256);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // The sum is computed as int, so 255 + 255 + 1 does not wrap. The result is the same with the
    // ends swapped, so two triangles that share an edge split it at the same point.
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Splits at the midpoints into four triangles of a quarter of the area each, with the same
// winding, until each fits. Half of an untextured 1080 x 1920 rectangle weighs 2,073,600 x 256 =
// 530,841,600, above the budget of 134,217,728; one split gives four of 132,710,400, which pass.
void AppendSafeTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                        int textureSize) {
    if (TriangleWeight(a, b, c, textureSize) <= kTriangleBudget) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSafeTriangle(out, a, ab, ca, textureSize);
    AppendSafeTriangle(out, ab, b, bc, textureSize);
    AppendSafeTriangle(out, ca, bc, c, textureSize);
    AppendSafeTriangle(out, ab, bc, ca, textureSize);
}

}  // namespace

// The corners run from the start of both axes along y, then across, so corner 0 takes the largest
// v of the texture and corner 1 the smallest. Right-angled quads become a fill or a copy; skewed
// ones, and turned ones without a texture, become triangles, because a fill has no angle.
void Renderer::DrawQuad(const TextureRef& texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax,
                        Color color) {
    if (!Ok() || impl_->ClippedAway()) return;
    const Vector2 u = corners[3] - corners[0];  // the quad's x axis
    const Vector2 v = corners[1] - corners[0];  // its y axis (up on screen when not mirrored)
    const float w = u.Length();
    const float h = v.Length();
    if (w < 1e-3f || h < 1e-3f) return;
    const SDL_Color c = ToSdl(color);
    // The dot product over w * h is the cosine of the corner, so this allows about 0.06 degrees
    // off a right angle.
    const bool rectangular = std::fabs(u.x * v.x + u.y * v.y) <= 1e-3f * w * h;
    const float angle = std::atan2(u.y, u.x) * Affine::kRadiansToDegrees;
    if (rectangular && (texture || std::fabs(angle) < 0.01f)) {
        // Rectangles take the copy path: exact, and much faster on the software renderer.
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        if (std::fabs(angle) < 0.01f) {
            // Snap the edges from the corners themselves, so that neighbouring quads (rows,
            // nine-slice pieces) given the same edge value share its pixel edge.
            const float x0 = std::round(std::min(corners[0].x, corners[2].x));
            const float y0 = std::round(std::min(corners[0].y, corners[2].y));
            // The size is the difference of two rounded edges, not a rounded size: 10.4 to 20.6
            // becomes 10 to 21, 11 wide, and a neighbour from 20.6 to 30.8 starts at 21 and is 10
            // wide.
            dst = {x0, y0, std::round(std::max(corners[0].x, corners[2].x)) - x0,
                   std::round(std::max(corners[0].y, corners[2].y)) - y0};
        }
        DrawCommand command;
        command.dst = dst;
        command.color = c;
        if (!texture) {
            command.kind = DrawCommand::Kind::Fill;
            impl_->Record(command, nullptr, 0);
            return;
        }
        const float tw = static_cast<float>(texture.width);
        const float th = static_cast<float>(texture.height);
        // Texel edges rounded on their own too, so that neighbouring pieces neither skip nor repeat
        // a texel column.
        auto texel = [](float uv, float size) { return static_cast<int>(std::lround(uv * size)); };
        const int sx = texel(uvMin.x, tw), sy = texel(uvMin.y, th);
        // At least one texel is taken, even when both edges round to the same column or row.
        const SDL_Rect src{sx, sy, std::max(1, texel(uvMax.x, tw) - sx), std::max(1, texel(uvMax.y, th) - sy)};
        // With y pointing down, an upright quad has u = (w, 0) and v = (0, -h), so the cross
        // product is negative. Mirrored left to right, u = (-w, 0) makes it positive and the angle
        // 180 degrees; the half turn together with the vertical flip gives just that mirror image.
        const bool mirrored = u.x * v.y - u.y * v.x > 0;
        // True only from the texel count up to less than half a pixel more: 10 texels match 10.3
        // pixels but neither 9.8 nor 10.6.
        auto sameSize = [](int texels, float pixels) {
            return texels == static_cast<int>(pixels) && texels == static_cast<int>(std::lround(pixels));
        };
        const bool stretched = !sameSize(src.w, dst.w) || !sameSize(src.h, dst.h);
        const bool turned = angle != 0.0f || mirrored;
        TextureRef piece;
        // Below one pixel the piece would get a side of 0. Turned or mirrored copies are never
        // prepared as pieces.
        if (stretched && !turned && dst.w >= 1.0f && dst.h >= 1.0f) {
            piece = impl_->Stretched(texture, src, static_cast<int>(dst.w), static_cast<int>(dst.h));
        }
        command.kind = DrawCommand::Kind::Copy;
        command.texture = piece ? piece.texture : texture.texture;
        command.textureSerial = piece ? piece.serial : texture.serial;
        command.src = piece ? SDL_Rect{0, 0, piece.width, piece.height} : src;
        command.angle = angle;
        command.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        // A 1:1 copy, of the texture or of a prepared piece, may be cut by a redrawn rectangle.
        command.wholeOnly = turned || (stretched && !piece);
        impl_->Record(command, nullptr, 0);
        return;
    }
    const SDL_Vertex q[4] = {
        {ToSdl(corners[0]), c, {uvMin.x, uvMax.y}},
        {ToSdl(corners[1]), c, {uvMin.x, uvMin.y}},
        {ToSdl(corners[2]), c, {uvMax.x, uvMin.y}},
        {ToSdl(corners[3]), c, {uvMax.x, uvMax.y}},
    };
    const int textureSize = std::max(texture.width, texture.height);
    impl_->scratch.clear();
    AppendSafeTriangle(impl_->scratch, q[0], q[1], q[2], textureSize);
    AppendSafeTriangle(impl_->scratch, q[0], q[2], q[3], textureSize);
    impl_->RecordGeometry(texture);
}

// Takes triples from the indices, or from the vertices in order when there are none. One or two
// left over are ignored, so seven vertices draw two triangles. Each index must lie within
// vertices.
void Renderer::DrawGeometry(const TextureRef& texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices) {
    if (!Ok() || impl_->ClippedAway() || vertices.empty()) return;
    const int textureSize = std::max(texture.width, texture.height);
    auto vertexAt = [&vertices](size_t i) {
        const Vertex& v = vertices[i];
        return SDL_Vertex{ToSdl(v.position), ToSdl(v.color), ToSdl(v.uv)};
    };
    impl_->scratch.clear();
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    for (size_t i = 0; i + 2 < count; i += 3) {
        const auto index = [&](size_t k) { return indices.empty() ? k : static_cast<size_t>(indices[k]); };
        AppendSafeTriangle(impl_->scratch, vertexAt(index(i)), vertexAt(index(i + 1)), vertexAt(index(i + 2)),
                           textureSize);
    }
    impl_->RecordGeometry(texture);
}

void Renderer::PushClip(const Rect& pixels) {
    SDL_Rect clip;
    clip.x = static_cast<int>(std::lround(pixels.x));
    clip.y = static_cast<int>(std::lround(pixels.y));
    // Both edges are rounded and then subtracted: x 0.4 with width 10.3 runs from 0 to 11.
    clip.w = static_cast<int>(std::lround(pixels.x + pixels.width)) - clip.x;
    clip.h = static_cast<int>(std::lround(pixels.y + pixels.height)) - clip.y;
    if (!impl_->clips.empty()) {
        const SDL_Rect& outer = impl_->clips.back();
        const int x0 = std::max(clip.x, outer.x);
        const int y0 = std::max(clip.y, outer.y);
        const int x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const int y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        // Clips that do not meet give a size of 0, which ClippedAway recognises.
        clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clip.w = std::max(0, clip.w);
    clip.h = std::max(0, clip.h);
    // An empty clip is pushed too, so each push is matched by one PopClip.
    impl_->clips.push_back(clip);
    impl_->ApplyClip();
}

void Renderer::PopClip() {
    // A pop without a push is ignored.
    if (impl_->clips.empty()) return;
    impl_->clips.pop_back();
    impl_->ApplyClip();
}

std::vector<uint8_t> Renderer::ReadPixels() const {
    if (!Ok()) return {};
    if (impl_->canvas == nullptr && !impl_->ImageIsOutput()) {
        Log::Error("Renderer cannot read pixels: the window shows the image scaled and keeps no copy of it");
        return {};
    }
    impl_->Flush();
    std::vector<uint8_t> pixels(static_cast<size_t>(impl_->width) * static_cast<size_t>(impl_->height) * 4);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), impl_->width * 4) != 0) {
        Log::Error(std::string("Renderer cannot read pixels: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

namespace {

// Whether the device's hardware covers the pixel centre (x, y) (origin bottom-left): a cutout, or
// the outside of a rounded corner.
bool HiddenByHardware(float x, float y, float width, float height) {
    for (const Rect& cutout : Screen::cutouts) {
        if (cutout.Contains({x, y})) return true;
    }
    const float r = Screen::cornerRadius;
    if (r <= 0.0f) return false;
    // Moves the point to the nearest one in the area inset by r. Only in the corner squares do
    // both coordinates move, and there the distance to the circle's centre decides. With r 20, the
    // pixel centre (0.5, 0.5) is 19.5 away on both axes: 760.5 > 400, so it is hidden; (10.5,
    // 10.5) gives 180.5 and shows. std::clamp requires r to be at most half of each side.
    const float cx = std::clamp(x, r, width - r);
    const float cy = std::clamp(y, r, height - r);
    const float dx = x - cx, dy = y - cy;
    return dx != 0.0f && dy != 0.0f && dx * dx + dy * dy > r * r;
}

// Paints opaque black what the device's notch and rounded corners hide in a 32-bit picture, so
// that it shows them; false when the device hides nothing.
bool PaintHardware(SDL_Surface& picture) {
    if (Screen::cutouts.empty() && Screen::cornerRadius <= 0.0f) return false;
    const Uint32 black = SDL_MapRGBA(picture.format, 0, 0, 0, 255);
    const auto width = static_cast<float>(picture.w);
    const auto height = static_cast<float>(picture.h);
    for (int row = 0; row < picture.h; ++row) {
        const float y = height - static_cast<float>(row) - 0.5f;
        auto* pixels = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(picture.pixels) + static_cast<ptrdiff_t>(row) * picture.pitch);
        for (int column = 0; column < picture.w; ++column) {
            if (HiddenByHardware(static_cast<float>(column) + 0.5f, y, width, height)) pixels[column] = black;
        }
    }
    return true;
}

// The PNG writer takes RGBA bytes; in place, each pixel is read before it is written.
void ConvertInPlace(SDL_Surface& image, Uint32 from, Uint32 to) {
    SDL_ConvertPixels(image.w, image.h, from, image.pixels, image.pitch, to, image.pixels, image.pitch);
}

}  // namespace

bool Renderer::Screenshot(const std::string& path) {
    // Off-screen the PNG is written from the image itself, turned to RGBA bytes and back; a
    // window's image is read out of its texture first.
    SDL_Surface* offscreen = Ok() ? impl_->surface : nullptr;
    std::vector<uint8_t> read;
    if (offscreen != nullptr) {
        impl_->Flush();
        SDL_RenderFlush(impl_->renderer);
        ConvertInPlace(*offscreen, offscreen->format->format, SDL_PIXELFORMAT_RGBA32);
    } else {
        read = ReadPixels();
        if (read.empty()) {
            Log::Error("Screenshot failed: " + path + " (no image)");
            return false;
        }
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(offscreen != nullptr ? offscreen->pixels : read.data(), impl_->width,
                                                              impl_->height, 32, offscreen != nullptr ? offscreen->pitch : impl_->width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    // A painted image no longer shows the frame's calls: the next frame is drawn whole.
    if (picture != nullptr && PaintHardware(*picture) && offscreen != nullptr) impl_->imageValid = false;
    const bool saved = picture != nullptr && IMG_SavePNG(picture, path.c_str()) == 0;
    if (!saved) Log::Error("Screenshot failed: " + path + " (" + SDL_GetError() + ")");
    SDL_FreeSurface(picture);
    if (offscreen != nullptr) ConvertInPlace(*offscreen, SDL_PIXELFORMAT_RGBA32, offscreen->format->format);
    return saved;
}

size_t Renderer::CachedTextureCount() const {
    return impl_->textures.Count() + impl_->changingTexts.Count() + impl_->stretches.Count();
}

size_t Renderer::CachedTextureBytes() const {
    return impl_->textures.Bytes() + impl_->changingTexts.Bytes() + impl_->stretches.Bytes();
}

}  // namespace engine
