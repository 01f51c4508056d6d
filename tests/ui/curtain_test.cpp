/*
 * Steps the two curtain components through frames and reads the alpha they leave on their sprite
 * or panel.
 */
#include "ui/curtain.h"

#include "tests/engine/world_test_base.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/sprite.h"

namespace {

using Curtain = WorldTest;

TEST_F(Curtain, FadesAtTimeScaleZeroAndANewFadeEndsTheRunningOne) {
    engine::Object& object = Build("{NUCurtain: {sp_Curtain: .}, sprite: {size: 10}}");
    NUCurtain& curtain = *object.Get<NUCurtain>();
    const toolkit::Sprite& sprite = *object.Get<toolkit::Sprite>();
    auto& caller = engine::Object::Create("Caller").Add<engine::Component>();
    engine::Time::SetScale(0);
    RunFrames();

    // 0.2 s of a 0.5 s fade leave 1 - 0.2 / 0.5 = 0.6.
    curtain.Off(0.5f);
    RunFrames(2, 0.1);
    EXPECT_NEAR(sprite.Alpha(), 0.6f, 0.001f);

    // The new fade starts from clear, not from 0.6: 0.2 s of 0.4 s give 0.5. The handle tells the
    // caller when it is done.
    const engine::RoutineHandle darkening = caller.StartRoutine(curtain.Show(0.4f));
    RunFrames(2, 0.1);
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 0.001f);
    RunFrames(4, 0.1);
    EXPECT_FALSE(darkening.IsRunning());
    EXPECT_EQ(sprite.Alpha(), 1);

    // A fade of no length still ends with the object inactive, and alpha stops at 0.01, not zero.
    curtain.Off(0);
    RunFrames(2);
    EXPECT_FALSE(object.IsActive());
    EXPECT_FLOAT_EQ(sprite.Alpha(), 0.01f);
}

TEST_F(Curtain, ADelayedFadeCountsOnlyTheFramesInWhichItsObjectIsActive) {
    engine::Object& object = Build("{NU_Curtain: {target: ., acFade: linear}, panel: {}}");
    const toolkit::Panel& panel = *object.Get<toolkit::Panel>();
    engine::Object& related = engine::Object::Create("Related");

    // Only 5 + 6 frames count towards the delay, as the 20 in between pass with the related object
    // inactive. The twelfth counted frame starts the fade.
    object.Get<NU_Curtain>()->FadeIn(0.1f, related);
    RunFrames(5);
    related.SetActive(false);
    RunFrames(20);
    related.SetActive(true);
    RunFrames(6);
    EXPECT_EQ(panel.Alpha(), 0);
    RunFrames();
    EXPECT_GT(panel.Alpha(), 0);
    RunFrames(5);
    EXPECT_EQ(panel.Alpha(), 1);

    object.Get<NU_Curtain>()->FadeOut(0.1f, 1.f);
    // Forty frames fall within the delay; twenty more cover its rest and the fade.
    RunFrames(40);
    EXPECT_EQ(panel.Alpha(), 1);
    RunFrames(20);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
