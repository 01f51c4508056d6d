// A new player's first hour: the lessons, played by doing what the overlay points at.
#include "core/format.h"
#include "handlers/game_handlers.h"
#include "tests/journeys/battle_steps.h"
#include "tutorial/tool_set.h"
#include "tutorial/tutorial_manager.h"

namespace {

using Step = TUTO::TManager::Step;

constexpr char kNickname[] = "Newcomer";

class TutorialJourney : public BattleJourney {
protected:
    TutorialJourney() : BattleJourney({.preset = "fresh"}) {}

    static TUTO::TManager& Manager() { return *TUTO::TManager::Instance(); }

    /// Follows one lesson from its beginning to its end.
    void Follow(Step lesson) {
        const auto is_running = [=] { return Manager().CurrentNetID == lesson; };
        const std::string name = core::ToString(lesson);
        RunUntil(name + " to begin", is_running);
        for (int move = 0; is_running(); ++move) {
            ASSERT_LT(move, kMostMoves) << name << " goes in circles";
            RunUntil("the next move of " + name, [&] {
                RunFor(0.4);
                return !is_running() || MakeAMove(fmt::format("{}_{:02}", name, move));
            });
        }
    }

    /// From the chapter map, and back to it.
    void WinStage(int number) {
        Tap("Stage" + std::to_string(number));
        Tap("Start");
        WaitForPlay();
        PlayToTheEnd();
        RunUntil("the rewards", [&] {
            CloseAnnouncement();
            return CanTouch("DH_PVE/Exit");
        });
        Tap("DH_PVE/Exit");
        WaitFor("LH_ChapterSelect");
    }

private:
    static constexpr int kMostMoves = 50;

    /// A new card or a new level.
    void CloseAnnouncement() {
        for (const char* button : {"LH_EnhanceResult/Take", "LH_DlgLvUp/OK"}) {
            if (CanTouch(button)) Tap(button);
        }
    }

    bool MakeAMove(const std::string& picture) {
        const TUTO::TTool& tools = *Manager().Tools;
        const auto dragged = [&](const TU_Pointer& pointer) {
            const auto path = pointer.CurrentPath();
            if (!pointer.object().IsActive()) return false;
            Capture(picture);
            Drag(PointAt(path.start), PointAt(path.end));
            return true;
        };
        const auto tapped = [&](std::string_view widget) {
            if (!CanTouch(widget)) return false;
            Capture(picture);
            Tap(widget);
            return true;
        };
        if (dragged(*tools.ao_Circle) || dragged(*tools.ao_Screen)) return true;
        CloseAnnouncement();
        if (tapped("TU_Tools/bt_Next") || tapped("TU_Tools/io_Box")) return true;
        if (Manager().IsTutorialBlocked && IsPlaying()) PlayToTheEnd();
        if (!tapped("NL_Nick/in_Nick")) return false;
        Type(kNickname);
        Tap("NL_Nick/go_Create");
        WaitUntilGone("NL_Nick");
        return true;
    }
};

TEST_F(TutorialJourney, ANewPlayerIsLedThroughEveryLessonOnce) {
    LogIn();
    for (const Step lesson : {Step::OPENING, Step::SUMMON, Step::PVP_1_WIN, Step::PVP_1_CUBE_OPEN,
                              Step::PVP_2_WIN, Step::PVP_2_CUBE_OPEN, Step::CREATE_NICK}) {
        Follow(lesson);
    }
    EXPECT_EQ(NiStub_G2C::MyNick, kNickname);

    Tap("LH_Main/bt_Deck");
    Follow(Step::UNIT_ENHANCE);
    Press(engine::Key::Back);
    Tap("LH_Deck/Header/Close");

    Tap("LH_Main/bt_Mission");
    for (const int stage : {1, 2, 3}) WinStage(stage);
    Follow(Step::AUTO_GAME);

    Quit();
    EnterLobby();
    EXPECT_THAT(NiStub_G2C::TutorialList, testing::IsEmpty());
}

}  // namespace
