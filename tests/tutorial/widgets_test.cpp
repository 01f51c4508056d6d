// The overlay's widgets and the manager's masks, with the game's own overlay.
#include "tutorial/widgets/widgets.h"

#include "app/developer/tutorial_tester.h"
#include "app/layers.h"
#include "net/protocol/game/tutorial_messages.h"
#include "tests/ui/lobby_test_base.h"
#include "toolkit/text/markup.h"
#include "tutorial/tool_set.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/nickname_popup.h"

namespace {

using engine::Vec2;
using TUTO::TTool;
using Index = NetDefine::TUTORIAL_INDEX;

/// A frame takes 0.02 s.
class Overlay : public LobbyTest {
protected:
    // Init comes first, as the block is set on the manager it prepares. With the interface blocked
    // and the tutorial open, touches reach the overlay's layer but not the ordinary windows.
    Overlay() {
        manager.Init();
        manager.BlockInput(/*ui=*/true, /*tutorial=*/false);
        RunFrames();
    }

    static TTool& Tools() { return *TTool::Instance; }
    static bool IsUp(const auto& widget) { return widget->object().IsActive(); }

    /// The adviser's label, typing plainly at 20 characters per second.
    TU_TWE& PlainTypewriter() {
        // The window is open and settled before its effect is changed. At 20 characters per second
        // one is due every 2.5 frames, and with no fade and no pause at a period the timing
        // depends on the character count alone. Without full dimensions the label holds just the
        // part typed so far, which the tests compare.
        TTool::Open_CharacterWindow({0, 0}, {});
        RunFrames(20);
        TU_TWEC& effect = *Tools().tt_LeftSide->twe_Msg;
        effect.charsPerSecond = 20;
        effect.fadeInTime = effect.delayOnPeriod = 0;
        effect.keepFullDimensions = false;
        return *Tools().tt_LeftSide;
    }

    TUTO::TManager& manager = *TUTO::TManager::Instance();
    int calls = 0;
    // Handed to the widgets as their callback, so that calls tells how often they have reported.
    const std::function<void()> count = [this] { ++calls; };
};

// The fade runs on unscaled time: 24 frames, 0.48 s, are too few and 27 frames, 0.54 s, are
// enough. The closing fade would take longer than the few frames run here, so its report and the
// hidden tint come from the tap.
TEST_F(Overlay, AFadeRunsWhileTimeIsStoppedAndATapEndsIt) {
    engine::Time::SetScale(0);
    TTool::Open_TintWindow(count);
    RunFrames(24);
    EXPECT_EQ(calls, 0);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Tools().ib_Tint->sp_Screen->Alpha(), Tools().ib_Tint->defaultAlpha);

    TTool::Close_TintWindow(count);
    TapAt({0, 0});
    RunFrames();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(IsUp(Tools().ib_Tint));
}

TEST_F(Overlay, TheFocusDimsAllButItsRectangle) {
    // A white sheet on the ordinary layer gives the overlay something to dim, so that red near 255
    // means untouched.
    Build("{layer: UI, panel: 1, sprite: {name: white, size: [1080, 1920]}}",
          MeGM::Instance()->go_UIRoot.get());
    TTool::Open_FocusWindow({200, 300}, {250.9f, 99.5f}, count);
    RunFrames(30);
    // The size is cut to whole units, not rounded: 250.9 becomes 250 and 99.5 becomes 99.
    EXPECT_EQ(Tools().ib_Focus->wg_Focus->Size(), Vec2(250, 99));
    Capture("tutorial/focus");
    RunFrames();
    const engine::Image image = Capture("tutorial/focus");
    // Picture rows run downwards, so y is negated before the conversion.
    const auto brightness = [&](Vec2 position) {
        const Vec2 pixel = ToScreen({position.x, -position.y});
        return image.At(pixel.x, pixel.y).r;
    };
    // The opening is centred on (200, 300) and reaches 125 to either side. The point 100 to the
    // right is inside and the one 150 to the right is outside. The last point mirrors the centre,
    // so a focus placed with y upside down would fail.
    EXPECT_GT(brightness({300, 330}), 240);
    EXPECT_LT(brightness({350, 330}), 130);
    EXPECT_LT(brightness({200, -300}), 130);
}

TEST_F(Overlay, ABoxWidensAsItOpensAndCanCloseAtOnce) {
    const auto box = Tools().tb_Explain;
    TTool::Open_ExplainWindow({0, 100}, count);
    // The width goes from 238 to 1008 and passes 623, the mean of the two, at the fifth frame. The
    // opening is reported by the twelfth.
    EXPECT_EQ(box->wg_This->Width(), 238);
    RunFrames(5);
    EXPECT_NEAR(box->wg_This->Width(), 623, 2);
    RunFrames(7);
    EXPECT_EQ(box->wg_This->Width(), 1008);
    EXPECT_EQ(calls, 1);
    // Closing without a callback takes no frame: the box is down as soon as the call returns.
    TTool::Close_ExplainWindow();
    EXPECT_FALSE(IsUp(box));
}

