// Playing cards by touch, and what the battle's HUD shows of the battle.
#include "battle_client/battle_camera.h"
#include "battle_fx/effect_player.h"
#include "battle_hud/mission_tracker.h"
#include "tests/journeys/battle_steps.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

namespace {

using Action = engine::PointerEvent::Action;

constexpr engine::Vec2 kOwnGround{0, 100};
constexpr int kSecondFinger = 2;

class BattleHud : public BattleJourney {
protected:
    BattleHud() {
        EnterLobby();
        StartFirstStage();
        WaitForPlay();
        RunUntil("the first card", [] { return IsPlayable(FirstCard()); });
    }

    // These journeys end in the middle of their battle.
    ~BattleHud() override { FN_Player::Cleanup(); }

    static const BiCommand& FirstCard() {
        return **std::ranges::find(BiBattleInfo::MyHQ()->GetCommandList(), 0, &BiCommand::SlotID);
    }

    void Touch(Action action, engine::Vec2 point, int finger = engine::kMousePointer) {
        engine::Input::Post(engine::PointerEvent{action, point, finger});
        RunFrames();
    }
    void DragThrough(std::initializer_list<engine::Vec2> points) {
        Touch(Action::Down, *points.begin());
        for (const engine::Vec2 point : points) Touch(Action::Move, point);
        Touch(Action::Up, *std::rbegin(points));
    }

    /// Whether the gesture puts a unit on the field.
    bool Deploys(const std::function<void()>& gesture) {
        const int before = BiBattleInfo::MyHQ()->GetTotalUnit();
        gesture();
        RunFor(1.5);
        return BiBattleInfo::MyHQ()->GetTotalUnit() > before;
    }
};

TEST_F(BattleHud, ACardIsPlayedOnlyWhenItIsLetGoOverTheField) {
    const engine::Vec2 slot = PointOf("Slot0"), field = PointAt(kOwnGround);
    EXPECT_FALSE(Deploys([&] { DragThrough({slot, field, slot}); }));
    // A card let go over a button is forgotten: the next drag onto the field must not drop it.
    EXPECT_FALSE(Deploys([&] {
        DragThrough({slot, field, PointOf("bt_Pause")});
        DragThrough({PointOf("bt_Pause"), field});
    }));
    EXPECT_TRUE(Deploys([&] { DragThrough({slot, field, slot, field}); }));
}

TEST_F(BattleHud, ASecondFingerPlacesTheHeldCard) {
    EXPECT_TRUE(Deploys([&] {
        const engine::Vec2 slot = PointOf("Slot0");
        Touch(Action::Down, slot);
        Touch(Action::Down, PointAt(kOwnGround), kSecondFinger);
        Capture("aiming");
        Touch(Action::Up, PointAt(kOwnGround), kSecondFinger);
        Touch(Action::Up, slot);
    }));
}

TEST_F(BattleHud, ATapWithoutEnergySaysSoAndAFreeFingerDragsTheCamera) {
    const engine::Vec2 slot = PointOf("Slot0");
    Touch(Action::Down, slot);
    BiBattleInfo::MyHQ()->SetQueenEnergy(0);
    BiBattleInfo::MyHQ()->Update();
    Touch(Action::Up, slot);
    EXPECT_TRUE(Sees("Not enough energy."));

    const float before = BiCamera::CurrentBattleCam->object().Position().z;
    Drag(PointAt({0, 500}), PointAt({0, -200}));
    EXPECT_GT(BiCamera::CurrentBattleCam->object().Position().z, before);
    Tap("bt_Mission");
    EXPECT_TRUE(Sees("within"));
    Capture("missions");
}

TEST_F(BattleHud, MissionsAreColouredByHowTheyStand) {
    using enum NetDefine::STAGE_STAR_CONDITION;
    constexpr auto kOpen = QD::UI::MC_223_237_255, kAchieved = QD::UI::MC_0_240_255,
                   kFailed = QD::UI::MC_121_143_173;
    const struct {
        IH_Mission::Condition condition;
        const char* limit;
        float reported;
        const char* label;
        engine::Color in_play, after_a_defeat;
    } cases[] = {
        {CLEAR_OFFENSE_N_SEC_UNDER, "90", 30200, "00:59", kOpen, kFailed},
        {WIN_N_SEC_UNDER, "90", 30200, "59", kOpen, kAchieved},
        {DEAD_UNIT_COUNT_N_UNDER, "3", 3, "0", kOpen, kAchieved},
        {DEAD_UNIT_COUNT_N_UNDER, "3", 3.01f, "0", kFailed, kFailed},
        {X_USESKILL_N_OVER, "110007,2", 1, "1", kOpen, kFailed},
        {X_USESKILL_N_OVER, "110007,2", 2, "2", kAchieved, kAchieved},
        {WIN_N_HP_OVER, "2500", 2499, "2499", kFailed, kFailed},
        {X_USESKILL_N_OVER, "2", 2, "", kFailed, kFailed},
    };
    auto& item = *WaitFor("bt_Mission").GetInChildren<IH_Mission>();
    const auto& label = *item.object().GetInChildren<toolkit::Label>();
    BiBattleInfo::BattleElapsedTime = 30.2f;
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        item.SetData(expected.condition, expected.limit);
        item.SetCurrentData(expected.reported);
        item.Refresh();
        EXPECT_EQ(label.Text(), expected.label);
        EXPECT_EQ(label.GetColor(), expected.in_play);
        item.Result(BiBattleInfo::GetEnemyTeamIndex());
        EXPECT_EQ(label.GetColor(), expected.after_a_defeat);
    }
}

}  // namespace
