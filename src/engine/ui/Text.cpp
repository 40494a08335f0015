/*
 * Breaks a string into lines, measures them and draws each non-empty line as a textured quad. The
 * layout is cached behind a key of its inputs: Draw and the public queries go through
 * UpdateLayout, and the block helpers then read the stored lines and line height. Lines are broken
 * at the canvas's pixel size, whereas Draw takes the glyph size from the transform's actual scale.
 * Local y runs upwards, so lines are counted down from the block's top.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"

namespace engine {
namespace {

using Measure = std::function<float(const std::string&)>;

// Splits at "<br>" and '\n'.
std::vector<std::string> Paragraphs(const std::string& text) {
    // Starts with one entry, so "a<br><br>b" gives "a", "" and "b" and the blank line survives.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            out.emplace_back();
            ++i;
        } else if (text.compare(i, 4, "<br>") == 0) {
            out.emplace_back();
            i += 4;
        } else {
            out.back() += text[i++];
        }
    }
    return out;
}

// The letters a to z as capitals; every other byte as it is.
std::string Capitals(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Length of a UTF-8 character from its first byte; a stray continuation byte counts as 1, so the
// caller still moves on.
size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Appends a word too wide for a line to line, character by character, moving each full line
// to out; the rest stays in line.
void BreakWord(const std::string& word, const Measure& measure, float limit, std::string& line, std::vector<std::string>& out) {
    for (size_t i = 0; i < word.size();) {
        const size_t n = std::min(CodePointLength(static_cast<unsigned char>(word[i])), word.size() - i);
        const std::string character = word.substr(i, n);
        i += n;
        // An empty line takes its character even if that alone exceeds the limit; otherwise blank
        // lines would be put out before it.
        if (!line.empty() && measure(line + character) > limit) {
            out.push_back(line);
            line.clear();
        }
        line += character;
    }
}

// Greedy line breaking at spaces.
void WrapParagraph(const std::string& paragraph, const Measure& measure, float limit, std::vector<std::string>& out) {
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        start = end + 1;

        const std::string candidate = line.empty() ? word : line + ' ' + word;
        if (measure(candidate) <= limit) {
            line = candidate;
            continue;
        }
        // With room for four letters, "aaa bb" puts out "aaa" and starts the next line with "bb".
        // A word too wide even alone goes on to BreakWord, and the next word may join what that
        // leaves in line.
        if (!line.empty()) {
            out.push_back(line);
            line.clear();
            if (measure(word) <= limit) {
                line = word;
                continue;
            }
        }
        BreakWord(word, measure, limit, line, out);
    }
    out.push_back(line);
}

}  // namespace

Text::Text() : font(Resources::DefaultFont()) { raycastTarget = false; }

void Text::UpdateLayout(Renderer& renderer) {
    // Font size 30 at 1.5 canvas units per pixel is measured at 20 pixels, each worth 1.5 units.
    // The minimum of 1 matters because unitsPerPixel divides by it.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize / Canvas::CanvasUnitsPerPixel())));
    LayoutKey key{text, font, fontSize, transform->GetSize().x, wrap, allCaps, pixelSize};
    // The key leaves out lineSpacing and alignment: they are applied when the block is placed, so
    // changing them takes effect without breaking the lines again.
    if (key == layoutKey_) return;
    layoutKey_ = std::move(key);

    // Measured in pixels at pixelSize, converted back to local units.
    const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    const Measure measure = [&](const std::string& s) {
        return s.empty() ? 0.0f : renderer.MeasureText(font, pixelSize, s).x * unitsPerPixel;
    };
    const float width = layoutKey_.width;
    // A small tolerance keeps a line that fits exactly from breaking on rounding.
    const float limit = width + 0.01f;

    std::vector<std::string> texts;
    // Empty text has no lines at all, where Paragraphs would return a blank one.
    if (!text.empty()) {
        for (std::string paragraph : Paragraphs(text)) {
            // After the split, so that a "<br>" still breaks.
            if (allCaps) paragraph = Capitals(std::move(paragraph));
            if (wrap && width > 0.0f) {
                WrapParagraph(paragraph, measure, limit, texts);
            } else {
                texts.push_back(paragraph);
            }
        }
    }
    lines_.clear();
    for (std::string& t : texts) {
        const float w = measure(t);
        lines_.push_back({std::move(t), w});
    }
    lineHeight_ = static_cast<float>(renderer.LineHeight(font, pixelSize)) * unitsPerPixel;
}

float Text::BlockHeight() const {
    if (lines_.empty()) return 0.0f;
    // The last line adds no gap: three lines of 20 with spacing 1.5 make 20 + 2 x 30 = 80.
    return lineHeight_ + static_cast<float>(lines_.size() - 1) * lineHeight_ * lineSpacing;
}

float Text::BlockTop(const Rect& rect) const {
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const float blockHeight = BlockHeight();
    // A block taller than the rectangle overflows at the bottom when upper, at both ends when
    // middle and at the top when lower.
    return row == 0 ? rect.y + rect.height : row == 1 ? rect.Center().y + blockHeight * 0.5f : rect.y + blockHeight;
}

// Brings the layout up to date outside Draw. Without a current renderer nothing can be measured,
// and the callers return their empty result.
bool Text::LayOutForQuery() {
    Renderer* renderer = Renderer::Current();
    if (renderer == nullptr) return false;
    UpdateLayout(*renderer);
    return true;
}

Vector2 Text::GetPreferredSize() {
    if (!LayOutForQuery()) return {};
    float width = 0.0f;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return {width, BlockHeight()};
}

std::vector<std::string> Text::GetLines() {
    if (!LayOutForQuery()) return {};
    std::vector<std::string> out;
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
}

int Text::LineAt(Vector2 world) {
    if (!transform->ContainsWorldPoint(world) || !LayOutForQuery() || lines_.empty()) return -1;
    const Rect rect = transform->GetRect();
    const float below = BlockTop(rect) - transform->WorldToLocal().Apply(world).y;
    const float pitch = lineHeight_ * lineSpacing;
    if (below < 0.0f || below > BlockHeight()) return -1;
    return std::min(static_cast<int>(below / pitch), static_cast<int>(lines_.size()) - 1);
}

// The x is the rectangle's centre whatever the alignment, so a short left-aligned line may not
// reach it.
std::optional<Vector2> Text::LineCentre(int line) {
    if (!LayOutForQuery()) return std::nullopt;
    if (line < 0 || line >= static_cast<int>(lines_.size())) return std::nullopt;
    const Rect rect = transform->GetRect();
    const float y = BlockTop(rect) - static_cast<float>(line) * lineHeight_ * lineSpacing - lineHeight_ * 0.5f;
    return transform->LocalToWorld().Apply({rect.Center().x, y});
}

TextUse Text::NoteLook(int pixelSize, Color drawColor) {
    const uint32_t rgb = (uint32_t{Color::ToByte(drawColor.r)} << 16) | (uint32_t{Color::ToByte(drawColor.g)} << 8) |
                         Color::ToByte(drawColor.b);
    // Opacity is left out, so a fade alone does not count as a change.
    Look look{text, pixelSize, rgb};
    // The first look drawn is no change. Each later difference restarts the kChangingSeconds
    // window, in unscaled time, so that it also runs out while the game's time scale is 0.
    if (drawn_ && look != look_) changedAt_ = Time::unscaledTime;
    look_ = std::move(look);
    drawn_ = true;
    return Time::unscaledTime - changedAt_ < kChangingSeconds ? TextUse::Changing : TextUse::Stable;
}

void Text::Draw(DrawContext& context) {
    Renderer& renderer = context.GetRenderer();
    UpdateLayout(renderer);
    if (lines_.empty()) return;

    const Affine localToWorld = transform->LocalToWorld();
    const float pixelsPerUnit = localToWorld.ScaleY() * context.PixelsPerWorldUnit();
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    if (pixelSize < 1) return;

    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const Rect rect = transform->GetRect();
    const float top = BlockTop(rect);
    const Color drawColor = DrawColor(context);
    const TextUse use = NoteLook(pixelSize, drawColor);
    // The texture carries the colour, the copy only the opacity.
    const Color opacity(1.0f, 1.0f, 1.0f, drawColor.a);

    for (size_t i = 0; i < lines_.size(); ++i) {
        // A blank line draws nothing but keeps its place, since i sets the height of the lines
        // after it.
        if (lines_[i].text.empty()) continue;
        const TextureRef texture = renderer.TextTexture(font, pixelSize, lines_[i].text, drawColor, use);
        if (!texture) continue;
        // One texture pixel per output pixel.
        const Vector2 size{static_cast<float>(texture.width) / pixelsPerUnit, static_cast<float>(texture.height) / pixelsPerUnit};
        // Aligned by the texture's width, not the stored line width, which was measured at the
        // layout's pixel size and can differ slightly.
        const float x = column == 0 ? rect.x : column == 1 ? rect.Center().x - size.x * 0.5f : rect.x + rect.width - size.x;
        const float lineTop = top - static_cast<float>(i) * lineHeight_ * lineSpacing;
        Vector2 corners[4];
        context.RectToPixels(localToWorld, {x, lineTop - size.y, size.x, size.y}, corners);
        renderer.DrawQuad(texture, corners, {0.0f, 0.0f}, {1.0f, 1.0f}, opacity);
    }
}

}  // namespace engine
