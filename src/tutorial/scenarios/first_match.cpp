// The first ranked match: the two Queens, and why the right unit matters. A marine fails against a
// tower that tanks take.
#include "app/options.h"
#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "tutorial/scenarios/match_lesson.h"

namespace TUTO {
namespace {

constexpr int kTextChallenge = 230200, kTextOwnQueen = 230301, kTextEnemyQueen = 230302;
constexpr int kTextOneMarine = 230309, kTextTanks = 230312, kTextMarines = 230314;
constexpr int kTextWon = 230906;
constexpr int kMarineSlot = 0, kTankSlot = 3;
constexpr Vec2 kPvpButton{0, -572}, kQueenFrame{550, 410};
constexpr float kHomewardSeconds = 2;
constexpr int kSilent = TTool::kSilent;

// Alternates between a battle that stands still, for explanations and for playing a card, and one
// that runs, to show what the card does. Each fight freezes the battle again before the next card
// is taught.
class PVP_1 : public MatchLesson {
    Routine run() override;
    static Routine OpenPvpScreen();
    static Routine FindMatch();
    static Routine LookAtEnemyQueen();
    /// "An egg against a rock": the lone marine runs into the tower.
    static Routine 계란으로바위치기();
    /// The tanks take the tower.
    static Routine 탱크어택();
    /// The view returns to the player's Queen.
    static Routine 카메라위치로();
    /// The five marines come out.
    static Routine 마린뽑기();
};
REGISTER_SCENARIO(PVP_1, PVP_1_WIN);

Routine PVP_1::run() {
    QD::OPTION::GAME::IsBarUp = false;
    // The lesson can begin on either screen, so it waits for whichever is active with the curtain
    // up. On the ranked screen, the invitation and the press on the home screen's button are
    // skipped.
    do {
        co_await NextFrame();
    } while (!(LH_Main::IfActive() || LH_PVP::IfActive()) || IsCurtainDown());
    if (LH_PVP::IfActive()) {
        co_await AwaitPvpScreen();
    } else {
        co_await Step("A_1", Talk(kTextChallenge));
        co_await Step("B_1", PressThis(kPvpButton));
        co_await Step("B_3", OpenPvpScreen());
    }
    co_await Step("D_3", PressThis(kMatchButton, {150, 150}));
    co_await Step("D_5", FindMatch());

    co_await Step("F_1", Focus({0, -240}, kQueenFrame, 220, kTextOwnQueen));
    co_await Step("G_1", LookAtEnemyQueen());
    co_await Step("H_1", Focus({0, 370}, kQueenFrame, -100, kTextEnemyQueen));
    co_await Step("K_1", LookAtOwnQueen(0.4f, kHomewardSeconds));

    // The number after the slot is how often the card must be tapped: once for the lone marine,
    // twice for the tanks, five times for the last marines.
    co_await Step("L_1", TeachCard(kMarineSlot, 1, kTextOneMarine, CiSoundMgr::kPrompt, kSilent));
    co_await Step("L_4", 계란으로바위치기());
    co_await Step("MM_1", LookAtOwnQueen(0.4f, kHomewardSeconds));
    // The fog was blocked when the marine died, and stays so until the camera is back at the
    // player's Queen.
    BiFOW::IsBlocked = false;

    co_await Step("N_1", TeachCard(kTankSlot, 2, kTextTanks, kSilent, kSilent));
    co_await Step("N_4", 탱크어택());
    co_await Step("O_8", 카메라위치로());

    co_await Step("P_1", TeachCard(kMarineSlot, 5, kTextMarines, kSilent, kSilent));
    co_await Step("P_4", 마린뽑기());
    co_await PlayOn(Index::PVP_1_WIN, kTextWon, "tutorial_1st battle_completion");
}

Routine PVP_1::OpenPvpScreen() {
    // Cleared before the tap, or a flag left from an earlier visit would end the wait before the
    // screen has been processed anew.
    LH_PVP::Instance()->IsProcessed = false;
    LH_Main::Instance()->OnTap_PVP();
    co_await NextFrame();
    co_await AwaitPvpScreen();
}

Routine PVP_1::FindMatch() {
    // A `PLAY` left from an earlier battle would satisfy `IsBattleOn` at once, before a match is
    // found.
    BiBattleInfo::BattleStatus = BiBattleInfo::STATUS::NONE;
    LH_PVP::Instance()->gr_Main->OnClick_Normal_Matching();
    co_await AwaitReply(IsBattleOn);
    // Frozen as soon as the battle is on, so that nothing moves while the Queens are introduced.
    Freeze();
    co_await NextFrame();
}

Routine PVP_1::LookAtEnemyQueen() {
    engine::Vec3 target = EnemySide().GetQueenPos();
    const bool is_ahead = target.z * BiCamera::Up > 0;
    // Shifts the view from the Queen towards the middle of the field, by more if she lies on the
    // side `Up` points to. With `Up` at 1, a Queen at z 40 gives 25, and one at z -40 gives -37.
    target.z += BiCamera::Up * (is_ahead ? -15 : 3);
    co_await NextFrame();
    co_await LookAt(target, 0.2f, 1);
}

Routine PVP_1::계란으로바위치기() {
    co_await Seconds(1);
    Resume();
    Units marines;
    // The marine does not exist yet when the battle resumes, so the units are looked up each frame
    // until one appears.
    do {
        co_await NextFrame();
        marines = UnitsOf(MySide(), "marine");
    } while (marines.empty());
    while (marines.front().IfAlive()) {
        Follow(marines.front());
        co_await NextFrame();
    }
    BiFOW::IsBlocked = true;
    ReleaseCamera();
    Freeze();
    co_await NextFrame();
}

Routine PVP_1::탱크어택() {
    constexpr float kLookAhead = 10;
    co_await Seconds(1);
    Resume();
    co_await NextFrame();
    const Units tanks = UnitsOf(MySide(), "plasmatank"), towers = UnitsOf(EnemySide(), "ctower");
    if (towers.empty()) co_return;
    while (towers.front().IfAlive()) {
        // The tower's fall ends the loop, not the fate of the tanks. The camera follows the first
        // tank, if there was one, looking 10 units ahead of it.
        if (!tanks.empty()) Follow(tanks.front(), kLookAhead);
        co_await NextFrame();
    }
    EnemySide().Stop();
    co_await NextFrame();
    BiFOW::IsBlocked = true;
    // Stops the camera where it is, whereas the marine's fight lets it finish its glide. The way
    // back to the Queen starts from there.
    UnlockCamera();
    Freeze();
    co_await NextFrame();
}

Routine PVP_1::카메라위치로() {
    BiFOW::IsBlocked = false;
    co_await NextFrame();
    co_await LookAtOwnQueen(0.5f, kHomewardSeconds);
}

// Unlike the two fights, this does not resume the battle; `PlayOn` does so right after it.
Routine PVP_1::마린뽑기() {
    BiFOW::IsBlocked = false;
    co_await Seconds(1);
}

}  // namespace
}  // namespace TUTO
