/*
 * Checks the conversions between values and text: formatting by pattern, strict parsing, rounding
 * and narrowing of numbers, and lengths counted in UTF-16 units.
 */
#include "core/format.h"

#include <gtest/gtest.h>

#include "core/numeric.h"
#include "core/parse.h"
#include "core/text.h"

namespace core {
namespace {

enum class Team { Blue, Red };
// Blue has no name, so that formatting it falls back to its number, 0.
std::string_view EnumName(Team team) { return team == Team::Red ? "RED" : ""; }

TEST(Format, StylesNumbers) {
    const struct {
        const char* pattern;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"{0:n0}", 1234567, "1,234,567"},
        {"{0:n0}", -999.5f, "-1,000"},
        {"{0:n0}", 0, "0"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:F1}", 7, "7.0"},
        {"{0:D2}", -5, "-05"},
        {"{0:00}", 123, "123"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:X2}", uint8_t{10}, "0A"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.f / 3, "0.3333333"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 1.0 / 3, "0.333333333333333"},
        {"{0}", true, "True"},
        {"{0}", Team::Red, "RED"},
        {"{0}", Team::Blue, "0"},
        {"[{0,3}]", "가", "[  가]"},
    };
    // 2.675f is stored slightly below 2.675 and still must give 2.68, so rounding the exact binary
    // value would fail. Halves go away from zero here, as -999.5 shows.
    for (const auto& test : cases) EXPECT_EQ(Format(test.pattern, test.value), test.expected);
}

TEST(Format, NeverFailsOnItsArguments) {
    EXPECT_EQ(Format("{1}{0}", "a", "b", "surplus"), "ba");
    // A missing argument leaves nothing in its place.
    EXPECT_EQ(Format("{0} and {1}", 1), "1 and ");
    EXPECT_EQ(Format("{{0}} {name} {0", 1), "{0} {name} {0");
}

TEST(Parse, TakesOnlyAWholeFieldInRange) {
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    EXPECT_EQ(Parse<float>("-1.5e1"), -15.f);
    EXPECT_TRUE(Parse<bool>("TRUE"));
    // 256 and -1 are whole numbers, but outside what uint8_t holds.
    for (const char* bad : {"", "1x", "1.0", "+-1", "256", "-1", "1 2"}) {
        EXPECT_THROW(Parse<uint8_t>(bad), ParseError) << bad;
    }
    EXPECT_FALSE(TryParse<float>("nan"));
}

TEST(Numeric, RoundsHalfToEvenAndWraps) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // The fraction goes first, then -1 wraps to 65535.
    EXPECT_EQ(Truncate<uint16_t>(-1.5), 65535);
    EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Text, CountsAndCutsByUtf16Units) {
    const std::string text = "a한😀";
    EXPECT_EQ(TextLength(text), 4);
    // The emoji takes two units, the third and fourth, so a cut at three drops it whole rather
    // than split it.
    EXPECT_EQ(TextPrefix(text, 3), "a한");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    EXPECT_EQ(ToUtf32("a\xED"), U"a\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

}  // namespace
}  // namespace core
