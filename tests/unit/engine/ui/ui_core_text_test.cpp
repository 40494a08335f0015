/*
 * Checks how a text component splits its string into lines, measures them, maps points back to
 * lines and keeps its rendered textures. Most tests build a text on the fixture's canvas, set a
 * property or two, then query lines or preferred size without stepping a frame. The cache test is
 * the one that steps the host, because it depends on what gets drawn. Expected sizes come from
 * measuring other texts, so few font metrics are written into the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/loop/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestHost.h"
#include "unit/engine/ui/UiCoreTestSupport.h"

using namespace engine;

namespace {

class TextTest : public ::testing::Test {
protected:
    // The canvas is created in the initializer list, which works because host is declared before
    // it and members are constructed in declaration order.
    TextTest() : canvas(ui_core_test::MakeCanvas()) {}

    // Height is fixed at 400 units, which the line lookup test relies on when it computes where a
    // block of lines starts. Every call adds another object under the same canvas.
    Text* MakeText(const std::string& content, float width, bool wrap = true) {
        GameObject* object = GameObject::Create("text", canvas);
        object->transform->sizeDelta = {width, 400};
        Text* text = object->AddComponent<Text>();
        text->text = content;
        text->wrap = wrap;
        return text;
    }

    // The width of one unwrapped line, in canvas units.
    float Width(const std::string& line) { return MakeText(line, 100, false)->GetPreferredSize().x; }

    testing_support::TestHost host;
    GameObject* canvas;
};

TEST_F(TextTest, DefaultsToTheBundledFontAndIsNoRaycastTarget) {
    Text* text = MakeText("x", 100);
    EXPECT_EQ(text->font, Resources::DefaultFont());
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
}

TEST_F(TextTest, LineBreaksStartNewLines) {
    struct Case {
        std::string text;
        size_t lines;
    };
    // Both break forms count alike and can be mixed. Two breaks in a row keep the blank line
    // between them, giving 3, while an empty string has no lines at all rather than one blank
    // line.
    const std::vector<Case> cases = {
        {"one", 1}, {"one<br>two", 2}, {"one\ntwo", 2}, {"a<br>b\nc", 3}, {"a<br><br>b", 3}, {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeText(c.text, 1000)->GetLines().size(), c.lines) << c.text;
    }
    EXPECT_EQ(MakeText("a<br>b", 1000)->GetLines(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextTest, AllCapsDrawsTheLettersAsCapitalsAndKeepsTheText) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // The accented letter is two UTF-8 bytes and is expected to come through unchanged, as are
    // digits and signs.
    const std::vector<Case> cases = {
        {"Join and get reward", {"JOIN AND GET REWARD"}},
        {"Level 23", {"LEVEL 23"}},
        {"one<br>two", {"ONE", "TWO"}},
        {"caf\xC3\xA9 +1", {"CAF\xC3\xA9 +1"}},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.text, 1000);
        text->allCaps = true;
        EXPECT_EQ(text->GetLines(), c.lines) << c.text;
        EXPECT_EQ(text->text, c.text);
        // Switching the flag off must bring back the original spelling, so the capitals may not
        // outlive the flag in any stored layout.
        text->allCaps = false;
        EXPECT_EQ(text->GetLines().front(), MakeText(c.text, 1000)->GetLines().front()) << "as written again: " << c.text;
    }
}

TEST_F(TextTest, PreferredHeightCountsLinesWithSpacing) {
    const float one = MakeText("Ag", 1000)->GetPreferredSize().y;
    EXPECT_GT(one, 30.0f);  // a 40-unit font's line
    EXPECT_NEAR(MakeText("Ag<br>Ag<br>Ag", 1000)->GetPreferredSize().y, 3 * one, 0.01f);
    Text* spaced = MakeText("Ag<br>Ag", 1000);
    spaced->lineSpacing = 1.5f;
    // Spacing scales the step from one line to the next, not the first line's own height: 1 + 1.5
    // = 2.5 line heights for two lines.
    EXPECT_NEAR(spaced->GetPreferredSize().y, one * 2.5f, 0.01f);
    EXPECT_FLOAT_EQ(MakeText("", 1000)->GetPreferredSize().y, 0.0f);
}

TEST_F(TextTest, LineAtFindsTheLineDrawnAtAPointForEveryAlignment) {
    for (const TextAnchor alignment : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        Text* text = MakeText("one<br>two<br>three", 600);
        text->alignment = alignment;
        text->lineSpacing = 1.5f;
        const float one = MakeText("Ag", 1000)->GetPreferredSize().y;
        const float block = text->GetPreferredSize().y;
        // The block's top, in the text's local units, by where it sits in its 400-unit rectangle.
        const float top = alignment == TextAnchor::UpperLeft ? 200.0f : alignment == TextAnchor::MiddleCenter ? block / 2.0f : block - 200.0f;
        // Takes a distance below the block's top and turns it into the world point that LineAt
        // expects; local y grows upwards, hence the subtraction.
        const auto at = [&](float below) {
            return text->LineAt(text->transform->LocalToWorld().Apply({0.0f, top - below}));
        };
        const std::string name = std::to_string(static_cast<int>(alignment));
        EXPECT_EQ(at(1.0f), 0) << name;
        EXPECT_EQ(at(one * 1.5f - 1.0f), 0) << name;
        EXPECT_EQ(at(one * 1.5f + 1.0f), 1) << name;
        EXPECT_EQ(at(block - 1.0f), 2) << name;
        // Above and below the block, and outside the rectangle, no line.
        EXPECT_EQ(at(-2.0f), -1) << name;
        EXPECT_EQ(at(block + 2.0f), -1) << name;
        // The rectangle is 600 wide around its centre, so x = 301 lies one unit past the right
        // edge.
        EXPECT_EQ(text->LineAt(text->transform->LocalToWorld().Apply({301.0f, top - 1.0f})), -1) << name;
        // LineCentre gives a point that LineAt must map back to the same line. Index 3 is past the
        // last line and yields no value.
        for (int line = 0; line < 3; ++line) EXPECT_EQ(text->LineAt(*text->LineCentre(line)), line) << name;
        EXPECT_FALSE(text->LineCentre(3).has_value());
        text->gameObject->SetActive(false);
    }
    EXPECT_EQ(MakeText("", 600)->LineAt(canvas->transform->GetPosition().XY()), -1);
}

TEST_F(TextTest, WrapsAtWordsToTheWidth) {
    const float twoWords = Width("alpha beta");
    // One spare unit lets the first two words fit despite rounding, yet leaves no room for the
    // third.
    Text* text = MakeText("alpha beta gamma", twoWords + 1);
    EXPECT_EQ(text->GetLines(), (std::vector<std::string>{"alpha beta", "gamma"}));
    // The preferred width is that of the widest wrapped line, not of the rectangle, and the space
    // at the break adds nothing to it.
    EXPECT_NEAR(text->GetPreferredSize().x, twoWords, 0.01f);

    // Each paragraph wraps on its own.
    EXPECT_EQ(MakeText("alpha beta gamma<br>delta", twoWords + 1)->GetLines(),
              (std::vector<std::string>{"alpha beta", "gamma", "delta"}));
    // Without wrap the line runs past the rectangle.
    EXPECT_EQ(MakeText("alpha beta gamma", twoWords + 1, false)->GetLines().size(), 1u);
}

TEST_F(TextTest, AWordWiderThanTheRectBreaksBetweenCharacters) {
    const float width = Width("abcd") + 0.5f;
    Text* text = MakeText("go abcdefghij", width);
    const std::vector<std::string> lines = text->GetLines();
    // One line for "go" and at least two pieces of the long word, which starts on a line of its
    // own instead of filling the rest of the first.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "go");
    std::string joined;
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), width) << lines[i];
        joined += lines[i];
    }
    // Joining the pieces shows that no character is lost, repeated or replaced by a hyphen at a
    // break.
    EXPECT_EQ(joined, "abcdefghij");
}

TEST_F(TextTest, LayoutIsTheSameAtAnyWindowSize) {
    const std::string content = "the quick brown fox jumps over the lazy dog";
    Text* text = MakeText(content, 400);
    const std::vector<std::string> lines = text->GetLines();
    const Vector2 size = text->GetPreferredSize();
    ASSERT_GE(lines.size(), 2u);

    // The screen height is global state, so it is put back at the end. The checks in between are
    // EXPECTs, which let the test run on to that line even when they fail.
    const int savedHeight = Screen::height;
    Screen::height = 2560;
    EXPECT_EQ(text->GetLines(), lines);
    // Line breaks must match exactly, but measured sizes may drift by up to 3 percent between
    // window heights.
    EXPECT_NEAR(text->GetPreferredSize().x, size.x, size.x * 0.03f);
    EXPECT_NEAR(text->GetPreferredSize().y, size.y, size.y * 0.03f);
    Screen::height = savedHeight;
}

// A counter that shows a new value every frame does not push the stable texts out of the cache:
// the labels of a screen shown before are, after a thousand values, still the textures first
// rendered.
TEST_F(TextTest, ACounterNeverEvictsTheStableTexts) {
    const std::vector<std::string> labels = {"Play", "Level 12", "Settings"};
    std::vector<Text*> shown;
    for (const std::string& label : labels) {
        shown.push_back(MakeText(label, 1000, false));
        shown.back()->fontSize = 120;
    }
    Text* counter = MakeText("0", 1000, false);
    counter->fontSize = 200;
    // Draws the labels once before they are hidden; from then on only the counter is active.
    host.Step();
    for (Text* text : shown) text->gameObject->SetActive(false);

    Renderer& renderer = *host.GetEngine().GetRenderer();
    // Converts the labels' font size from canvas units to whole pixels, the unit the renderer is
    // asked in: at 2 units per pixel, 120 becomes 60.
    const int pixelSize = static_cast<int>(std::lround(120 / Canvas::CanvasUnitsPerPixel()));
    const auto serialOf = [&](const std::string& label) {
        return renderer.TextTexture(Resources::DefaultFont(), pixelSize, label, Color::White(), TextUse::Stable).serial;
    };
    std::vector<uint64_t> serials;
    for (const std::string& label : labels) serials.push_back(serialOf(label));
    for (int value = 1; value <= 1000; ++value) {
        // Multiplying by 37 gives a different string each step, from 37 up to 37000, so no step
        // can reuse the previous counter text.
        counter->text = std::to_string(value * 37);
        host.Step();
    }
    // An equal serial means the lookup returned the same texture as before the loop, not a fresh
    // rendering of the same label.
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(serialOf(labels[i]), serials[i]) << labels[i];
    // The cache must also stay bounded, at 18 MiB, so keeping every counter value would not be an
    // acceptable way to preserve the labels.
    EXPECT_LE(renderer.CachedTextureBytes(), size_t{18} << 20);
}

}  // namespace
