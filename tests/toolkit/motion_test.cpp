/*
 * Checks tweens, the player that starts a group of them, and springs, by running a set number of
 * frames and comparing values. A frame lasts 0.02 s here, so fifty make a second, and the expected
 * values follow from that.
 */
#include "tests/toolkit/ui_test_base.h"

namespace toolkit {
namespace {

using Tweens = UiTest;

TEST_F(Tweens, ReverseFromWhereTheyAreAndRunWhileTheGameIsPaused) {
    Object& object = Show("{widget: , tween_alpha: {duration: 1, enabled: false}}");
    TweenAlpha& tween = *object.Get<TweenAlpha>();
    std::vector<float> ended_at;
    tween.on_finished = [&] { ended_at.push_back(tween.Value()); };
    // The tweens below must go on although the game's time stands still.
    engine::Time::SetScale(0);
    EXPECT_EQ(object.Get<Widget>()->Alpha(), 1);

    tween.PlayForward();
    RunFrames(20);
    tween.PlayReverse();
    RunFrames(5);
    // 20 frames forward reach 0.4 and 5 back leave 0.3: turning round neither jumps nor starts
    // over.
    EXPECT_NEAR(object.Get<Widget>()->Alpha(), 0.3f, 1e-3f);
    RunFrames(100);
    tween.Restart();
    RunFrames(100);
    // The first run forward was cut short and reports nothing. The reverse run ends at 0, and the
    // restart runs forward again to 1.
    EXPECT_THAT(ended_at, testing::ElementsAre(0, 1));
}

TEST_F(Tweens, WaitRepeatAndReplay) {
    Object& object = Show(R"(
widget:
tween_position: {to: [100, 0], duration: 1, repeat: PingPong}
tween_rotation: {to: [0, 0, 360], duration: 1, repeat: Loop}
tween_height: {from: 10, to: 110, duration: 1, delay: 0.5, replay: true})");
    RunFrames(59);
    // These are the values at 1.2 s, one step more than the 59 frames run here. The position is on
    // its way back at 0.8, the rotation is 0.2 into its second turn, and the height is 0.7 s past
    // its delay: 10 + 70.
    EXPECT_NEAR(object.LocalPosition().x, 80, 0.1f);
    EXPECT_NEAR(object.LocalEuler().z, 72, 0.1f);
    EXPECT_NEAR(object.Get<Widget>()->Height(), 80, 0.1f);

    RunFrames(50);
    object.SetActive(false);
    object.SetActive(true);
    // The height goes back to its first value on activation, before any frame and in spite of the
    // delay.
    EXPECT_EQ(object.Get<Widget>()->Height(), 10);
}

TEST_F(Tweens, APlayerReportsWhenItsLastTweenHasEnded) {
    Object& object = Show(R"(
tween_player:
children: [{repeat: [0.1, 0.5], tween_scale: {to: 2, duration: $item, enabled: false}}])");
    int ends = 0;
    object.Get<TweenPlayer>()->on_finished = [&] { ++ends; };
    object.Get<TweenPlayer>()->Play();
    RunFrames(20);
    // After 0.4 s the tween of 0.1 s is over but that of 0.5 s is not; the player reports once,
    // for both.
    EXPECT_EQ(ends, 0);
    RunFrames(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(object.Child(1)->LocalScale(), Vec3(2));
}

TEST_F(Tweens, ASpringCoversItsShareEachMillisecondAndThenRests) {
    Object& object = Show("name: Moved");
    const SpringPosition& spring = SpringPosition::Begin(object, {100, 0, 0}, 20);
    RunFrames();
    // Each of the 20 ms in a frame takes 2% of what is left: 0.98 to the power of 20 is 0.668, so
    // 33.2 are covered.
    EXPECT_NEAR(object.LocalPosition().x, 100 * (1 - std::pow(0.98f, 20)), 0.01f);
    RunFrames(50);
    EXPECT_EQ(object.LocalPosition().x, 100);
    // At the target the spring switches itself off but stays on its object, so the reference is
    // still valid.
    EXPECT_FALSE(spring.IsEnabled());
}

}  // namespace
}  // namespace toolkit
