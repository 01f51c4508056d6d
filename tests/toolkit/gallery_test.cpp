/*
 * Puts a layout file on screen for each test and checks it three ways: by the pixel colours of a
 * capture, by the state of its widgets after simulated input, and by the number of draw calls. The
 * fixture's constructor loads the layout, so each test starts from a fresh one. Positions are in
 * layout units, which ToScreen turns into pixels.
 */
#include "core/files.h"
#include "engine/render/rendering.h"
#include "tests/toolkit/ui_test_base.h"

namespace toolkit {
namespace {

struct Gallery : UiTest {
    Gallery() {
        Show(core::ReadTextFile(core::SourceFolder() / "tests/toolkit/gallery.yaml").value());
    }

    // Image rows run opposite to screen rows, so y is flipped: pixel row 0 reads image row size.y
    // - 1.
    static glm::ivec3 ColorAt(const engine::Image& image, Vec2 position) {
        const glm::ivec2 pixel = ToScreen(position);
        return image.At(pixel.x, image.size.y - 1 - pixel.y);
    }
};

MATCHER_P3(IsNear, r, g, b, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    // The distance is taken over the three channels together: 2 off in each gives 3.5 and passes,
    // 3 off in each gives 5.2 and fails.
    return glm::distance(Vec3(arg), Vec3(r, g, b)) < 4;
}

TEST_F(Gallery, DrawsTintsFillsFadesAndClips) {
    const engine::Image image = Capture("toolkit/gallery");
    const auto backdrop = IsNear(0x0B, 0x14, 0x30);
    EXPECT_THAT(ColorAt(image, {-290, 520}), IsNear(255, 0, 0));
    EXPECT_THAT(ColorAt(image, {-140, 520}), IsNear(76, 76, 76));
    EXPECT_THAT(ColorAt(image, {450, 520}), IsNear(133, 137, 151));
    EXPECT_THAT(ColorAt(image, {-410, 550}), IsNear(0x4F, 0x95, 0xEF));
    EXPECT_THAT(ColorAt(image, {-470, 550}), backdrop);
    // The seventh row reaches beyond the list.
    EXPECT_THAT(ColorAt(image, {-400, -850}), testing::Not(backdrop));
    // With the check before it, this brackets the edge where the list is clipped, between -850 and
    // -880.
    EXPECT_THAT(ColorAt(image, {-400, -880}), backdrop);
}

TEST_F(Gallery, AnswersRealPointerAndKeyEvents) {
    Tap("Toggle");
    Drag({-270, 80}, {225, 60});
    Drag({-250, -700}, {-250, -300}, 10, 30);
    Drag({400, -640}, {200, -640});
    Tap("Input");
    Type("Queen 여왕");
    RunFrames(50);
    // Finger 1 stays down until after the capture, so that the picture shows the pressed state.
    Pointer(Action::Down, {-350, 350}, 1);
    Named<TextInput>("Input").Focus();
    Capture("toolkit/gallery_used");
    Pointer(Action::Up, {-350, 350}, 1);

    EXPECT_TRUE(Named<Toggle>("Toggle").Value());
    EXPECT_NEAR(Named<Slider>("Slider").Value(), 0.75f, 0.001f);
    EXPECT_EQ(Named<CenterOnChild>("Carousel").Centered()->name, "Page2");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Queen 여왕", "Row 9"}));
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Row 2")));

    const auto prompt = Prompt::Open({.text = "A notice that is long enough to wrap in its box",
                                      .title = "Notice",
                                      .hint = "What every member sees first",
                                      .multiline = true});
    RunFrames();
    Capture("toolkit/prompt");
}

TEST_F(Gallery, TakesOneDrawCallForEachPanelUnlessAWidgetNeedsItsOwn) {
    // Prepares anew at each call, so that a count includes what changed since the last one.
    const auto draw_calls = [] {
        engine::Rendering::Prepare();
        return engine::Rendering::Collect(EventCamera::Current()->GetCamera()).size();
    };
    // Three panels, one of which the picture splits in three.
    EXPECT_EQ(draw_calls(), 5u);

    Widget& red = Named<Widget>("Red");
    Widget& next = Named<Widget>("Gray");
    // Asking for the queue has an effect: the widget gets a draw call of its own. Its panel is
    // split around it, which adds two calls, 5 + 2 = 7.
    red.RenderQueue();
    EXPECT_EQ(draw_calls(), 7u);
    // Whole queue numbers this far apart leave two free between the neighbours: after 3000 comes
    // 3003 at the earliest.
    EXPECT_GT(next.RenderQueue().value(), red.RenderQueue().value() + 2);
}

}  // namespace
}  // namespace toolkit
