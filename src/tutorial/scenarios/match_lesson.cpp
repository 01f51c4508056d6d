/*
 * Carries a match lesson from the ranked screen to the exit from the battle. Cards are taught
 * while the battle is frozen; `PlayOn` then lets the player finish the match, chooses the words
 * and the exit button by its outcome, and ends the tutorial. It must come last, as its final step
 * leaves the match.
 */
#include "tutorial/scenarios/match_lesson.h"

#include "battle_hud/card_slot.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "connection/game_proxy.h"
#include "handlers/game_handlers.h"
#include "list_items/rewards/result_panels.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/pvp/pvp_hub.h"
#include "platform/analyzer.h"
#include "ui/popups/level_up_popup.h"

namespace TUTO {
namespace {

constexpr engine::Vec2 kExitAfterWin{0, -635}, kExitAfterLoss{0, -160};
constexpr int kTextTryAgain = 230908;
constexpr float kTryAgainY = -400;

}  // namespace

Routine MatchLesson::AwaitPvpScreen() {
    return AwaitReply([] { return LH_PVP::IfActive() && LH_PVP::Instance()->IsProcessed; });
}

engine::Vec2 MatchLesson::SlotPosition(int slot) { return TTool::PositionOf(Slot(slot)->object()); }

Routine MatchLesson::TeachCard(int slot, int taps, int text_id, int tap_sound, int last_sound) {
    co_await Explain(kCardBoxY, text_id);
    co_await TapCard(slot, taps, SlotPosition(slot), kButtonSize, tap_sound, last_sound);
}

Routine MatchLesson::PlayOn(Index index, int win_text, const char* funnel_step) {
    co_await Step("R_1", R_2());
    if (DH_PVP::Instance()->infoWin->object().IsActive()) {
        // Only a win is reported to the server; a loss leads to the exit without an event.
        NiProxy_C2G::C_G_TUTORIAL_EVENT(index);
        co_await Step("S_1", Talk(win_text, DH_PVP::Instance()->infoWin->rowsAside));
        co_await Step("T_3", PressThis(kExitAfterWin));
    } else {
        co_await Step("U_1", Talk(kTextTryAgain, kTryAgainY));
        co_await Step("U_8", PressThis(kExitAfterLoss));
    }
    co_await Step("Z_1", Z_1(funnel_step));
}

Routine MatchLesson::R_2() {
    const auto result = DH_PVP::Instance();
    // Reset before the battle resumes, so that the last loop waits for this match's result and not
    // an earlier one's.
    result->IsProcessed = false;
    Resume();
    co_await NextFrame();
    // The player needs the battle's controls while the match runs, so the blocks are swapped here
    // and swapped back once it is over.
    Manager().BlockInput(/*ui=*/false, /*tutorial=*/true);
    do {
        co_await NextFrame();
    } while (IsBattleOn());

    Manager().BlockInput(/*ui=*/true, /*tutorial=*/false);
    LendToOverlay(LH_DlgLvUp::Instance());
    LendToOverlay(LH_EnhanceResult::Instance());
    while (!result->IsProcessed) co_await NextFrame();
}

Routine MatchLesson::Z_1(const char* funnel_step) {
    CiAnalyzer::Analyzer_Funnel(funnel_step);
    // Gives back the windows that `R_2` lent to the overlay, before the battle is left.
    ReturnWindows();
    co_await NextFrame();
    NiStub_G2C::WhereAmI = QD::StayWhere::PVP_PVP;
    DH_PVP::Instance()->OnClick_Exit();
    Manager().StopTutorial();
}

}  // namespace TUTO
