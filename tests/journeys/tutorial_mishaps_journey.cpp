// The tutorial when things go otherwise: clumsy fingers, lost matches, quitting and refusals.
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "lobby/campaign/chapter_map.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/tutorial_messages.h"
#include "tests/journeys/tutorial_steps.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/panel.h"
#include "tutorial/scenarios/battle_lesson.h"
#include "ui/popups/simple_popup.h"

namespace {

using enum NetDefine::TUTORIAL_INDEX;
using Protocol::ErrorNum;

// Disturbs the lessons with stray touches, long waits, lost matches, quits, cut links and
// refusals, then checks that the battle runs again, the interface is free and the right lesson
// comes next. Most tests bring a lesson to a named step with Follow(lesson, step), cause the
// mishap there, and let Follow(lesson) play the rest. What a lesson does after Restart depends on
// what the server has recorded by then. FailNext applies to the next request of that name, so it
// is called just before the move that sends it.
class TutorialMishaps : public LessonJourney {
protected:
    /// Of the adviser's box.
    static constexpr double kOpeningSeconds = 0.3;

    // Takes the whole list, the Queen included, without looking at isDead. A lone Queen counts as
    // 1, so tests compare against an earlier count or expect one more than their units.
    static int MyUnits() { return core::Count(BiBattleInfo::MyHQ()->spawnedUnitList); }

    void Restart() {
        Quit();
        LogIn();
    }

    /// Refuses that request, which the move at that step leads to.
    void Refuse(const std::string& request, Lesson lesson, std::string_view step) {
        AllowError("the tutorial");
        // Reaching the step first keeps the refusal for the request made there; set any earlier,
        // it could hit a request of the same name from a previous step.
        Follow(lesson, step);
        sandbox.FailNext(request, ErrorNum::INVALID_TUTORIAL);
        Follow(lesson);
        CloseRefusal();
        ExpectFreeInterface();
    }

    void CloseRefusal() {
        WaitFor("NL_Simple");
        Capture("refusal");
        Tap("NL_Simple/OK");
        WaitUntilGone("NL_Simple");
    }

    void Surrender() {
        // While the lesson blocks the interface, Back opens no question, so pressing it too soon
        // would leave the tap on Yes without a popup.
        RunUntil("the battle to be free", [] { return !Manager().IsBlocked; });
        Press(engine::Key::Back);
        Tap("NL_YN/Yes");
    }

