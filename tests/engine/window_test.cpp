/*
 * Builds small scenes from YAML and checks that a camera's screen, ray, viewport and matrix
 * conversions agree, then that an offscreen window at half resolution still fills its picture,
 * maps pointer clicks to the reduced pixels and reports a quit event.
 */
#include "engine/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/engine/world_test_base.h"

namespace engine {
namespace {

using Cameras = WorldTest;

TEST_F(Cameras, RaysAndProjectionsAgreeInALetterboxedViewport) {
    const Camera& camera =
        *Build("{at: [0, 10, -10], rotate: [45, 0, 0], camera: {viewport: [0.2, 0.1, 0.6, 0.5]}}")
             .Get<Camera>();
    // The viewport's centre as a fraction of the screen: 0.2 + 0.6 / 2 = 0.5 across and 0.1 + 0.5
    // / 2 = 0.35 up.
    const Vec2 middle = Vec2(0.5f, 0.35f) * Vec2(Screen::Size());
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen({0, 0, 0})), middle), 0.01f);

    const Vec3 ground(2, 0, 3);
    const Vec3 seen = camera.WorldToScreen(ground);
    EXPECT_TRUE(seen.x > middle.x && seen.y > middle.y);
    EXPECT_LT(glm::distance(camera.ScreenRay(seen).HitPlane(kUp).value(), ground), 0.01f);

    const Vec4 drawn = camera.Projection() * camera.View() * Vec4(ground, 1);
    // Dividing by w gives -1 to 1, which halving and adding 0.5 turns into the viewport's 0 to 1.
    EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w * 0.5f + 0.5f, camera.ScreenToViewport(seen)),
              1e-4f);
}

using Windows = WorldTest;

TEST_F(Windows, ALowerResolutionStillFillsTheWindowAndScalesItsPointer) {
    Window window({.offscreen = true});
    Build("camera: {background: FF0000, viewport: [0, 0.5, 1, 0.5]}");
    Screen::SetResolution(Screen::NativeSize() / 2);
    const Image image = window.Capture();
    EXPECT_EQ(image.size, Screen::kDefaultSize / 2);
    // Row 0 is the picture's top, while viewport y counts from the bottom, so the upper half is
    // red.
    EXPECT_EQ(image.At(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(0, image.size.y - 1), glm::u8vec4(0, 0, 0, 255));
    window.Draw();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .x = 270,
                               .y = 240}};
    SDL_PushEvent(&click);
    EXPECT_TRUE(window.PollEvents());
    ASSERT_EQ(Input::Events().size(), 1u);
    // Halved, x is 270 / 2 = 135; y is flipped first, (960 - 240) / 2 = 360.
    EXPECT_EQ(std::get<PointerEvent>(Input::Events()[0]).position, Vec2(135, 360));
    RunFrames();
    Screen::SetResolution(Screen::NativeSize());

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PollEvents());
}

}  // namespace
}  // namespace engine
