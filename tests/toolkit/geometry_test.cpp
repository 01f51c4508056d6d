/*
 * Checks the quads that sprites are drawn from, and the packer that places rectangles on a square
 * page. The geometry tests build quads with AddSliced, cut them with CutToFill where a fill is
 * tested, and judge the result by area and centre of gravity, so that they do not depend on how
 * many quads there are.
 */
#include "toolkit/drawing/geometry.h"

#include <gtest/gtest.h>

#include "toolkit/drawing/shelf_packer.h"

namespace toolkit {
namespace {

constexpr Rect kArea{{0, 0}, {100, 100}};
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// The area of the quads and their centre of gravity, roughly.
std::pair<float, glm::vec2> Measure(const Quads& quads) {
    float area = 0;
    glm::vec2 moment(0);
    for (const Quad& quad : quads) {
        const auto& p = quad.positions;
        // Half the cross product of the diagonals is the area of the quad; the absolute value
        // makes the winding irrelevant.
        const glm::vec2 a = p[2] - p[0], b = p[3] - p[1];
        const float part = std::abs(a.x * b.y - a.y * b.x) / 2;
        area += part;
        // The mean of the corners is exact for a rectangle but leans to one side in other shapes,
        // hence the tolerance of 3 in the fill test.
        moment += part * (p[0] + p[1] + p[2] + p[3]) / 4.0f;
    }
    // Without any area the moment is still zero and is returned as it is, which avoids 0 / 0 for
    // the fill of amount 0.
    return {area, area > 0 ? moment / area : moment};
}

TEST(Geometry, AFillKeepsItsShareOnTheRightSide) {
    // A radial fill begins with the quarter around (75, 75) and ends with the one around (25, 75).
    // At 0.75 only that last one is missing, so the centre is (50 - 0.25 * 25) / 0.75 = 58.3
    // across and (50 - 0.25 * 75) / 0.75 = 41.7 up.
    const struct {
        Fill fill;
        float amount;
        bool invert;
        glm::vec2 center;
    } cases[] = {
        {Fill::Horizontal, 0.2f, false, {10, 50}}, {Fill::Horizontal, 0.2f, true, {90, 50}},
        {Fill::Vertical, 0.5f, false, {50, 25}},   {Fill::Radial, 0.25f, false, {75, 75}},
        {Fill::Radial, 0.25f, true, {25, 75}},     {Fill::Radial, 0.75f, false, {58.3f, 41.7f}},
        {Fill::Radial, 0, false, {0, 0}},
    };
    for (const auto& [fill, amount, invert, center] : cases) {
        Quads quads;
        AddSliced(quads, kArea, kWholePicture, {64, 64}, {20, 20, 20, 20});
        CutToFill(quads, kArea, fill, amount, invert);
        const auto [area, gravity] = Measure(quads);
        EXPECT_NEAR(area, amount * 10000, 1);
        EXPECT_LT(glm::distance(gravity, center), 3);
    }
}

TEST(Geometry, ABorderShrinksEvenlyInAnAreaSmallerThanItself) {
    Quads quads;
    AddSliced(quads, {{0, 0}, {100, 20}}, kWholePicture, {64, 64}, {20, 20, 20, 20});
    // Borders of 20 + 20 do not fit a height of 20, so they are halved to 10, and those at the
    // sides with them.
    EXPECT_EQ(quads.front().positions[2], glm::vec2(10, 10));
    EXPECT_FLOAT_EQ(Measure(quads).first, 2000);
}

TEST(ShelfPacker, PlacesWithoutOverlapUntilThePageIsFull) {
    ShelfPacker packer(128);
    std::vector<Rect> placed;
    for (int i = 0;; ++i) {
        // Widths run from 5 to 34 and heights from 5 to 24 in a mixed order: 5 x 5, 12 x 16, 19 x
        // 7 and so on. The loop has no other end than a refusal by the packer.
        const glm::ivec2 size(5 + i * 7 % 30, 5 + i * 11 % 20);
        const std::optional<glm::ivec2> corner = packer.Place(size);
        if (!corner) break;
        const Rect rect{*corner, *corner + size};
        EXPECT_LE(std::max(rect.max.x, rect.max.y), 128);
        for (const Rect& other : placed) EXPECT_TRUE(rect.Intersection(other).IsEmpty());
        placed.push_back(rect);
    }
    // A packer that refused at once would pass the loop above, so a least number of rectangles is
    // demanded too.
    EXPECT_GT(placed.size(), 25u);
}

}  // namespace
}  // namespace toolkit
