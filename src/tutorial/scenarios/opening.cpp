// A new player's first battle: tapping cards, moving the view, and dragging cards onto the field.
#include "app/game_manager.h"
#include "app/options.h"
#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_client.h"
#include "battle_client/battle_timer.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_client/placement/spot_picker.h"
#include "battle_client/units/unit.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/card_slot.h"
#include "battle_hud/drop_areas.h"
#include "data/client/text_container.h"
#include "engine/render/camera.h"
#include "handlers/game_handlers.h"
#include "platform/analyzer.h"
#include "toolkit/touch/event_camera.h"
#include "tutorial/scenarios/battle_lesson.h"
#include "tutorial/widgets/widgets.h"
#include "ui/popups/simple_popup.h"

namespace TUTO {
namespace {

// Run as one coroutine of named steps, the lesson alternates between a frozen field, on which
// something is explained and tried, and a running one, which is watched until a condition on the
// units holds. Each step relies on the state the one before it leaves: frozen or running, camera
// held or free, fog lifted. The lane practice is driven by touch callbacks instead, which share a
// few members with the coroutine that waits for them. At the end the battle is left for the lobby.
constexpr int kTextWelcome = 230000, kTextTapMarines = 230005, kTextDragView = 230001;
constexpr int kTextDragWarriors = 230012, kTextDragSupport = 230020, kTextDragStrike = 230019;
constexpr int kTextWellDone = 230014;

constexpr int kMarineSlot = 0, kWarriorSlot = 1, kSupportSlot = 8, kStrikeSlot = 9;
// With the energy bar below the cards, where the lesson puts it.
constexpr Vec2 kMarineCard{-406, -573}, kWarriorCard{-203, -573};
// The fixed places follow a grid of five columns, about 203 apart, and rows 210 apart. Slot 8 is
// in the second row, since 8 / 5 is 1, and in the fourth column, since 8 % 5 is 3, which gives x
// 204 and y -783.
constexpr Vec2 kSupportCard{204, -783}, kStrikeCard{406, -783};
constexpr Vec2 kCardSize{194, 206};
/// Paths of the circle pointer.
constexpr int kLeftLane = 0, kRightLane = 1, kToStrike = 2, kToSupport = 4;

constexpr int kMarineTaps = 5;
constexpr size_t kEnemyMarines = 6;
constexpr float kTopBoxY = 580;
constexpr float kSmoothing = 0.3f;
/// The enemy's base is in view when its Queen is this near to the camera, along z.
constexpr float kBaseInView = 72;
constexpr float kFogLiftPerSecond = 1.5f;

class Opening : public BattleLesson {
    Routine run() override;
    static Routine AwaitBattle();

    /// The marines march to the middle of the field.
    Routine C_1();
    static bool check_marine_over();

    /// Practice in dragging the view.
    Routine 화면_스크롤_실습();
    static void drag_battle_camera(Vec2 delta);
    static bool check_enemy_nexus_pos();
    /// The fog lifts from the enemy's side.
    Routine E_1();

    // Practice in choosing a lane
    static Routine move_to_alliance_nexus() { return LookAtOwnQueen(kSmoothing, 1.5f); }
    Routine PractiseLanes();
    void MarkLane(int preset);
    void OnPress_Slot(bool pressed);
    void OnDrag_Slot();
    void OnDrop_ToDest(const Dragged& dropped);

    static Routine DropSkill(int slot, Vec2 card, int preset, Vec2 spot_size);
    Routine wait_enemy_marine_kill();
    Routine wait_blue_twarrior_kill();
    Routine wait_nuclear_result();
    Routine opening_end();

    static Units Mine(std::string_view kind) { return UnitsOf(MySide(), kind); }
    static Units Theirs(std::string_view kind) { return UnitsOf(EnemySide(), kind); }
    static WatchedUnit LastWarrior();

