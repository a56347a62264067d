// Text: measuring, wrapping, alignment, line spacing, rich-text colours, best fit, and odd input (no font,
// empty and enormous strings).
#include "engine/render/Font.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UiFixture.h"

#include <algorithm>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::UiTest;
using namespace Engine::UI;

// Checks text layout at two levels: TextGenerator called directly with hand-made settings, and the
// Text component on the fixture's canvas, read back through its geometry. Expected sizes are
// measured from the default font and scaled to 32 px rather than written as constants, so the
// assertions follow whichever font is loaded. Tests of Text build a label, change it and mostly
// step a frame before reading vertices. Log captures count the warnings for odd input. The last
// test covers the colour parser and writer on their own.
class TextTest : public UiTest {
protected:
    // The pivot at (0, 0) puts the rect's lower-left corner at the origin, with y upwards. Quads
    // inside the rect therefore run from 0 to width and from 0 to height, which the wrapping and
    // alignment tests rely on.
    static TextGenerationSettings Settings(float width, float height, int size = 32) {
        TextGenerationSettings s;
        s.font = Font::Default().get();
        s.fontSize = size;
        s.generationExtents = Vector2(width, height);
        s.pivot = Vector2(0, 0);
        return s;
    }
    // A font size is an em: the default font's metrics scaled to the 32 px the settings use.
    static float At32() { return 32.0f / Font::Default()->emSize(); }
    // Holds for one unwrapped line at 32 px. A test at another size must scale the result itself,
    // as the 16 px case does by halving it.
    static float Width(std::string_view text) { return Font::Default()->MeasureText(text).x * At32(); }
    static float LineHeight() { return Font::Default()->lineHeight() * At32(); }
};

TEST_F(TextTest, TheFontIsThereAndHasGlyphs) {
    // Everything below measures against the system font; without it these tests mean nothing.
    ASSERT_GT(Font::Default()->Glyph(U'W').advance, 0.0f);
    // A failed ASSERT ends just this test and the others still run, so look here first when many
    // of them fail together.
    ASSERT_NE(Font::Default()->name(), "blank");
}

TEST_F(TextTest, PreferredWidthIsTheWidestLineAndScalesWithTheSize) {
    TextGenerator g;
    // The 10 px extent is far narrower than the word, yet the result is the full width: the
    // preferred width ignores wrapping.
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("Hello", Settings(10, 10)), Width("Hello"));
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("Hello", Settings(10, 10, 16)), Width("Hello") / 2);
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("ab\nabcdef\nabc", Settings(10, 10)), Width("abcdef"));
    // The height, unlike the width, does depend on wrapping at the extent's width; 1000 keeps the
    // word on one line.
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("one", Settings(1000, 10)), LineHeight());
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("", Settings(10, 10)), 0.0f);
    // An empty string has no lines at all, so its height is 0 and not one line height.
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("", Settings(10, 10)), 0.0f);
}

TEST_F(TextTest, LongTextWrapsAtWordsWithinTheWidth) {
    TextGenerator g;
    // Two words and their space, plus a pixel so that rounding cannot push the second word down.
    // Four words then fill exactly two lines.
    const float w = Width("abcd abcd") + 1;
    auto s = Settings(w, 1000);
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("abcd abcd abcd abcd", s), 2 * LineHeight());
    g.Populate("abcd abcd abcd abcd", s);
    EXPECT_EQ(g.lineCount(), 2);
    for (const GlyphQuad& q : g.quads()) EXPECT_LE(q.max.x, w + 0.5f);

    // A word longer than the line is broken inside the word.
    g.Populate("abcdefghijklmnopqrstuvwxyz", Settings(Width("abcdefgh"), 1000));
    // With eight letters to a line, 26 letters need four lines, but narrow letters let some lines
    // hold more, so the check asks for at least three.
    EXPECT_GE(g.lineCount(), 3);
    // Breaking inside a word must not drop or add a letter.
    EXPECT_EQ(g.characterCountVisible(), 26);

    // Overflow keeps one line however long.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    g.Populate("abcd abcd abcd abcd", s);
    EXPECT_EQ(g.lineCount(), 1);
}

TEST_F(TextTest, LinesThatDoNotFitAreTruncatedUnlessOverflowIsAllowed) {
    TextGenerator g;
    // Room for two and a half lines: the third does not fit whole, so it is dropped rather than
    // drawn in part.
    auto s = Settings(1000, LineHeight() * 2.5f);
    // Populate returns false when text was cut off, in agreement with truncated().
    EXPECT_FALSE(g.Populate("1\n2\n3\n4", s));
    EXPECT_EQ(g.lineCount(), 2);
    EXPECT_TRUE(g.truncated());
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_TRUE(g.Populate("1\n2\n3\n4", s));
    EXPECT_EQ(g.lineCount(), 4);
}