TEST_F(Overlay, TypingTakesWholeCharactersAndNoTimeForTags) {
    const TU_TWE& text = PlainTypewriter();
    // The first character stands at once, the second is due after 0.05 s and the third after 0.10
    // s, so three frames (0.06 s) show two and six (0.12 s) show all. A tag that took typing time
    // would delay these. The Korean letters are several bytes long in UTF-8, so a typer that
    // counted bytes would cut them.
    TTool::Text_CharacterExplain("가[FFD662]나[-]c", count);
    EXPECT_EQ(text.lb_Msg->Text(), "가");
    RunFrames(3);
    EXPECT_EQ(text.lb_Msg->Text(), "가[FFD662]나");
    EXPECT_EQ(calls, 0);
    RunFrames(3);
    EXPECT_EQ(toolkit::StripTags(text.lb_Msg->Text()), "가나c");
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlay, ATextReportsItsEndExactlyOnce) {
    TU_TWE& text = PlainTypewriter();
    const std::string sentence = "A sentence that takes a while.";
    TTool::Text_CharacterExplain(sentence, count);
    // The first tap completes the text. The second tap and the 100 frames after it must not report
    // again; the 30 characters would have taken about 1.5 s, and 100 frames last 2 s.
    Tap("tt_LeftSide");
    RunFrames();
    EXPECT_EQ(text.lb_Msg->Text(), sentence);
    Tap("tt_LeftSide");
    RunFrames(100);
    // The exchange sets the count back to zero, so that the next case starts afresh.
    EXPECT_EQ(std::exchange(calls, 0), 1) << "tapped";

    TTool::Text_CharacterExplain("!", count);
    RunFrames(10);
    EXPECT_EQ(std::exchange(calls, 0), 1) << "one character";

    // A text that is replaced while it is being typed drops its callback, and only the new text
    // reports.
    TTool::Text_CharacterExplain(sentence, [] { ADD_FAILURE() << "the replaced text reports"; });
    TTool::Text_CharacterExplain("New", count);
    RunFrames(10);
    EXPECT_EQ(text.lb_Msg->Text(), "New");
    EXPECT_EQ(std::exchange(calls, 0), 1) << "replacing";

    TTool::Text_CharacterExplain(sentence, count);
    // Hiding in the middle of a text must not count as reaching its end.
    text.Hide();
    EXPECT_EQ(calls, 0) << "hidden";
}

TEST_F(Overlay, TheNextButtonTakesOneTapAfterItHasFadedIn) {
    // A tap one frame after opening is ignored. Ten frames later the button takes the first tap,
    // and the second finds the callback spent. The taps land in the middle of the screen, not on a
    // named object.
    TTool::Open_NextButton(Tools().object(), count);
    RunFrames();
    TapAt({0, 0});
    EXPECT_EQ(calls, 0);
    RunFrames(10);
    TapAt({0, 0});
    TapAt({0, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlay, StoppingHidesEverythingAndNoWidgetCallsBack) {
    PlainTypewriter();
    // Leaves many callbacks pending at once: typing, fading, waiting for a click and a delayed
    // hide. The 50 frames after the stop last a second, longer than the 0.5 given to the hide.
    TTool::Text_CharacterExplain("Still typing", count);
    TTool::Open_TintWindow(count);
    TTool::Show_PressThis({0, 0}, {200, 200}, count);
    Tools().ib_Clear->Show(count);
    Tools().to_Spot->Show({.onClick = count});
    Tools().to_Line->Show({.onClick = count});
    Tools().ao_Circle->Show(0, 0, 2);
    Tools().ao_Circle->Hide(0, 0.5f, /*disable=*/true, count);
    manager.StopTutorial();
    RunFrames(50);
    EXPECT_FALSE(toolkit::Locate(Tools().object()).visible);

    // Being hidden could mask a callback that was kept. Each child is therefore switched on again
    // and clicked directly, and none may call back.
    for (engine::Object* widget : Tools().object().Children()) {
        widget->SetActive(true);
        widget->Send("OnClick");
    }
    RunFrames(50);
    EXPECT_EQ(calls, 0);
}

TEST_F(Overlay, APointerGlidesAlongItsPathAgainAndAgain) {
    const auto pointer = Tools().ao_Circle;
    const engine::Object& marker = *pointer->object().Find("sp_Circle");
    // The four numbers are the start and the end of the path, x before y, stored under the index
    // that Show is given first.
    pointer->posList[1] = {-100, -200, 300, 400};
    pointer->Show(1, 0, 1);
    // One pass takes 50 frames, a second. The marker still rests at the start after 5 frames and
    // is at the end after 40; the last 10 complete the pass, so the second round reads the same
    // moments.
    for (int pass = 0; pass < 2; ++pass) {
        RunFrames(5);
        EXPECT_EQ(Vec2(marker.LocalPosition()), Vec2(-100, -200));
        RunFrames(35);
        EXPECT_EQ(Vec2(marker.LocalPosition()), Vec2(300, 400));
        RunFrames(10);
    }
    pointer->Hide(0, 0, /*disable=*/true, count);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsUp(pointer));
}

TEST_F(Overlay, ThePlainTyperEndsAWhileAfterItsLastCharacter) {
    auto& typer = *Build("{bind: lb_Target, label: , TU_Typer: }").Get<TU_Typer>();
    // Two characters stand after 0.22 s, so at an even pace all four do soon after 0.4 s. The end
    // is flagged later, between 0.82 s and 0.94 s, which leaves time to read.
    typer.SetMsg("가나다라");
    typer.StartRoutine(typer.Type_Msg());
    RunFrames(11);
    EXPECT_EQ(typer.object().Get<toolkit::Label>()->Text(), "가나");
    RunFrames(30);
    EXPECT_FALSE(typer.IsTypeEnd);
    RunFrames(6);
    EXPECT_TRUE(typer.IsTypeEnd);
}

using Manager = Overlay;

TEST_F(Manager, OpensOnlyTheLayersThatMayTakeTouches) {
    const auto ui_mask = engine::MaskOf(engine::kUiLayer);
    const auto overlay = engine::MaskOf(QD::kTutorialUiLayer);
    const auto system = engine::MaskOf(QD::kSystemUiLayer);
    // A reference, so that each check below reads the camera's present mask.
    const engine::LayerMask& mask = manager.UICam->event_mask;
    manager.StopTutorial();
    EXPECT_EQ(mask, ui_mask | system);

    // A step that is refused logs an error and leaves the mask alone. One that is accepted sends
    // its request and shuts the ordinary interface, while the system layer stays open.
    manager.RequestTutorial(Index::PVP_5);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("(PVP_5)")));
    log.Clear();
    EXPECT_EQ(mask, ui_mask | system);

    manager.RequestTutorial(Index::SUMMON);
    EXPECT_THAT(TakeSent(), testing::ElementsAre("C_G_TUTORIAL_EVENT"));
    EXPECT_EQ(mask, system);

    // The total block closes even the system layer. BlockInput then sets the mask from its own
    // arguments, in spite of that block.
    MeGM::SetInputBlockAll(true);
    EXPECT_EQ(mask, 0u);
    manager.BlockInput(/*ui=*/true, /*tutorial=*/false);
    EXPECT_EQ(mask, overlay | system);
    MeGM::SetInputBlockAll(false);
}