    int lanes_done_ = 0;
    /// During a drag: whether the finger is above the card bar, and whether it is on the lane.
    bool isIn = false, correctPos = false;
    /// The marked lane, on the ground.
    engine::Vec3 vecPos{0};
};
REGISTER_SCENARIO(Opening, OPENING);

Routine Opening::run() {
    // Set before the first frame is awaited, because the fixed card positions above hold only for
    // this layout.
    QD::OPTION::GAME::IsBarUp = false;
    co_await NextFrame();
    co_await AwaitBattle();
    Freeze();
    co_await NextFrame();
    co_await Step("A_1", Talk(kTextWelcome));

    co_await Step("B_1", Explain(kTopBoxY, kTextTapMarines));
    co_await Step("B_3", TapCard(kMarineSlot, kMarineTaps, kMarineCard, kCardSize,
                                 CiSoundMgr::kPrompt, CiSoundMgr::kPrompt));
    co_await Step("C_1", C_1());

    co_await Step("D_1", Explain(-315, kTextDragView));
    co_await Step("D_3", 화면_스크롤_실습());
    co_await Step("E_1", E_1());

    co_await Step("F_1", move_to_alliance_nexus());
    co_await Step("F_2", Explain(kTopBoxY, kTextDragWarriors));
    co_await Step("F_4", PractiseLanes());
    co_await Step("F_5", wait_enemy_marine_kill());

    co_await Step("G_1", Explain(kTopBoxY, kTextDragSupport));
    co_await Step("G_3", DropSkill(kSupportSlot, kSupportCard, kToSupport, {630, 550}));
    co_await Step("G_4", wait_blue_twarrior_kill());

    co_await Step("H_1", Explain(-170, kTextDragStrike));
    co_await Step("H_3", DropSkill(kStrikeSlot, kStrikeCard, kToStrike, {700, 580}));
    co_await Step("I_1", wait_nuclear_result());

    const std::string farewell = CiTextContainer::Get(kTextWellDone);
    co_await Step("J_1", TalkAndStayTinted(farewell));
    co_await Step("J_7", opening_end());
}

// The title screen has gone by now, so after a refusal only a restart leads on.
Routine Opening::AwaitBattle() {
    while (true) {
        co_await AwaitReplyOrFailure(IsBattleOn);
        while (NL_Simple::IfActive() && !IsBattleOn()) co_await NextFrame();
        // Asked again after the popup has gone, because the battle may have begun while it was
        // open. Only if it has not is the game restarted, and the loop then waits anew.
        if (IsBattleOn()) co_return;
        MeGM::RestartGame();
    }
}

Routine Opening::C_1() {
    co_await Seconds(0.5f);
    Resume();
    // A frame passes before the first check, so the units are looked at only after the battle has
    // resumed.
    do {
        co_await NextFrame();
    } while (!check_marine_over());
    Freeze();
    MySide().Stop();
    co_await NextFrame();
}

bool Opening::check_marine_over() {
    const Units marines = Mine("marine");
    // With no marines, or with a dead one in front, the pointer is null and the answer is no, so
    // the caller goes on waiting. Only the first marine counts; the others may still be behind.
    const BiUnit* first = marines.empty() ? nullptr : marines.front().IfAlive();
    return first && first->object().Position().z > 0;
}

Routine Opening::화면_스크롤_실습() {
    TTool& tools = Tools();
    TTool::SetPosition(tools.io_Box->object(), {0, 0});
    TTool::SetWidgetSize(*tools.io_Box->wg_This, {1090, 1930});
    tools.io_Box->Show({.onDrag = drag_battle_camera});
    tools.ao_Screen->Show(0, 2);
    while (!check_enemy_nexus_pos()) co_await NextFrame();

    const engine::Vec3 eye = BiCamera::Current->object().Position();
    const engine::Vec3 forward = BiCamera::Current->object().Forward();
    // Follows the line of sight down to the ground, where y is 0. An eye at y 40 and z 10 with a
    // forward of (0, -0.8, 0.6) gives 10 - 40 * 0.6 / -0.8, which is 40. The camera must look
    // downwards, as a level view would divide by zero.
    const float middle_of_view = eye.z - eye.y * forward.z / forward.y;
    tools.tt_Center->Hide();
    tools.tb_Explain->Hide(TU_Fading::kHideCurve, 0.2f, /*disable=*/true);
    tools.ao_Screen->Hide(0, 0.5f, /*disable=*/true);
    tools.io_Box->Hide(/*disable=*/true);
    co_await NextFrame();

    // The target is the point already in the middle of the view, so the camera settles where the
    // player has dragged it instead of jumping elsewhere.
    BiCamera::SpringTo({0, 0, middle_of_view}, kSmoothing);
    co_await Seconds(1);
    UnlockCamera();
    Resume();
}

void Opening::drag_battle_camera(Vec2 delta) {
    BiCamera::CurrentBattleCam->OnDrag(delta * UH_Battle::Instance()->camDragSpeed);
}

bool Opening::check_enemy_nexus_pos() {
    // There is no lower bound: with the Queen at z 100, any camera from z 28 onwards passes, even
    // one dragged beyond her.
    return EnemySide().GetQueenPos().z - BiCamera::Current->object().Position().z <= kBaseInView;
}

Routine Opening::E_1() {
    for (float lifted = 0; lifted < 1;) {
        // Grows with real time, so the speed does not depend on the frame rate: at 60 frames a
        // second each adds 0.025, and 40 of them, about 0.67 seconds, lift the fog fully. The cap
        // makes the last value exactly 1, which also ends the loop.
        lifted = std::min(lifted + BiTimer::GetRealDeltaTime() * kFogLiftPerSecond, 1.0f);
        BiFOW::ForceTo(lifted);
        co_await NextFrame();
    }
    BiFOW::IsBlocked = true;
    while (Theirs("marine").size() < kEnemyMarines) co_await NextFrame();
    // Reached once enough enemy marines are out. That needs a running battle, which the drag
    // practice leaves behind when it resumes.
    EnemySide().Stop();
    co_await NextFrame();
    Freeze();
    co_await Seconds(0.3f);
    ReleaseCamera();
    co_await Seconds(0.5f);
}

Routine Opening::PractiseLanes() {
    // Starts from the slot's own handlers and replaces press and drag, so that the lesson can
    // follow the finger as well. The lambdas hold `this`, so the lesson has to outlive the
    // widgets' use of them.
    TU_IOB::Handlers on_card = ForwardTo(Slot(kWarriorSlot));
    on_card.onPress = [this](bool pressed) { OnPress_Slot(pressed); };
    on_card.onDrag = [this](Vec2) { OnDrag_Slot(); };
    const auto drop = [this](Dragged dropped) { OnDrop_ToDest(dropped); };
    ShowDrag(kWarriorCard, kCardSize, on_card, {.onDrop = drop});
    Tools().to_Line->Show({.onDrop = drop});
    MarkLane(kLeftLane);
    while (lanes_done_ < 2) co_await NextFrame();
    co_await CloseExplanation();
}

void Opening::MarkLane(int preset) {
    TU_Line& line = *Tools().to_Line;
    line.SetSprite(false);
    TTool::SetPosition(line.object(), Tools().ao_Circle->EndOf(preset));
    ShowPath(preset);
    // Has to follow the placing of the line, since the lane's position on the ground is derived
    // from where the line now is on the screen.
    vecPos = UH_Battle::Instance()->spotPicker->Get3DPositionFromUIPos(line.object().Position());
}

void Opening::OnPress_Slot(bool pressed) {
    // Every drag starts over, on the card bar.
    if (pressed) isIn = correctPos = false;
    Slot(kWarriorSlot)->OnPress(pressed);
    // Only a drop may play the card: a mere tap would send it down no lane.
    UH_Battle::CSI.alive = false;
}

void Opening::OnDrag_Slot() {
    Slot(kWarriorSlot)->OnDrag();
    const bool above_cards =
        toolkit::CurrentTouch().world_position.y > Tools().tr_DeckBound->Position().y;
    // Acts only when the finger crosses the edge of the card bar. Going from false to true brings
    // the card onto the field, going back takes it away, and an unchanged side does nothing.
    if (std::exchange(isIn, above_cards) != above_cards)
        above_cards ? DragOverField() : NU_AreaCancel::TakeBack();

    const float picked_x = UH_Battle::Instance()->spotPicker->object().Position().x;
    // Only x decides, not how far up the field the finger is. With a width of 3 and a lane at x
    // -8, a spot at -6 is accepted and one at -4 is not.
    correctPos = isIn && std::abs(picked_x - vecPos.x) <= Tools().to_Line->width;
    Tools().to_Line->SetSprite(correctPos);
}

void Opening::OnDrop_ToDest(const Dragged& dropped) {
    // A drop that fails a test changes nothing, so the lane stays marked and the player can try
    // again.
    if (!IsDragBox(dropped) || !isIn || !correctPos) return;
    DropOnField();
    // The first good drop moves the mark to the right lane. The second hides the drag widgets, and
    // the count of 2 releases the loop in PractiseLanes.
    ++lanes_done_ == 1 ? MarkLane(kRightLane) : HideDrag();
}

Routine Opening::DropSkill(int slot, Vec2 card, int preset, Vec2 spot_size) {
    const TU_IOB::Handlers on_card = ForwardTo(Slot(slot));
    co_await DropOnSpot(card, kCardSize, on_card, preset, spot_size);
    co_await CloseExplanation();
}

WatchedUnit Opening::LastWarrior() {
    const Units warriors = Mine("warrior");
    return warriors.empty() ? WatchedUnit() : warriors.back();
}

Routine Opening::wait_enemy_marine_kill() {
    co_await Seconds(1);
    Resume();
    co_await NextFrame();
    const WatchedUnit warrior = LastWarrior();
    const size_t marines = Theirs("marine").size();
    // Ends with the first change in the number, such as from 6 to 5. The test for zero keeps the
    // loop from waiting for a kill when there is nobody to be killed.
    while (marines > 0 && Theirs("marine").size() == marines) {
        Follow(warrior);
        co_await NextFrame();
    }
    Freeze();
    co_await NextFrame();
}

Routine Opening::wait_blue_twarrior_kill() {
    Resume();
    co_await NextFrame();
    // Unlike in the step before, the warrior is looked up in each frame, so the camera turns to a
    // newer one as soon as it joins the list.
    while (Theirs("khan").empty()) {
        Follow(LastWarrior());
        co_await NextFrame();
    }
    while (Mine("warrior").size() >= 2) co_await NextFrame();
    co_await Seconds(1);
    UnlockCamera();
    EnemySide().Stop();
    co_await NextFrame();
    Freeze();
    co_await Seconds(1);
}

// The room stays frozen, so the enemy falls on the screen alone.
Routine Opening::wait_nuclear_result() {
    MySide().Stop();
    // The list is taken before the pause, so units that appear later are spared. Those that die in
    // the meantime give null below and are skipped.
    const Units doomed = UnitsOf(EnemySide());
    co_await Seconds(2.1f);
    for (const WatchedUnit& unit : doomed) {
        if (BiUnit* view = unit.IfAlive()) view->Die();
    }
    co_await Seconds(5);
}

Routine Opening::opening_end() {
    Resume();
    co_await NextFrame();
    CiAnalyzer::Analyzer_Funnel("tutorial_opening_completion");
    Manager().StopTutorial();
    // Stored before the exit from the battle is called, so the new place is known by then.
    NiStub_G2C::WhereAmI = QD::StayWhere::Lobby;
    BiBattleClient::Instance()->Exit();
}

}  // namespace
}  // namespace TUTO
