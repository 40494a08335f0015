#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Renderer;
enum class TextUse;

// Where the block of lines sits in the rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Lines of text in the object's rectangle. "<br>" and '\n' break lines; with wrap, lines also
// break at spaces to fit the width (a word wider than the rectangle breaks between characters).
// Sizes are canvas units; text is measured at the pixel size it draws at on the canvas and
// converted back, so the layout is the same at any window size.
class Text final : public Graphic {
public:
    Text();

    std::string text;
    std::string font;  // font file path
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiplies the font's line height between lines
    bool allCaps = false;      // draws the letters a to z as capitals, whatever the case of text

    // Width of the longest line and height of all lines, for layouts; zero without a renderer.
    Vector2 GetPreferredSize();
    // The lines as drawn at the current width.
    std::vector<std::string> GetLines();
    // The index of the line drawn at a world point inside the rectangle: the band from its top to
    // the next line's; -1 outside the rectangle or the block of lines, or without a renderer.
    int LineAt(Vector2 world);
    // The world point at the middle of line as drawn, across the rectangle's middle; nullopt for
    // no such line or without a renderer.
    std::optional<Vector2> LineCentre(int line);

    void Draw(DrawContext& context) override;

private:
    struct Line {
        std::string text;
        float width = 0.0f;
    };
    // Everything the line breaking depends on; the lines are kept until one of these changes.
    struct LayoutKey {
        std::string text;
        std::string font;
        float fontSize = 0.0f;
        float width = 0.0f;
        bool wrap = false;
        bool allCaps = false;
        int pixelSize = 0;
        bool operator==(const LayoutKey&) const = default;
    };

    // What the line textures show.
    struct Look {
        std::string text;
        int pixelSize = 0;
        uint32_t rgb = 0;
        bool operator==(const Look&) const = default;
    };
    // A Text whose look changed this recently (a counter, a timer, a size or colour animation) is
    // cached as a changing one. Longer than a second, so that a clock's seconds count.
    static constexpr double kChangingSeconds = 2.0;

    void UpdateLayout(Renderer& renderer);
    // Lays the lines out with the current renderer for a query; false without one.
    bool LayOutForQuery();
    float BlockHeight() const;
    // The local y of the first line's top in rect, by the alignment.
    float BlockTop(const Rect& rect) const;
    // Notes the look drawn now and tells how its textures are cached.
    TextUse NoteLook(int pixelSize, Color drawColor);

    LayoutKey layoutKey_;
    std::vector<Line> lines_;
    float lineHeight_ = 0.0f;
    Look look_;
    bool drawn_ = false;
    double changedAt_ = -std::numeric_limits<double>::infinity();  // unscaled seconds
};

}  // namespace engine
