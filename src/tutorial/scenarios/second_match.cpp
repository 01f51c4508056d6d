// The second ranked match: towers, the Queen's upgrade and energy.
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/sound_manager.h"
#include "battle_client/battle_timer.h"
#include "battle_client/commands/command.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/card_slot.h"
#include "data/client/card_records.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "tutorial/scenarios/match_lesson.h"
#include "tutorial/widgets/widgets.h"

namespace TUTO {
namespace {

// The lesson leads from the ranked screen into a match that the opponent's script halts, and takes
// control of that halt. From then on a text or a card is shown on the frozen field, and a short
// run of fixed length lets its effect be seen. Cards are found by id in the player's command list,
// and the tower's pointer is fitted to the slot where its card lies. The base class takes over for
// the rest of the battle.
constexpr int kTextRematch = 230911, kTextAttacked = 232008, kTextDragTower = 232003;
constexpr int kTextHeld = 232009, kTextUpgrade = 232011, kTextEnergy = 232012;
constexpr int kTextStrongUnit = 232015, kTextWon = 230913;
constexpr int kTowerCard = 110012, kUpgradeCard = 120002, kStrongCard = 110007;
/// A path of the circle pointer.
constexpr int kToTowerSpot = 3;
constexpr Vec2 kSpotSize{250, 250};
constexpr Vec2 kEnergyBar{0, -925}, kEnergyBarSize{1040, 70};

class PVP_2 : public MatchLesson {
    Routine run() override;
    static Routine FindMatch();
    /// Until the battle has begun, and the opponent's script has frozen it.
    static Routine 대전2시작대기();
    static Routine PlaceTower();
    static Routine PlayCard(int card, int text_id);
    /// The Queen's upgrade takes effect.
    static Routine 전송기업글() { return RunFor(3); }
    /// The framed energy bar fills.
    static Routine 에너지확보2() { return RunFor(3); }
    /// The strong unit comes out.
    static Routine 톤파출격() { co_await Seconds(1); }

    static Routine RunFor(float seconds);
    static int SlotOf(int card);
};
REGISTER_SCENARIO(PVP_2, PVP_2_WIN);

Routine PVP_2::run() {
    QD::OPTION::GAME::IsBarUp = false;
    LH_PVP::Instance()->IsProcessed = false;
    co_await NextFrame();
    co_await AwaitPvpScreen();
    co_await Step("A_1", Talk(kTextRematch));
    co_await Step("B_3", PressThis(kMatchButton, kButtonSize, CiSoundMgr::kPrompt));
    co_await Step("B_5", FindMatch());
    co_await Step("D_8", 대전2시작대기());

    co_await Step("E_1", Talk(kTextAttacked));
    co_await Step("F_1", Explain(kCardBoxY, kTextDragTower));
    co_await Step("F_3", PlaceTower());
    co_await Step("F_4", RunFor(7));

    co_await Step("H_1", Talk(kTextHeld));
    co_await Step("J_1", PlayCard(kUpgradeCard, kTextUpgrade));
    co_await Step("J_4", 전송기업글());

    co_await Step("K_1", Do(TTool::Open_FocusWindow, kEnergyBar, kEnergyBarSize));
    co_await Step("En_Get", 에너지확보2());
    co_await Step("K_2", ExplainFocus(-660, kTextEnergy));

    co_await Step("M_1", PlayCard(kStrongCard, kTextStrongUnit));
    co_await Step("M_4", 톤파출격());
    co_await PlayOn(Index::PVP_2_WIN, kTextWon, "tutorial_Final battle_completion");
}

Routine PVP_2::FindMatch() {
    // Cleared before the request, because a quick server has the screen laid out within a frame.
    MeGM::LoadingScreen()->IsProcessed = false;
    LH_PVP::Instance()->gr_Main->OnClick_Normal_Matching();
    co_await AwaitReply([] { return MeGM::LoadingScreen()->IsProcessed; });
    co_await NextFrame();
}

Routine PVP_2::대전2시작대기() {
    co_await AwaitReply(IsBattleOn);
    // The battle's start alone is not enough, as the script pauses it a little later. If the
    // battle ends before that, the routine throws, since the pause would not come and the loop
    // would run for ever.
    while (!BiTimer::IsBattleTimePaused()) {
        if (!IsBattleOn()) throw core::Error("the opponent's script has not paused the lesson");
        co_await NextFrame();
    }
    // Only after the script's pause is seen does the lesson make the freeze its own, so that
    // RunFor can lift and restore it later.
    TakeOverFreeze();
    co_await NextFrame();
}

Routine PVP_2::PlaceTower() {
    const int slot = SlotOf(kTowerCard);
    const Vec2 card = SlotPosition(slot);
    TU_AOC& pointer = *Tools().ao_Circle;
    // Only the start of the path changes, to where the card lies in this deck. The end is read
    // from the old path before the assignment overwrites it.
    pointer.posList.at(kToTowerSpot) = {card, pointer.EndOf(kToTowerSpot)};

    TU_IOB::Handlers on_card = ForwardTo(Slot(slot));
    // The old handler is copied into the lambda before the new one replaces it. Calling
    // on_card.onPress from inside instead would not reach the slot's own handler.
    on_card.onPress = [forward = on_card.onPress](bool pressed) {
        CiSoundMgr::PlayOneShot(CiSoundMgr::kNext);
        forward(pressed);
    };
    co_await DropOnSpot(card, kButtonSize, on_card, kToTowerSpot, kSpotSize);
    CiSoundMgr::PlayOneShot(CiSoundMgr::kNext);
    Tools().tt_Center->Hide();
    Tools().tb_Explain->Hide(TU_Fading::kHideCurve, 0.3f, /*disable=*/true);
}

Routine PVP_2::PlayCard(int card, int text_id) {
    return TeachCard(SlotOf(card), 1, text_id, TTool::kSilent, CiSoundMgr::kPrompt);
}

// Expects a frozen field and leaves it frozen again, so steps that only show something can follow
// directly. The last wait gives the freeze a frame to take hold.
Routine PVP_2::RunFor(float seconds) {
    Resume();
    co_await Seconds(seconds);
    Freeze();
    co_await NextFrame();
}

int PVP_2::SlotOf(int card) {
    // Searched anew for each card, so the slot is the one that holds it at that moment. Entries
    // without LocalData are skipped before their id is read.
    for (const auto& command : MySide().GetCommandList()) {
        if (command->LocalData && command->LocalData->refID == card) return command->SlotID;
    }
    throw core::KeyError(fmt::format("the lesson's deck lacks card {}", card));
}

}  // namespace
}  // namespace TUTO