TEST_F(TextTest, LineSpacingMultipliesTheDistanceBetweenLines) {
    TextGenerator g;
    auto s = Settings(1000, 1000);
    s.lineSpacing = 2.0f;
    // The first line counts once and each of the two further lines adds twice the line height: 1 +
    // 2 * 2 = 5.
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("a\nb\nc", s), LineHeight() * (1 + 2 * 2));
    g.Populate("a\na", s);
    ASSERT_EQ(g.quads().size(), 2u);
    // Both lines hold the same letter, so the difference of their tops is the distance between the
    // lines. The first line has the larger y because y grows upwards.
    EXPECT_NEAR(g.quads()[0].max.y - g.quads()[1].max.y, 2 * LineHeight(), 1.0f);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    struct Case {
        TextAnchor anchor;
        float left, top;  // of the block, from the rect's left and top
    };
    TextGenerator g;
    const float w = Width("MM");
    // The expected offsets are the space left over beside a block one line high and w wide: none
    // for the upper left, half of it for the centre, all of it for the lower right.
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                          {TextAnchor::MiddleCenter, (300 - w) / 2, (200 - LineHeight()) / 2},
                          {TextAnchor::LowerRight, 300 - w, 200 - LineHeight()}};
    for (const Case& c : cases) {
        auto s = Settings(300, 200);
        s.textAnchor = c.anchor;
        g.Populate("MM", s);
        ASSERT_EQ(g.quads().size(), 2u);
        // The first glyph's box starts near the pen; its top is under the ascent line.
        const GlyphQuad& q = g.quads()[0];
        const float glyphLeft = Font::Default()->Glyph(U'M').offset.x * At32();
        EXPECT_NEAR(q.min.x, c.left + glyphLeft, 0.5f) << static_cast<int>(c.anchor);
        // The table counts down from the rect's top while quads count up from its bottom, hence
        // 200 minus the offset.
        const float blockTop = 200 - c.top;
        EXPECT_LE(q.max.y, blockTop + 0.5f) << static_cast<int>(c.anchor);
        // The distance from the ascent line to the top of the letter depends on the font, so the
        // test accepts anything within one line height.
        EXPECT_GE(q.max.y, blockTop - LineHeight()) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, ColourTagsWithAndWithoutHashColourTheirRun) {
    struct Case {
        const char* text;
        Color32 tagged;
        std::size_t visible;  // glyphs drawn
    };
    // Six digits give full alpha, and a fourth pair sets it: hex 80 is 128. Names and quoted
    // values work too. Tags produce no quads, so each string draws three glyphs.
    const Case cases[] = {
        {"<color=#FF0000>ab</color>c", Color32(255, 0, 0, 255), 3},
        {"<color=00FF00>ab</color>c", Color32(0, 255, 0, 255), 3},
        {"<color=#0000ff80>ab</color>c", Color32(0, 0, 255, 128), 3},
        {"<color=yellow>ab</color>c", Color32(255, 255, 0, 255), 3},
        {"<color=\"#FF0000\">ab</color>c", Color32(255, 0, 0, 255), 3},
    };
    TextGenerator g;
    for (const Case& c : cases) {
        auto s = Settings(1000, 100);
        s.color = Color::white;
        g.Populate(c.text, s);
        ASSERT_EQ(g.quads().size(), c.visible) << c.text;
        EXPECT_EQ(g.quads()[0].color, c.tagged) << c.text;
        EXPECT_EQ(g.quads()[1].color, c.tagged) << c.text;
        // The glyph after the closing tag returns to the base colour from the settings.
        EXPECT_EQ(g.quads()[2].color, Color32(255, 255, 255, 255)) << c.text;
    }
}

TEST_F(TextTest, WhatIsNotATagIsShownAsText) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    // Unknown tags, unreadable colours and tags without a closing bracket stay in the text. A
    // closing color tag is removed even if its opening tag was kept, as the notacolour row shows.
    // The last row uses the three-digit form.
    const Case cases[] = {
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<size=20>big</size>", "big"},
        {"a < b > c", "a < b > c"},
        {"<colour=red>x", "<colour=red>x"},
        {"<color=notacolour>x</color>", "<color=notacolour>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"5 <color=#F00>4</color>", "5 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextGenerator::StripRichText(c.text), c.stripped) << c.text;
    TextGenerator g;
    auto s = Settings(1000, 100);
    s.richText = false;
    g.Populate("<b>x</b>", s);
    // With rich text off the markup is drawn as well: 3 + 1 + 4 = 8 characters.
    EXPECT_EQ(g.characterCountVisible(), 8);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    TextGenerator g;
    auto s = Settings(Width("Hello") * 0.5f, 1000);  // half the width of the word at 32 px
    // Horizontal overflow keeps the word on one line but does not lift the width limit for best
    // fit; the size still has to shrink to the rect.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 4;
    s.resizeTextMaxSize = 64;
    g.Populate("Hello", s);
    // Half the width means half of 32, so 16 sits right on the limit and rounding may settle on
    // 15.
    EXPECT_GE(g.fontSizeUsedForBestFit(), 15);
    EXPECT_LE(g.fontSizeUsedForBestFit(), 16);
    s.generationExtents = Vector2(10000, 10000);
    g.Populate("Hello", s);
    // The font size in the settings is 32, yet the result is 64: best fit grows up to its own
    // maximum.
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 64);
}

