/*
 * Writes two small YAML documents to a temporary folder, bakes the folder into sprites and checks
 * the pixels, borders and problems that come out. The two files let one definition build on, or
 * clash with, one in the other.
 */
#include "tools/content/sprites/sprite_baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files.h"

namespace content {
namespace {

using testing::HasSubstr;

BakedSprites Bake(std::string_view first, std::string_view second = "{}") {
    const core::TemporaryFolder folder;
    EXPECT_TRUE(core::WriteFileAtomically(folder.Path() / "a.yaml", first));
    EXPECT_TRUE(core::WriteFileAtomically(folder.Path() / "more/b.yaml", second));
    return BakeSprites(folder.Path());
}

TEST(SpriteBaker, PaintsBoxesGlyphsAndTheirLikenesses) {
    const BakedSprites baked = Bake(R"(
red: {round: 10, fill: FF0000, edge: FFFFFF}
plus: {shape: circle, fill: 000000, glyph: plus, color: 00FF00})",
                                    "blue: {like: red, fill: 0000FF}\nalias: blue");
    ASSERT_THAT(baked.problems, testing::IsEmpty());

    // alias is like blue, which is like red in the other file: the rounded corners and white edge
    // come down that chain, while blue's own fill replaces red's. Going through Encode and Decode
    // shows that the border survives encoding.
    const auto alias = toolkit::SpriteImage::Decode(baked.sprites.at("alias").Encode());
    EXPECT_EQ(alias.border, (toolkit::Border{14, 14, 14, 14}));
    EXPECT_EQ(alias.bitmap.At(30, 30), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(alias.bitmap.At(30, 0), glm::u8vec4(255));
    EXPECT_EQ(alias.bitmap.At(0, 0).a, 0);

    const toolkit::SpriteImage& plus = baked.sprites.at("plus");
    EXPECT_EQ(plus.border, toolkit::Border{});
    EXPECT_EQ(plus.bitmap.At(64, 64), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(plus.bitmap.At(40, 40), glm::u8vec4(0, 0, 0, 255));
}

TEST(SpriteBaker, NamesTheFileAndLineOfEachFaultAndBakesTheRest) {
    const BakedSprites baked = Bake(R"(a: {glyph: no-such-glyph}
b: {fill: red}
c: {colour: FFFFFF}
d: d
good: {fill: FFFFFF})",
                                    "good: {fill: 000000}");
    // The order counts too: the clash between the files comes before the faults within a.yaml.
    EXPECT_THAT(baked.problems, testing::ElementsAre(HasSubstr("b.yaml:1: good is already defined"),
                                                     HasSubstr("a.yaml:1: a: unknown glyph"),
                                                     HasSubstr("a.yaml:2: b: 'red'"),
                                                     HasSubstr("a.yaml:3: c: unknown key"),
                                                     HasSubstr("a.yaml:4: d: it is like itself")));
    // Only good remains, as its second definition does not cost it the first.
    EXPECT_EQ(baked.sprites.size(), 1u);
}

}  // namespace
}  // namespace content
