// The two lessons that are given in ranked matches against a scripted opponent.
#include "app/options.h"
#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_timer.h"
#include "battle_client/commands/command.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "connection/game_proxy.h"
#include "data/client/card_records.h"
#include "handlers/game_handlers.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "platform/analyzer.h"
#include "tutorial/scenarios/battle_lesson.h"
#include "ui/popups/level_up_popup.h"

namespace TUTO {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

// Both lessons are coroutines on a shared base that finds the match and, at the end, hands the
// battle over to the player. Between those two calls a lesson works in turns: the field stands
// still while a text is shown or a card is tapped, then runs so that the effect can be seen. They
// steer through global state, such as the battle, the camera, the fog and the screens' IsProcessed
// flags. Such a flag is cleared before the action whose result is awaited.
constexpr Vec2 kPvpButton{0, -572}, kMatchButton{0, -284};
constexpr Vec2 kExitAfterWin{0, -635}, kExitAfterLoss{0, -160};
constexpr float kCardBoxY = 400;
constexpr int kTextTryAgain = 230908;

class MatchLesson : public BattleLesson {
protected:
    static Routine AwaitPvpScreen() {
        return AwaitReply([] { return LH_PVP::IfActive() && LH_PVP::Instance()->IsProcessed; });
    }
    Routine FindMatch();
    /// Lets the player finish the battle alone. Only a win is reported, so a loss repeats the
    /// lesson.
    Routine PlayOn(Step step, int win_text, std::string funnel_step);
};

Routine MatchLesson::FindMatch() {
    co_await Tools().PressThis(kMatchButton);
    // Reset before the request goes out, so that the wait below does not start from the status of
    // an earlier battle.
    BiBattleInfo::BattleStatus = BiBattleInfo::STATUS::NONE;
    LH_PVP::Instance()->gr_Main->OnClick_Normal_Matching();
    co_await AwaitBattle();
}

Routine MatchLesson::PlayOn(Step step, int win_text, std::string funnel_step) {
    const auto result = DH_PVP::Instance();
    // Has to come before Resume: the second loop below waits for this flag to turn true, and one
    // left over from an earlier result would end it at once.
    result->IsProcessed = false;
    Resume();
    // For the battle the two kinds of input swap places. They are swapped back afterwards, because
    // the talk and the button press that follow belong to the tutorial.
    Manager().BlockInput(/*ui=*/false, /*tutorial=*/true);
    while (IsBattleOn()) co_await NextFrame();

    Manager().BlockInput(/*ui=*/true, /*tutorial=*/false);
    LendToOverlay(LH_DlgLvUp::Instance());
    LendToOverlay(LH_EnhanceResult::Instance());
    while (!result->IsProcessed) co_await NextFrame();

    if (result->infoWin->object().IsActive()) {
        NiProxy_C2G::C_G_TUTORIAL_EVENT(step);
        co_await Tools().Talk(win_text);
        co_await Tools().PressThis(kExitAfterWin);
    } else {
        co_await Tools().Talk(kTextTryAgain, -400);
        co_await Tools().PressThis(kExitAfterLoss);
    }
    CiAnalyzer::Analyzer_Funnel(funnel_step);
    NiStub_G2C::WhereAmI = QD::StayWhere::PVP_PVP;
    result->OnClick_Exit();
}

/// The two Queens, and why the right unit matters: a marine fails against a tower that tanks take.
class PVP_1 : public MatchLesson {
    static constexpr int kTextChallenge = 230200, kTextOwnQueen = 230301, kTextEnemyQueen = 230302;
    static constexpr int kTextOneMarine = 230309, kTextTanks = 230312, kTextMarines = 230314;
    static constexpr int kTextWon = 230906;
    static constexpr int kMarineSlot = 0, kTankSlot = 3;
    static constexpr Vec2 kQueenFrame{550, 410};