TEST_F(Manager, AStepIsOpenOnlyWhileItIsListedAsSuchOrForced) {
    // The list holds the steps still open, so a step missing from it counts as cleared. The test
    // flag reopens SUMMON but has no effect on PVP_5.
    NiStub_G2C::TutorialList.AddNew().nTutoID = ToInt(Index::CREATE_NICK);
    EXPECT_FALSE(manager.IsCleared(Index::CREATE_NICK));
    EXPECT_TRUE(manager.IsCleared(Index::SUMMON));
    manager.TEST_SUMMON = manager.TEST_PVP_5 = true;
    EXPECT_FALSE(manager.IsCleared(Index::SUMMON));
    EXPECT_TRUE(manager.IsCleared(Index::PVP_5));
}

TEST_F(Manager, StoppingAScenarioPutsItsWindowsBackOnTheirLayer) {
    const engine::Object& popup = NL_Nick::Instance()->object();
    // Copied before the scenario starts, because playing it changes the popup's layer to the one
    // that the tutorial's mask lets through.
    const int own_layer = popup.layer;
    manager.PlayTutorial(Index::CREATE_NICK, nullptr);
    EXPECT_EQ(popup.layer, QD::kTutorialUiLayer);
    manager.StopTutorial();
    EXPECT_EQ(popup.layer, own_layer);
}

// The free cube goes on without cards, to lead to the first match.
TEST_F(Manager, AScenarioWithoutItsDataStopsAndLeavesInputOpen) {
    const auto empty = NetworkLib::New<Protocol::CGamePacket::G_C_TUTORIAL_EVENT>();
    // The log is cleared in each round, so both steps must report the missing cards themselves.
    // After the error neither the playing state nor the block may remain, or the player could
    // touch nothing.
    for (const Index index : {Index::PVP_1_CUBE_OPEN, Index::PVP_2_CUBE_OPEN}) {
        manager.PlayTutorial(index, empty);
        RunFrames();
        EXPECT_FALSE(manager.IsPlaying || manager.IsBlocked);
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("holds no cards")));
        log.Clear();
    }
}

// A finished account would be answered with a restart, so the tester asks the server for nothing.
TEST_F(Manager, TheTestersSpacePlaysTheOpeningAndAStopsIt) {
    Build("{Tester_TUO: }");
    RunFrames();
    // The tester listens to typed text. What was sent is checked after starting and again after
    // stopping, so neither may make a request.
    Type(" ");
    EXPECT_EQ(manager.CurrentNetID, Index::OPENING);
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    Type("a");
    EXPECT_FALSE(manager.IsPlaying);
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
}

}  // namespace