    /// Stops the lesson where it holds the battle frozen.
    void ExpectAStopToLetTheBattleGo(Lesson lesson, std::string_view step) {
        Follow(lesson, step);
        RunFor(1);
        // Energy serves as the clock of the battle: it grows while the battle runs and stands
        // still while it is frozen. The second before this reading lets the freeze take hold.
        const auto energy = BiBattleInfo::MyHQ()->GetQueenEnergy();
        RunFor(2);
        // If energy were rising already, the growth after StopTutorial would prove nothing, so the
        // test ends here.
        ASSERT_EQ(BiBattleInfo::MyHQ()->GetQueenEnergy(), energy) << "the battle runs";
        Manager().StopTutorial();
        RunFor(2);
        EXPECT_GT(BiBattleInfo::MyHQ()->GetQueenEnergy(), energy) << "the battle stays frozen";
    }
};

TEST_F(TutorialMishaps, ATapOnTypingTextContinuesOnceAndStrayTouchesDoNothing) {
    LogIn();
    // The text of B_1 is still being typed when the tap comes. That one tap moves on to B_3, and
    // the next one, at B_3, must not count as a further step.
    Follow(OPENING, "B_1");
    Tap("tt_Center");
    RunFrames(3);
    ASSERT_EQ(Step(), "B_3");
    const int queen_alone = MyUnits();
    const engine::Object& mark = *Tools().fxs[TUTO::TTool::kTapHere];
    const engine::Vec3 framed = mark.LocalPosition();
    Tap("tt_Center");
    // Beside the way, the mark shakes.
    TapAt(PointAt({0, -573}));
    RunFrames(2);
    Capture("beside_the_way");
    EXPECT_NE(mark.LocalPosition(), framed) << "a tap beside the way went unanswered";
    Press(engine::Key::Back);
    RunFor(1);
    // The shake has to die out and leave the mark where it was, or it would no longer frame its
    // target.
    EXPECT_LT(glm::distance(mark.LocalPosition(), framed), 0.01f);
    EXPECT_EQ(MyUnits(), queen_alone);
    EXPECT_FALSE(IsVisible("NL_YN"));
    Follow(OPENING, "D_1");
    // The card played at B_3 has brought five units by now, and the stray touches before it none.
    EXPECT_EQ(MyUnits(), queen_alone + 5);

    Follow(OPENING, "F_4");
    // Both points are read while the step shows its marks, so that the wrong moves and the right
    // one start from the same card.
    const engine::Vec2 card = PointOf("io_Box"), lane = PointAt(Tools().ao_Circle->endPos);
    TapAt(card);
    Drag(card, PointAt({400, 0}));
    Drag(card, PointAt({-190, -800}));
    RunFor(1);
    // A tap and two drops off the lane have played nothing: the count is still the Queen's and the
    // first five.
    EXPECT_EQ(MyUnits(), queen_alone + 5);
    // A flick is on the lane at its first move.
    Drag(card, lane, 1);
    RunFor(1);
    // The flick alone has played the card, which adds one unit: five from before and this one make
    // six.
    EXPECT_EQ(MyUnits(), queen_alone + 6);

    for (const char* step : {"G_3", "H_3"}) {
        Follow(OPENING, step);
        // Neither a tap on the card nor a drop far from the marked spot may play it, so the step
        // stays the same.
        Tap("io_Box");
        Drag(PointOf("io_Box"), PointAt({-500, 800}));
        RunFor(1);
        EXPECT_EQ(Step(), step);
    }
    Follow(OPENING);
    Follow(SUMMON, "A_1");
}

// A box that has opened is not left empty for a frame more.
TEST_F(TutorialMishaps, TheAdviserSpeaksAsSoonAsItsBoxHasOpened) {
    BeginWith({CREATE_NICK});
    Follow(CREATE_NICK, "A_1");
    RunUntil("the box", [&] { return Tools().tb_Character->object().IsActive(); });
    RunFor(kOpeningSeconds);
    RunFrames(2);
    Capture("first_letter");
    EXPECT_FALSE(Tools().tt_LeftSide->lb_Msg->Text().empty());
}

TEST_F(TutorialMishaps, ABattleWaitsForASlowReaderBeyondItsTimeLimit) {
    BeginWith({OPENING, PVP_1_WIN});
    for (const auto& [lesson, step] : {std::pair(OPENING, "F_4"), std::pair(PVP_1_WIN, "N_1")}) {
        Follow(lesson, step);
        RunFor(310);
        ASSERT_TRUE(IsPlaying());
        // These are the steps after each battle. Reaching them shows that the battle can still be
        // played out after the long wait, not merely that it is still open.
        Follow(lesson, lesson == OPENING ? "J_1" : "S_1");
        Follow(lesson);
    }
}

TEST_F(TutorialMishaps, ALessonOutlastsAMinimisedWindowAndALostLink) {
    BeginWith({OPENING, PVP_1_WIN});
    for (const auto& [lesson, step] : {std::pair(OPENING, "B_3"), std::pair(PVP_1_WIN, "N_1")}) {
        Follow(lesson, step);
        const auto energy = BiBattleInfo::MyHQ()->GetQueenEnergy();
        for (const bool minimised : {true, false}) {
            engine::World::NotifyPause(minimised);
            RunFor(1);
        }
        // The handler stays with the web client and may outlive this pass of the loop, so it
        // shares ownership of the flag instead of referring to a local variable.
        const auto is_back = std::make_shared<bool>();
        // Set before the link is cut, so that the answer to the reconnection cannot slip by
        // unnoticed.
        CiNetworkMgr::webClient->SetEventOn("G_C_RECONNECT", [is_back](auto&) { *is_back = true; });
        sandbox.Cut("game");
        RunUntil("the link", [&] { return *is_back; });
        PointOf("io_Box");
        RunFor(2);
        // Neither the pause nor the new link may let the frozen battle go; only the lesson's next
        // move does.
        EXPECT_EQ(BiBattleInfo::MyHQ()->GetQueenEnergy(), energy) << "the battle has thawed";
        Follow(lesson, lesson == OPENING ? "J_1" : "S_1");
        Follow(lesson);
    }
}

TEST_F(TutorialMishaps, AFallenUnitIsNotFollowedWhenItsViewIsUsedAgain) {
    BeginWith({PVP_1_WIN});
    Follow(PVP_1_WIN, "L_4");
    // Two means the Queen and the scout, whose view is then the last in the list.
    RunUntil("the scout", [] { return MyUnits() == 2; });
    const auto view = BiBattleInfo::MyHQ()->spawnedUnitList.back();
    const TUTO::WatchedUnit scout(view);
    EXPECT_TRUE(scout.IfAlive());

    Follow(PVP_1_WIN, "R_1");
    // The test only means something if the same view is in the list again, now for another unit.
    // The watcher must tell the unit it was given from the view that carried it.
    ASSERT_THAT(BiBattleInfo::MyHQ()->spawnedUnitList, testing::Contains(view));
    EXPECT_FALSE(scout.IfAlive());
}

TEST_F(TutorialMishaps, AnOpeningStoppedEarlyLetsItsBattleGo) {
    LogIn();
    ExpectAStopToLetTheBattleGo(OPENING, "D_1");
}

// There the opponent's script has frozen the battle, and the lesson was to let it go.
TEST_F(TutorialMishaps, ASecondMatchStoppedEarlyLetsItsBattleGo) {
    BeginWith({PVP_2_WIN});
    ExpectAStopToLetTheBattleGo(PVP_2_WIN, "E_1");
}

TEST_F(TutorialMishaps, ALostMatchIsNotReportedAndItsLessonIsRepeated) {
    BeginWith({PVP_1_WIN, PVP_2_WIN});
    for (const Lesson lesson : {PVP_1_WIN, PVP_2_WIN}) {
        // Counted afresh for each lesson, since the first pass of the loop has already added a
        // report.
        const size_t reports = sandbox.Requests("C_G_TUTORIAL_EVENT").size();
        Follow(lesson, "R_1");
        Surrender();
        Follow(lesson, "U_1");
        PointOf("bt_Next");
        Capture("try_again");
        Follow(lesson, "U_8");
        Capture("exit");
        const auto& exit = WaitFor("DH_PVP/bt_Exit");
        EXPECT_LT(glm::distance(TUTO::TTool::PositionOf(exit),
                                TUTO::TTool::PositionOf(Tools().io_Box->object())),
                  30);
        // This ends the lost round, with no report sent. The same call below then plays the lesson
        // a second time, and that win adds exactly one.
        Follow(lesson);
        EXPECT_EQ(sandbox.Requests("C_G_TUTORIAL_EVENT").size(), reports);

        Follow(lesson);
        EXPECT_EQ(sandbox.Requests("C_G_TUTORIAL_EVENT").size(), reports + 1);
    }
}

// A lesson that the server records when it begins is not given again; the others start over.
TEST_F(TutorialMishaps, QuittingResumesWithTheFirstLessonThatIsOpen) {
    // The order follows what is still open after each restart. PVP_1_WIN comes back after D_5 and
    // N_1, but not after T_3, when the match is won. SUMMON and the cube lessons are not repeated,
    // so PVP_2_WIN is followed directly by CREATE_NICK.
    const std::pair<Lesson, const char*> stops[] = {
        {OPENING, "F_4"},     {SUMMON, "C_5"},          {PVP_1_WIN, "D_5"}, {PVP_1_WIN, "N_1"},
        {PVP_1_WIN, "T_3"},   {PVP_1_CUBE_OPEN, "F_2"}, {PVP_2_WIN, "F_3"}, {PVP_2_WIN, "T_3"},
        {CREATE_NICK, "A_8"}, {CREATE_NICK, "B_1"}};
    LogIn();
    for (const auto& [lesson, step] : stops) {
        Follow(lesson, step);
        Restart();
        // The opening starts over after the restart and has to be finished before SUMMON can be
        // reached.
        if (lesson == OPENING) Follow(OPENING);
    }
    WaitForLobby();
    ExpectFreeInterface();
    // The last stop, B_1, lies after the name was accepted, so the restart goes straight to the
    // lobby with the name in place.
    EXPECT_EQ(NiStub_G2C::MyNick, kNickname);
    // The missed cube lesson does not come late, to ask for a name again.
    Tap("LH_Main/bt_PVP");
    PointOf("LH_PVP/Match");
    ExpectFreeInterface();

    Press(engine::Key::Back);
    Tap("LH_Main/bt_Deck");
    Follow(UNIT_ENHANCE, "필요재화_지급");
    Restart();
    WaitForLobby();
    // Quitting the enhancement has used it up; the free run is the one lesson left.
    EXPECT_THAT(NiStub_G2C::TutorialList,
                testing::ElementsAre(testing::Pointee(
                    testing::Field(&Protocol::CGamePacket::CTutoInfo::nTutoID, ToInt(AUTO_GAME)))));
    ExpectFreeInterface();

    // The server has played the free run when it was asked for the lesson.
    Tap("LH_Main/bt_Mission");
    // The free run's lesson needs stages with three stars to speak of, so these are won first.
    for (const int stage : {1, 2, 3}) WinStage(stage);
    Follow(AUTO_GAME, "한번진행_누르기_표시");
    Restart();
    WaitForLobby();
    EXPECT_THAT(NiStub_G2C::TutorialList, testing::IsEmpty());
    Tap("LH_Main/bt_Mission");
    WaitFor("Stage1");
    // A lesson that wrongly began again would do so shortly after the map opens; the frames give
    // it time to show.
    RunFrames(10);
    ExpectFreeInterface();
}

// The server has granted the last cube when its lesson began, so the name is asked for next.
TEST_F(TutorialMishaps, QuittingTheLastCubeLessonGoesOnWithTheNickname) {
    BeginWith({PVP_2_WIN, PVP_2_CUBE_OPEN, CREATE_NICK});
    Follow(PVP_2_WIN);
    Follow(PVP_2_CUBE_OPEN, "F_2");
    Restart();
    Follow(CREATE_NICK);
    ExpectFreeInterface();
    EXPECT_EQ(sandbox.Stored().user.strNickName, kNickname);
    // The account's own record too, which the player's chat lines carry.
    EXPECT_EQ(NiStub_G2C::UserInfo->strNickName, kNickname);

    Tap("LH_Main/bt_PVP");
    PointOf("LH_PVP/Match");
    ExpectFreeInterface();
}

TEST_F(TutorialMishaps, ARefusedStepLeavesTheLobbyFreeAndIsAskedForAgain) {
    // The first report goes out as the lesson begins, with no step to wait for, so the refusal has
    // to be in place before BeginWith.
    sandbox.FailNext("C_G_TUTORIAL_EVENT", ErrorNum::INVALID_TUTORIAL);
    BeginWith({SUMMON});
    CloseRefusal();
    ExpectFreeInterface();

    Restart();
    // Getting to B_1 shows that the refused lesson was offered again; the tap on the shop there
    // then sends the request that is refused next.
    Refuse("C_G_SHOP_ENTER", SUMMON, "B_1");
}

TEST_F(TutorialMishaps, ARefusedOpeningCanBeTriedAgainFromTheTitleScreen) {
    sandbox.FailNext("C_G_OPENNING_TUTORIAL", ErrorNum::INVALID_TUTORIAL);
    LogIn();
    Follow(OPENING, "run");
    Protocol::CGamePacket::G_C_SINGLE_CONNECT_START refusal;
    refusal.sError = ErrorNum::INVALID_TUTORIAL;
    // Pushed straight to the client, with only the error filled in, so the refusal arrives while
    // the opening waits to start.
    sandbox.Push(refusal);
    CloseRefusal();
    Tap("go_Screen");
    Follow(OPENING, "B_3");
}

TEST_F(TutorialMishaps, AMatchWhoseLessonHasBrokenOffDoesNotStayFrozen) {
    BeginWith({PVP_2_WIN});
    Refuse("C_G_PVP_MATCH_REG", PVP_2_WIN, "B_3");
    // The match is now started by hand with no lesson to lead it. The opponent's script can freeze
    // this battle, so playing it to the end shows that nothing holds it.
    Tap("LH_PVP/Match");
    WaitForPlay();
    PlayToTheEnd();
    WaitFor("DH_PVP/infoWin");
}

TEST_F(TutorialMishaps, ARefusedEnhancementEndsItsLesson) {
    BeginWith({UNIT_ENHANCE});
    WaitForLobby();
    // This lesson begins on the deck page, not in the lobby.
    Tap("LH_Main/bt_Deck");
    Refuse("C_G_ENHANCE_START", UNIT_ENHANCE, "강화버튼_누르기_표시");
}

class LessonsForAVeteran : public LessonJourney {
protected:
    LessonsForAVeteran() : LessonJourney("veteran") {}
};

TEST_F(LessonsForAVeteran, OneWithoutItsCardOrStageStopsAndFreesTheInterface) {
    EnterLobby();
    // Takes the shared event, changes its lesson and pushes its present contents, so what a caller
    // sets in it stays for the calls after. The error is allowed before the push because it is
    // logged while the lesson plays.
    const auto expect_stop = [&](Lesson lesson, const auto& event, const std::string& error) {
        AllowError(error);
        event->nTutoID = ToInt(lesson);
        sandbox.Push(*event);
        Follow(lesson);
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(error)));
        ExpectFreeInterface();
    };
    AllowError("the tutorial");
    const auto event = NetworkLib::New<Protocol::CGamePacket::G_C_TUTORIAL_EVENT>();

    Tap("LH_Main/bt_Deck");
    // The event names no card, so the lesson looks for card 0 and stops when the deck has no cell
    // for it.
    expect_stop(UNIT_ENHANCE, event, "no cell for card 0");
    Tap("LH_Deck/Header/Close");

    Tap("LH_Main/bt_Mission");
    WaitFor("Stage1");
    LH_ChapterSelect::Instance()->SelectChapter(LH_ChapterSelect::FirstMasteredStage()->nChapter);
    // A newly generated id belongs to no chapter, so the lesson stops at its chapter lookup.
    event->SingleAutoReg->oiChapterIdx = ObjectId::GenerateNewId();
    event->SingleAutoReg->sLevel = NiStub_G2C::MyLevel_RP.Value();
    expect_stop(AUTO_GAME, event, "잘못된 챕터 아이디");
    // The stop has left the stage's dialog open; it is closed before the next case starts from the
    // map.
    Tap("LH_StageInfo/Close");
    // With no record at all the lesson must stop on an error, not read through the null pointer.
    event->SingleAutoReg = nullptr;
    expect_stop(AUTO_GAME, event, "a record");
}

