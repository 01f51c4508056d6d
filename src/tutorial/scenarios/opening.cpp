// A new player's first battle: tapping cards, moving the view, and dragging cards onto the field.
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
#include "battle_hud/drop_areas.h"
#include "engine/render/camera.h"
#include "handlers/game_handlers.h"
#include "platform/analyzer.h"
#include "toolkit/touch/event_camera.h"
#include "tutorial/scenarios/battle_lesson.h"

namespace TUTO {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

constexpr int kTextWelcome = 230000, kTextTapMarines = 230005, kTextDragView = 230001;
constexpr int kTextDragWarriors = 230012, kTextDragSupport = 230020, kTextDragStrike = 230019;
constexpr int kTextWellDone = 230014;

constexpr int kMarineSlot = 0, kWarriorSlot = 1, kSupportSlot = 8, kStrikeSlot = 9;
constexpr int kMarineTaps = 5;
constexpr size_t kEnemyMarines = 6;
constexpr float kTopBoxY = 580;
constexpr float kSmoothing = 0.3f;
/// The enemy's base is in view when its Queen is this near to the camera, along z.
constexpr float kBaseInView = 72;
constexpr float kFogLiftPerSecond = 1.5f;

constexpr Vec2 kLanes[] = {{-190, 0}, {190, 0}};
constexpr Vec2 kLaneSize{130, 820};
/// How far to either side of a lane a drop counts, in world units.
constexpr float kLaneTolerance = 3;

class Opening : public BattleLesson {
    Routine Run() override;
    Routine MarchToTheMiddle();
    Routine ScrollToTheEnemy();
    Routine RevealTheEnemy();
    Routine DropOnLane(Vec2 lane);
    void OnDrag_Slot();
    Routine FightUntilAMarineFalls();
    Routine FightUntilOutmatched();
    Routine WatchTheStrike();

    static Units Mine(std::string_view kind) { return UnitsOf(BiBattleInfo::MyHQ(), kind); }
    static Units Theirs(std::string_view kind) { return UnitsOf(BiBattleInfo::YourHQ(), kind); }
    static void FollowLastWarrior() {
        if (const Units warriors = Mine("warrior"); !warriors.empty()) Follow(warriors.back());
    }

