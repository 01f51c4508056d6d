/*
 * Checks how sprite recipes written in YAML become bitmaps, and how faults in them are reported.
 * UseFiles supplies the recipes, Find looks one up by name and its paint() makes the bitmap, while
 * Check gathers the faults of all recipes as messages with file and line. The last test calls
 * Check without supplying files, so it covers the game's own recipes.
 */
#include "toolkit/sprites/sprite_library.h"

#include "tests/engine/world_test_base.h"

namespace toolkit {
namespace {

using testing::StartsWith;

using Sprites = WorldTest;

TEST_F(Sprites, PaintBoxesGlyphsAndTheirLikenesses) {
    UseFiles({{"sprites/a.yaml", R"(
red: {round: 10, fill: FF0000, edge: FFFFFF}
plus: {shape: circle, fill: 000000, glyph: plus, color: 00FF00})"},
              {"sprites/more/b.yaml", "blue: {like: red, fill: 0000FF}\nalias: blue"}});

    // Follows two links: alias is a bare name, which stands for being like blue, and blue is like
    // red. The rounding and the white edge come from red, the fill from blue.
    const auto alias = SpriteLibrary::Find("alias");
    const Bitmap box = alias->paint();
    EXPECT_EQ(alias->border, (Border{14, 14, 14, 14}));
    EXPECT_EQ(box.size, alias->size);
    EXPECT_EQ(box.At(30, 30), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(box.At(30, 0), glm::u8vec4(255));
    // The corner pixel lies outside the rounding and stays transparent.
    EXPECT_EQ(box.At(0, 0).a, 0);

    const auto plus = SpriteLibrary::Find("plus");
    EXPECT_EQ(plus->border, Border{});
    EXPECT_EQ(plus->paint().At(64, 64), glm::u8vec4(0, 255, 0, 255));
    // This point is off both arms of the plus but still inside the circle, so the fill shows.
    EXPECT_EQ(plus->paint().At(40, 40), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(Sprites, AStampIsAnotherSpriteScaledIntoALayer) {
    UseFiles(
        {{"sprites/a.yaml", R"(dot: {size: 200, fill: FF0000, layers: [{fill: 0000FF, inset: 80}]}
corner: {size: 100, layers: [{stamp: dot, inset: [50, 50, 0, 0]}]}
endless: {stamp: endless})"}});

    const Bitmap corner = SpriteLibrary::Find("corner")->paint();
    // The inset leaves the stamp the square from 50 to 100, so dot shrinks from 200 to 50, a
    // quarter. Its inner layer, inset by 80, becomes inset by 20 and covers 70 to 80: nothing at
    // 45, red at 65, blue at 75.
    EXPECT_EQ(corner.At(45, 45).a, 0);
    EXPECT_EQ(corner.At(65, 65), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(corner.At(75, 75), glm::u8vec4(0, 0, 255, 255));
    // A recipe that stamps itself has to be reported rather than followed without end.
    EXPECT_THAT(SpriteLibrary::Check(),
                testing::ElementsAre("sprites/a.yaml:3: endless stamps itself"));
}

TEST_F(Sprites, EachFaultNamesItsFileAndLineAndSparesTheRest) {
    UseFiles({{"sprites/a.yaml", R"(a: {glyph: no-such-glyph}
b: {fill: red}
c: {colour: FFFFFF}
d: d
good: {fill: FFFFFF})"},
              {"sprites/b.yaml", "good: {fill: 000000}"}});
    // The order is part of the check: the name defined twice is reported before the faults inside
    // a.yaml, although its file comes later.
    EXPECT_THAT(SpriteLibrary::Check(),
                testing::ElementsAre(StartsWith("sprites/b.yaml:1: good is already defined"),
                                     StartsWith("sprites/a.yaml:1: there is no glyph"),
                                     StartsWith("sprites/a.yaml:2: red is not a colour"),
                                     StartsWith("sprites/a.yaml:3: a sprite has no key colour"),
                                     StartsWith("sprites/a.yaml:4: d is like itself")));
    // The second definition is refused, but the name can still be found.
    EXPECT_TRUE(SpriteLibrary::Find("good"));

    Build("name: x\nsprite: missing");
    // The line is that of the sprite key in the layout, not one in a recipe file.
    EXPECT_TRUE(log.Contains("test.yaml:2: there is no sprite missing"));
    log.Clear();
}

TEST_F(Sprites, TheGamesOwnRecipesAreSound) {
    EXPECT_THAT(SpriteLibrary::Check(), testing::IsEmpty());
}

}  // namespace
}  // namespace toolkit