TEST_F(LessonsForAVeteran, AnEmptyFreeCubeStillLeadsToTheFirstMatch) {
    EnterLobby();
    Protocol::CGamePacket::G_C_TUTORIAL_EVENT event;
    event.nTutoID = ToInt(SUMMON);
    sandbox.Push(event);
    Follow(SUMMON, "E_1");
    PointOf("io_Box");
    RunFrames(2);
    Capture("empty_cube");
    // The event carries no rewards, so there is nothing to open and the lesson has to reach E_1
    // without that button.
    EXPECT_FALSE(IsVisible("LH_ShopResult/bt_OpenAll"));
    Follow(SUMMON);
    EXPECT_EQ(Manager().CurrentNetID, PVP_1_WIN);
}

// The answer to a reported win can come after its lesson has ended; the lobby must stay usable.
TEST_F(LessonsForAVeteran, AWinsAnswerWithNoLessonPlayingLeavesTheLobbyTouchable) {
    EnterLobby();
    for (const Lesson win : {PVP_1_WIN, PVP_2_WIN}) {
        Protocol::CGamePacket::G_C_TUTORIAL_EVENT event;
        event.nTutoID = ToInt(win);
        // Without this the second pass would find the line of the first answer and check the lobby
        // before its own answer had come.
        log.Clear();
        sandbox.Push(event);
        RunUntil("the answer", [&] { return log.Contains("G_C_TUTORIAL_EVENT"); });
        RunFrames(2);
        ExpectFreeInterface();
        EXPECT_TRUE(CanTouch("LH_Main/bt_Shop")) << core::ToString(win);
    }
    Tap("LH_Main/bt_Shop");
    WaitFor("CubeOffer");
}

