/*
 * Plays the training scene by touch and watches its scene counter. One test taps through scenes 1
 * to 27, using the next button while a bubble is up and the lit target otherwise, and compares
 * pictures to see what is dimmed. The other asks to quit by the back key and then goes on. Both
 * switch the fixture's own root off before the scene is built.
 */
#include "tutorial/scenarios/walkthrough.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "tests/toolkit/ui_test_base.h"
#include "ui/popups/yes_no_popup.h"

namespace {

using engine::Vec2;

class Walkthrough : public UiTest {
protected:
    static bool IsUp(std::string_view name) { return engine::World::Find(name); }
    static Vec2 PlaceOf(std::string_view name) {
        return engine::World::Find(name)->LocalPosition();
    }
    // ToScreen counts y upwards while picture rows count downwards, so y is negated first. Only
    // the blue channel is read.
    static int Brightness(const engine::Image& image, Vec2 position) {
        const Vec2 pixel = ToScreen({position.x, -position.y});
        return image.At(pixel.x, pixel.y).b;
    }
};

TEST_F(Walkthrough, EachTapOnNextOrOnTheLitTargetAdvancesOneScene) {
    ui.SetActive(false);
    const auto& training = *engine::Instantiate("scenes/Training").GetInChildren<PH_Tutorial>();
    RunFrames(3);
    const engine::Image clear = Capture("walkthrough/message");
    EXPECT_FALSE(IsUp("Leave"));

    int targets = 0;
    for (int scene = 1; scene < 28; ++scene) {
        ASSERT_EQ(training.currentScene, scene);
        // These two scenes open with a pause: after 140 frames nothing can be tapped yet, and 15
        // more must bring up a bubble or a target.
        if (scene == 7 || scene == 14) {
            RunFrames(140);
            EXPECT_FALSE(IsUp("go_Bubble") || IsUp("go_Next") || IsUp("go_Arrow"));
            RunFrames(15);
        }
        if (IsUp("go_Bubble")) {
            Tap("go_Next");
        } else {
            const Vec2 target = PlaceOf("Target" + std::to_string(targets++));
            // The third target, Target2, is measured. A point 80 right and 60 up keeps its
            // brightness, while one 120 right and 70 up is darker.
            if (targets == 3) {
                const engine::Image lit = Capture("walkthrough/target");
                const Vec2 inside = target + Vec2(80, 60);
                EXPECT_EQ(Brightness(lit, inside), Brightness(clear, inside));
                for (const Vec2 outside : {target + Vec2(120, 0), PlaceOf("Target9")})
                    EXPECT_LT(Brightness(lit, outside + Vec2(0, 70)),
                              Brightness(clear, outside + Vec2(0, 70)));
            }
            // A tap 100 units above the target must change nothing, which proves that the next tap
            // is what advances the scene.
            TapAt(target + Vec2(0, 100));
            ASSERT_EQ(training.currentScene, scene);
            TapAt(target);
        }
        RunFrames(2);
    }
    EXPECT_EQ(targets, 13);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("1-1")));
    log.Clear();
    EXPECT_FALSE(IsUp("go_Bubble") || IsUp("go_Next") || IsUp("go_Arrow"));

    // After it the scene says that the walkthrough is over, and offers the way out.
    Capture("walkthrough/end");
    EXPECT_THAT(toolkit::VisibleTexts(), testing::Contains(testing::HasSubstr("마쳤습니다")));
    Tap("Leave");
    ASSERT_TRUE(NL_YN::IfActive());
    EXPECT_EQ(NL_YN::Instance()->openType, NL_YN::Q_QUIT_APPLICATION);
}

TEST_F(Walkthrough, TheBackKeyAsksWhetherToQuitAndNoGoesOn) {
    QD::OPTION::INFO::Language = QD::CONST::Lang_English;
    ui.SetActive(false);
    const auto& training = *engine::Instantiate("scenes/Training").GetInChildren<PH_Tutorial>();
    RunFrames(3);
    Press(engine::Key::Back);
    ASSERT_TRUE(NL_YN::IfActive());
    EXPECT_EQ(NL_YN::Instance()->openType, NL_YN::Q_QUIT_APPLICATION);
    Capture("walkthrough/back");
    EXPECT_FALSE(log.Contains("[TextNotFound]"));
    // In the walkthrough's language, whichever the player has chosen.
    EXPECT_THAT(toolkit::VisibleTexts(), testing::Contains("게임을 종료할까요?"));

    Tap("No");
    EXPECT_FALSE(NL_YN::IfActive());
    // Scene 1 has waited under the question, so one tap leads to scene 2.
    Tap("go_Next");
    EXPECT_EQ(training.currentScene, 2);
}

}  // namespace