    Routine Run() override;
    Routine LookAtEnemyQueen();
    Routine WatchTheLoneMarine();
    Routine WatchTheTanks();
};
REGISTER_SCENARIO(PVP_1, PVP_1_WIN);

Routine PVP_1::Run() {
    QD::OPTION::GAME::IsBarUp = false;
    co_await NextFrame();
    // Skipped if the ranked screen is open already; its flag is then left alone, so the wait below
    // can pass at once on data that has arrived. On the way from home the flag is cleared before
    // the tap, and the wait lasts for new data.
    if (!LH_PVP::IfActive()) {
        co_await AwaitHomeScreen();
        co_await Tools().Talk(kTextChallenge);
        co_await Tools().PressThis(kPvpButton);
        LH_PVP::Instance()->IsProcessed = false;
        LH_Main::Instance()->OnTap_PVP();
    }
    co_await AwaitPvpScreen();
    co_await FindMatch();
    Freeze();

    co_await Tools().Focus({0, -240}, kQueenFrame, 220, kTextOwnQueen);
    co_await LookAtEnemyQueen();
    co_await Tools().Focus({0, 370}, kQueenFrame, -100, kTextEnemyQueen);
    co_await LookAtOwnQueen(0.4f, 2);

    co_await TapSlot(kMarineSlot, 1, kCardBoxY, kTextOneMarine, CiSoundMgr::kPrompt);
    co_await WatchTheLoneMarine();
    co_await LookAtOwnQueen(0.4f, 2);
    BiFOW::IsBlocked = false;

    co_await TapSlot(kTankSlot, 2, kCardBoxY, kTextTanks, TTool::kSilent);
    co_await WatchTheTanks();
    co_await LookAtOwnQueen(0.5f, 2);

    co_await TapSlot(kMarineSlot, 5, kCardBoxY, kTextMarines, TTool::kSilent);
    co_await Seconds(1);
    co_await PlayOn(Step::PVP_1_WIN, kTextWon, "tutorial_1st battle_completion");
}

Routine PVP_1::LookAtEnemyQueen() {
    engine::Vec3 target = BiBattleInfo::YourHQ()->GetQueenPos();
    // The product with Up makes the test the same from either end of the field. With Up 1 and the
    // Queen at z 50 it is positive, and the view aims at 35; with Up -1 and z -50 it is positive
    // too, and the aim is -35. A Queen at z -50 with Up 1 shifts it to -47 instead.
    const bool is_ahead = target.z * BiCamera::Up > 0;
    target.z += BiCamera::Up * (is_ahead ? -15 : 3);
    return LookAt(target, 0.2f, 1);
}

Routine PVP_1::WatchTheLoneMarine() {
    co_await Seconds(1);
    Resume();
    Units marines;
    while ((marines = UnitsOf(BiBattleInfo::MyHQ(), "marine")).empty()) co_await NextFrame();
    // The list is taken once and not refreshed, so the camera stays with this one marine until it
    // dies, even if others come out meanwhile.
    while (IsAlive(marines.front())) {
        Follow(marines.front());
        co_await NextFrame();
    }
    // The block outlasts this routine: Run lifts it only after the camera is back at the player's
    // own Queen.
    BiFOW::IsBlocked = true;
    ReleaseCamera();
    Freeze();
}

Routine PVP_1::WatchTheTanks() {
    constexpr float kLookAhead = 10;
    co_await Seconds(1);
    Resume();
    // One tower is picked here and watched to its end. The tanks are looked up anew in each frame
    // instead, so the camera passes to the next one when the first leaves the list, and stays put
    // while there is none.
    const Units towers = UnitsOf(BiBattleInfo::YourHQ(), "ctower");
    if (towers.empty()) co_return;
    while (IsAlive(towers.front())) {
        const Units tanks = UnitsOf(BiBattleInfo::MyHQ(), "plasmatank");
        if (!tanks.empty()) Follow(tanks.front(), kLookAhead);
        co_await NextFrame();
    }
    BiBattleInfo::YourHQ()->Stop();
    UnlockCamera();
    Freeze();
}

/// Towers, the Queen's upgrade and energy.
class PVP_2 : public MatchLesson {
    static constexpr int kTextRematch = 230911, kTextAttacked = 232008, kTextDragTower = 232003;
    static constexpr int kTextHeld = 232009, kTextUpgrade = 232011, kTextEnergy = 232012;
    static constexpr int kTextStrongUnit = 232015, kTextWon = 230913;
    static constexpr int kTowerCard = 110012, kUpgradeCard = 120002, kStrongCard = 110007;

    Routine Run() override;
    static int SlotOf(int card);
};
REGISTER_SCENARIO(PVP_2, PVP_2_WIN);

Routine PVP_2::Run() {
    QD::OPTION::GAME::IsBarUp = false;
    co_await NextFrame();
    co_await AwaitPvpScreen();
    co_await Tools().Talk(kTextRematch);
    co_await FindMatch();
    // The opponent's script freezes the field.
    while (!BiTimer::IsBattleTimePaused()) co_await NextFrame();

    co_await Tools().Talk(kTextAttacked);
    co_await DropOnSpot(SlotOf(kTowerCard), {0, 60}, {250, 250}, kCardBoxY, kTextDragTower);
    co_await RunFor(7);

    co_await Tools().Talk(kTextHeld);
    co_await TapSlot(SlotOf(kUpgradeCard), 1, kCardBoxY, kTextUpgrade, CiSoundMgr::kPrompt);
    co_await RunFor(3);
    co_await Tools().Open_FocusWindow({0, -925}, {1040, 70});
    co_await RunFor(3);
    co_await Tools().ExplainFocus(-660, kTextEnergy);

    co_await TapSlot(SlotOf(kStrongCard), 1, kCardBoxY, kTextStrongUnit, CiSoundMgr::kPrompt);
    co_await Seconds(1);
    co_await PlayOn(Step::PVP_2_WIN, kTextWon, "tutorial_Final battle_completion");
}

// Looks the card up by its id, so the lesson does not depend on the order of the deck. Commands
// without LocalData are passed over, and a missing card throws instead of yielding a wrong slot.
int PVP_2::SlotOf(int card) {
    for (const auto& command : BiBattleInfo::MyHQ()->GetCommandList()) {
        if (command->LocalData && command->LocalData->refID == card) return command->SlotID;
    }
    throw core::KeyError(fmt::format("the lesson's deck lacks card {}", card));
}

}  // namespace
}  // namespace TUTO