TEST_F(TutorialMishaps, AnEmptyOrRefusedNicknameIsAskedForAgain) {
    BeginWith({CREATE_NICK});
    Follow(CREATE_NICK, "A_8");
    Tap("NL_Nick/go_Create");
    WaitFor("NL_Simple");
    Capture("empty");
    EXPECT_TRUE(Sees("Enter a nickname."));
    EXPECT_GT(NL_Simple::Instance()->Depth(), Tools().object().Get<toolkit::Panel>()->Depth())
        << "the lesson's overlay would cover it";
    // The popup closes itself after its brief display and its fade; the extra tenth of a second is
    // a margin for the last frame.
    RunFor(NL_Simple::kBriefSeconds + NL_Simple::kFadeSeconds + 0.1);
    EXPECT_FALSE(IsVisible("NL_Simple"));
    // The empty name is turned down by the client itself and never reaches the server.
    EXPECT_THAT(sandbox.Requests("C_G_TUTORIAL_EVENT"), testing::IsEmpty());

    // The hint allows letters and digits only, and the server holds to it.
    AllowError("INVALID_STRING");
    EnterNickname("Nova Ray!");
    WaitForText("not allowed");
    Capture("invalid_name");
    CloseRefusal();
    Tap("NL_Nick/in_Nick");
    // "Nova Ray!" has nine characters, counting the space and the exclamation mark, so nine
    // presses empty the field.
    for (int letter = 0; letter < 9; ++letter) Press(engine::Key::Backspace);

    sandbox.FailNext("C_G_TUTORIAL_EVENT", ErrorNum::INVALID_TUTORIAL);
    EnterNickname("Ace");
    CloseRefusal();
    Press(engine::Key::Back);
    // Back must not skip the naming: the step stays and the popup can still be used.
    EXPECT_EQ(Step(), "A_8");

    // The field still holds "Ace" after the refusal, so tapping Create again is enough to send it.
    Tap("NL_Nick/go_Create");
    WaitFor("bt_Next");
    EXPECT_TRUE(Sees("Ace"));
    Follow(CREATE_NICK);
    ExpectFreeInterface();
}

}  // namespace