    /// During a drag: whether the finger is above the card bar, and whether it is on the lane.
    bool isIn = false, correctPos = false;
};
REGISTER_SCENARIO(Opening, OPENING);

Routine Opening::Run() {
    QD::OPTION::GAME::IsBarUp = false;
    co_await AwaitBattle();
    Freeze();
    co_await Tools().Talk(kTextWelcome);

    co_await TapSlot(kMarineSlot, kMarineTaps, kTopBoxY, kTextTapMarines, CiSoundMgr::kPrompt);
    co_await MarchToTheMiddle();
    co_await ScrollToTheEnemy();
    co_await RevealTheEnemy();

    co_await LookAtOwnQueen(kSmoothing, 1.5f);
    co_await Tools().Open_ExplainWindow(kTopBoxY, kTextDragWarriors);
    for (const Vec2 lane : kLanes) co_await DropOnLane(lane);
    co_await Tools().Close_ExplainWindow();
    co_await FightUntilAMarineFalls();

    co_await DropOnSpot(kSupportSlot, {0, 100}, {630, 550}, kTopBoxY, kTextDragSupport);
    co_await FightUntilOutmatched();
    co_await DropOnSpot(kStrikeSlot, {0, 290}, {700, 580}, -170, kTextDragStrike);
    co_await WatchTheStrike();

    co_await Tools().Talk(kTextWellDone);
    CiAnalyzer::Analyzer_Funnel("tutorial_opening_completion");
    Manager().StopTutorial();
    NiStub_G2C::WhereAmI = QD::StayWhere::Lobby;
    BiBattleClient::Instance()->Exit();
}

Routine Opening::MarchToTheMiddle() {
    co_await Seconds(0.5f);
    Resume();
    const auto has_crossed = [] {
        const Units marines = Mine("marine");
        return !marines.empty() && marines.front()->object().Position().z > 0;
    };
    while (!has_crossed()) co_await NextFrame();
    Freeze();
    BiBattleInfo::MyHQ()->Stop();
}

Routine Opening::ScrollToTheEnemy() {
    co_await Tools().Open_ExplainWindow(-315, kTextDragView);
    const auto drag_battle_camera = [](Vec2 delta) {
        BiCamera::CurrentBattleCam->OnDrag(delta * UH_Battle::Instance()->camDragSpeed);
    };
    Tools().io_Box->Show({0, 0}, {1090, 1930}, {.onDrag = drag_battle_camera});
    Tools().ao_Screen->Show({{0, 560}, {0, -60}});

    const engine::Object& camera = BiCamera::Current->object();
    while (BiBattleInfo::YourHQ()->GetQueenPos().z - camera.Position().z > kBaseInView)
        co_await NextFrame();
    Tools().ao_Screen->Hide();
    Tools().io_Box->Hide();

    const engine::Vec3 forward = camera.Forward();
    BiCamera::SpringTo({0, 0, camera.Position().z - camera.Position().y * forward.z / forward.y},
                       kSmoothing);
    co_await Tools().Close_ExplainWindow();
    co_await Seconds(1);
    UnlockCamera();
}

Routine Opening::RevealTheEnemy() {
    Resume();
    for (float lifted = 0; lifted < 1;) {
        lifted = std::min(lifted + BiTimer::GetRealDeltaTime() * kFogLiftPerSecond, 1.0f);
        BiFOW::ForceTo(lifted);
        co_await NextFrame();
    }
    BiFOW::IsBlocked = true;
    while (Theirs("marine").size() < kEnemyMarines) co_await NextFrame();
    BiBattleInfo::YourHQ()->Stop();
    Freeze();
    co_await Seconds(0.8f);
}

Routine Opening::DropOnLane(Vec2 lane) {
    isIn = correctPos = false;
    TU_IOB::Handlers on_card = ForwardTo(Slot(kWarriorSlot));
    on_card.onDrag = [this, forward = on_card.onDrag](Vec2 delta) {
        forward(delta);
        OnDrag_Slot();
    };
    const auto drop = [this](TU_IOB::Dragged dragged) {
        // The next drag starts over, on the card bar.
        const bool counts = std::exchange(isIn, false) && correctPos && IsDragBox(dragged);
        if (!counts) return;
        DropOnField();
        HideDrag();
    };
    ShowDrag(kWarriorSlot, on_card, {.onDrop = drop});
    Tools().to_Line->Show(lane, kLaneSize, {.onDrop = drop});
    Tools().ao_Circle->Show({SlotPosition(kWarriorSlot), lane});
    while (Tools().io_Box->object().IsActive()) co_await NextFrame();
}

void Opening::OnDrag_Slot() {
    const bool above_cards =
        toolkit::CurrentTouch().world_position.y > Tools().tr_DeckBound->Position().y;
    if (std::exchange(isIn, above_cards) != above_cards)
        above_cards ? DragOverField() : NU_AreaCancel::TakeBack();

    BiSpotPicker& picker = *UH_Battle::Instance()->spotPicker;
    const float lane_x = picker.Get3DPositionFromUIPos(Tools().to_Line->object().Position()).x;
    correctPos = isIn && std::abs(picker.object().Position().x - lane_x) <= kLaneTolerance;
    Tools().to_Line->SetSprite(correctPos);
}

Routine Opening::FightUntilAMarineFalls() {
    co_await Seconds(1);
    Resume();
    co_await NextFrame();
    for (const size_t marines = Theirs("marine").size();
         marines > 0 && Theirs("marine").size() == marines;) {
        FollowLastWarrior();
        co_await NextFrame();
    }
    Freeze();
}

Routine Opening::FightUntilOutmatched() {
    Resume();
    while (Theirs("khan").empty()) {
        FollowLastWarrior();
        co_await NextFrame();
    }
    while (Mine("warrior").size() >= 2) co_await NextFrame();
    co_await Seconds(1);
    UnlockCamera();
    BiBattleInfo::YourHQ()->Stop();
    Freeze();
    co_await Seconds(1);
}

// The room stays frozen, so the enemy falls on the screen alone.
Routine Opening::WatchTheStrike() {
    BiBattleInfo::MyHQ()->Stop();
    const Units doomed = BiBattleInfo::YourHQ()->spawnedUnitList;
    co_await Seconds(2.1f);
    for (const auto& unit : doomed) {
        if (IsAlive(unit)) unit->Die();
    }
    co_await Seconds(5);
}

}  // namespace
}  // namespace TUTO
