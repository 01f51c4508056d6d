/*
 * Checks the removal of markup tags, the colours they give to characters, line breaking, and
 * shrinking text to a box. Limits are mostly given as the width of a sample text measured in the
 * same style, so the tests hold without knowing the measures of the font.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toolkit/text/font.h"
#include "toolkit/text/markup.h"
#include "toolkit/text/text_layout.h"

namespace toolkit {
namespace {

TextStyle Style(float size = 40) { return {.font = &Font::Regular(), .size = size}; }

// Lays the text out without a limit, which gives its natural width.
float WidthOf(std::string_view text) { return LayOutText(text, Style()).Size().x; }

TEST(Markup, OnlyColourAlphaAndClosingTagsAreRemoved) {
    // A tag is two, six or eight hex digits of either case, or a minus sign. A closing tag with
    // nothing to close is removed too. Other lengths, other letters, empty brackets and a tag
    // without its end stay as text.
    const std::pair<std::string, std::string> cases[] = {
        {"[FFD662FF]gold[-] [ffd662]too", "gold too"},
        {"a[00]b[-][-]", "ab"},
        {"[Clan] [1] [-1] [12345] [GG] [] [", "[Clan] [1] [-1] [12345] [GG] [] ["},
        {"[[FF0000]x]", "[x]"},
        {"[FF0000", "[FF0000"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripTags(text), plain);
}

TEST(TextLayout, ColoursNestAndAnAlphaTagOutlastsThem) {
    // The closing tag after c returns to the red of b. The tag 00 sets a separate alpha, which f
    // keeps at 0 although its own colour is opaque.
    const auto placed = LayOutText("a[FF0000]b[00FF0080]c[-]d[00]e[0000FFFF]f", Style()).characters;
    ASSERT_EQ(placed.size(), 6u);
    // No colour is stored for a character outside the tags.
    EXPECT_FALSE(placed[0].color);
    EXPECT_EQ(placed[2].color, glm::vec4(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(placed[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(placed[3].alpha, 1);
    EXPECT_EQ(placed[5].alpha, 0);
}

TEST(TextLayout, WrapsAtBlanksAndSplitsOnlyWordsWiderThanALine) {
    const auto wrapped = [](std::string_view text, std::string_view widest) {
        return WithLineBreaks(text, LayOutText(text, Style(), WidthOf(widest)));
    };
    EXPECT_EQ(wrapped("one two three", "one two"), "one two\nthree");
    // The first letter of the second word would still fit, but the word moves down whole; the
    // break in the text itself is kept.
    EXPECT_EQ(wrapped("여왕을 지켜라\n끝", "여왕을 지"), "여왕을\n지켜라\n끝");
    EXPECT_EQ(wrapped("가나다라마", "가나"), "가나\n다라\n마");
    // A byte that is not valid UTF-8 must come through unchanged.
    EXPECT_EQ(wrapped("ab \xFF", "a long line"), "ab \xFF");
}

TEST(TextLayout, ShrinksUntilTheTextFitsItsBox) {
    EXPECT_EQ(ShrinkTextToFit("Shop", Style(), {200, 40}).font_size, 40);

    const TextLayout one_line = ShrinkTextToFit("Enhance every card", Style(), {200, 40}, 1);
    EXPECT_EQ(one_line.line_widths.size(), 1u);
    // The lower bound catches shrinking further than needed.
    EXPECT_THAT(one_line.Size().x, testing::AllOf(testing::Gt(185), testing::Le(200)));

    const TextLayout word = ShrinkTextToFit("Achievement", Style(), {200, 200});
    // The box is high enough for several lines, but a single word is made smaller rather than
    // split.
    EXPECT_EQ(word.line_widths.size(), 1u);
}

}  // namespace
}  // namespace toolkit