TEST_F(TextTest, ATextComponentDrawsItsStringAndReportsItsSize) {
    auto* text = MakeRect("label", {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
    text->SetFont(Font::Default());
    text->SetFontSize(32);
    text->SetText("Score 120");
    text->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_EQ(text->EngineGeometry().currentVertCount(), 8 * 4);  // one quad per visible glyph
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(text->EngineGeometry().vertices()[0].color.a, 128);
    EXPECT_NEAR(text->preferredWidth(), Width("Score 120"), 0.5f);  // from the atlas baked for 32 px
    // No frame passes between this change and the reads below, so both getters must already
    // reflect the new string.
    text->SetText("");
    EXPECT_EQ(text->EngineGeometry().currentVertCount(), 0);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 0.0f);
}

TEST_F(TextTest, AMissingFontFallsBackToTheDefaultWithOneWarning) {
    LogCapture log;
    std::shared_ptr<Font> missing = Font::Load("/no/such/font.ttf", 20);
    EXPECT_EQ(missing, nullptr);
    auto* text = MakeRect("label", {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
    text->SetFont(missing);
    text->SetText("still shown");
    // Three frames, so that a warning repeated every frame would show up in the count below.
    Step(3);
    EXPECT_EQ(text->activeFont(), Font::Default().get());
    EXPECT_GT(text->EngineGeometry().currentVertCount(), 0);
    EXPECT_EQ(log.Count("has no font", LogLevel::Warning), 1);
}

TEST_F(TextTest, AnEnormousTextIsCutOffNotAllDrawn) {
    // The rect is so large, and vertical overflow so permissive, that the glyph limit is what cuts
    // the text.
    auto* text = MakeRect("label", {0, 0}, {100000, 100000})->gameObject()->AddComponent<Text>();
    text->SetFont(Font::Default());
    text->SetFontSize(8);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    LogCapture log;
    text->SetText(std::string(200000, 'x'));
    Step();
    // Each glyph takes four vertices, so the limit on glyphs becomes a limit on vertices.
    EXPECT_LE(text->EngineGeometry().currentVertCount(), TextGenerator::kMaxGlyphs * 4);
    EXPECT_GT(text->EngineGeometry().currentVertCount(), 0);
    EXPECT_EQ(log.Count("too long", LogLevel::Warning), 1);
}

TEST_F(TextTest, ZeroSizeAndBrokenInputDrawNothingAndDoNotCrash) {
    auto* text = MakeRect("label", {0, 0}, {200, 50})->gameObject()->AddComponent<Text>();
    text->SetFont(Font::Default());
    text->SetText("abc\xff\xfe\x01\t\r\n def");  // malformed UTF-8 and control characters
    Step();
    EXPECT_GT(text->EngineGeometry().currentVertCount(), 0);
    // A size of 0 is accepted and draws nothing; the negative size below is stored as 0.
    text->SetFontSize(0);
    Step();
    EXPECT_EQ(text->EngineGeometry().currentVertCount(), 0);
    text->SetFontSize(-5);
    EXPECT_EQ(text->fontSize(), 0);
    // A usable size again, so that the empty result below comes from the negative rect alone.
    text->SetFontSize(20);
    text->rectTransform()->SetSizeDelta({-100, -100});
    Step();
    EXPECT_EQ(text->EngineGeometry().currentVertCount(), 0);
    // NaN must not be kept: it would spread through the line positions into the vertices. The
    // spacing reads back as 1.
    text->SetLineSpacing(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.0f);
}

TEST_F(TextTest, ColorUtilityReadsAndWritesHtmlColours) {
    Color c;
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("#00FF00", c));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c), "00FF00");
    // In the short forms each digit is doubled: F, 0, F, 8 become FF, 00, FF, 88.
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("#F0F8", c));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), "FF00FF88");
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("Orange", c));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c), "FFA500");
    const Color before = c;
    // Here the hash is required, so 00FF00 is refused although a rich-text tag accepts it. A
    // refused string must leave the output colour as it was.
    for (const char* bad : {"", "#", "#12345", "#GGGGGG", "rouge", "00FF00"}) {
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, c)) << bad;
        EXPECT_TRUE(c.Equals(before)) << bad;
    }
    // Channels are clamped before they are written: 2 gives FF, -1 gives 00, and 0.5 rounds to
    // 128, hex 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.5f)), "FF0080");
}

}  // namespace
}  // namespace Engine
