// The camera and the fog, on a field of markers alone.
#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/fog_of_war.h"
#include "battle_fx/shake_values.h"
#include "engine/render/camera.h"
#include "engine/templates/template.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The area is 130 long around the origin, so the field runs from z -65 to 65, the two ends the
// camera tests expect. The two HQ markers stand 15 inside those ends, and the second is turned to
// face the first.
constexpr char kMarkers[] = R"(
children:
  - {scale: [40, 1, 130], TiArea: {AreaID: Bound}}
  - {at: [0, 0, -50], TiPosition: {PosType: HQ, PosTeam: B}}
  - {at: [0, 0, 50], rotate: [0, 180, 0], TiPosition: {PosType: HQ, PosTeam: R}}
)";

// Builds the markers and registers them, as the camera starts from its team's HQ marker and the
// lookups read the same registry. Pausable time is switched on so that RunFrames() drives the
// clocks.
class FieldTest : public WorldTest {
protected:
    FieldTest() {
        BiTimer::Reset();
        BiTimer::SetIsPauseTimer(true);
        const auto markers = Build(kMarkers).GetAllInChildren<TiTrigger>();
        BiBattleInfo::RegisterMarkers({markers.begin(), markers.end()});
    }
    ~FieldTest() override { BiBattleInfo::Clear(); }

    static BiCamera& CameraOf(uint8_t team) {
        return *BiCamera::Create(BiBattleInfo::GetTrigger(team, TiPosition::Type::HQ));
    }
    /// The z of the ground at that height of the screen.
    static float GroundAt(float height) {
        // Height 0 is the lower edge of the screen, which shows the own end of the field while the
        // camera rests, and 1 is the upper edge.
        return BiCamera::Current->ViewportRay({0.5f, height}).HitPlane(engine::kUp).value().z;
    }
};

TEST_F(FieldTest, TheCameraTravelsFromTheOwnEndOfTheFieldToTheOther) {
    for (const auto& [team, own_end] : {std::pair<uint8_t, float>{0, -65}, {1, 65}}) {
        BiCamera& rig = CameraOf(team);
        EXPECT_NEAR(GroundAt(0), own_end, 0.01f);
        int ends_reached = 0;
        // Both callbacks share one counter, so the check holds whichever of them belongs to a
        // team's far end.
        rig.OnEndOfNorth = rig.OnEndOfSouth = [&] { ++ends_reached; };

        rig.object().Send("OnDrag", Vec2(0, -5));
        EXPECT_EQ(ends_reached, 0);
        // Far more than the field is long: the camera must stop with the upper edge of the screen
        // on the far end, at 65 for team 0 and -65 for team 1, and report that end once.
        rig.OnDrag({0, -1000});
        EXPECT_NEAR(GroundAt(1), -own_end, 0.01f);
        EXPECT_EQ(ends_reached, 1);
    }
}

TEST_F(FieldTest, AGlideCentresItsPointAndHoldsTheCameraUntilReset) {
    BiCamera& rig = CameraOf(0);
    BiCamera::SpringTo({0, 0, 20}, 0.2f);
    RunFrames(100);
    // After a glide the camera ignores drags. The centre stays at 20 until Reset() hands control
    // back and returns the view to the own end.
    rig.OnDrag({0, 30});
    EXPECT_NEAR(GroundAt(0.5f), 20, 0.05f);

    rig.Reset();
    RunFrames(5);
    EXPECT_NEAR(GroundAt(0), -65, 0.01f);
}

TEST_F(FieldTest, AShakeDiesAwayEvenWithoutFadeTimes) {
    BiCamera& rig = CameraOf(0);
    // A shake moves the camera inside its rig, so the camera's local position is the offset and
    // the rig's own place does not matter.
    const auto offset = [] { return glm::length(BiCamera::Current->object().LocalPosition()); };
    BiShake::Create(rig.object().Get<BiShake>(), 1, 7, 0.2f, 1, Vec3(2), Vec3(0));
    RunFrames(6);
    EXPECT_GT(offset(), 0);
    RunFrames(50);
    EXPECT_EQ(offset(), 0);

    // The same shake with zeros for 0.2 and 1 must be over within one frame. An offset spoilt by a
    // division by zero would fail the comparison too, as NaN equals nothing.
    BiShake::Create(rig.object().Get<BiShake>(), 1, 7, 0, 0, Vec3(2), Vec3(0));
    RunFrames();
    EXPECT_EQ(offset(), 0);
}

TEST_F(FieldTest, EveryShakerOfAFieldShakesTheRigAtTheCostOfTheCameras) {
    // Each shake looked for the main camera through the world, where all that the map holds comes
    // before the rig: a field of 20,000 shakers that shook at once took 1.1 s.
    constexpr int kShakers = 20'000;
    engine::Object& field = engine::Object::Create("field");
    std::vector<FD_Shake*> shakers;
    for (int each = 0; each < kShakers; ++each)
        shakers.push_back(&engine::Object::Create("unit", &field).Add<FD_Shake>());
    // The rig is created after the 20,000 shakers, so a search through the world in order would
    // have to pass them all first.
    CameraOf(0);
    BiShake& shake = *BiCamera::CurrentBattleCam->object().Get<BiShake>();
    const auto spent = CpuTimeOf([&] {
        for (FD_Shake* shaker : shakers) shaker->ShakeCamera();
    });
    EXPECT_LT(spent, std::chrono::milliseconds(100));
    RunFrames(6);
    EXPECT_GT(glm::length(BiCamera::Current->object().LocalPosition()), 0);

    // A rig whose camera has stopped running is still shaken; with no rig, nothing is.
    BiShake::Stop(&shake, BiCamera::Current->object());
    BiCamera::Current->SetEnabled(false);
    shakers.front()->ShakeCamera();
    EXPECT_TRUE(shake.IsShaking());
    // The frame after Destroy() lets the rig go before the last call, which then has nothing to
    // shake and must simply return.
    BiCamera::CurrentBattleCam->object().Destroy();
    RunFrames();
    shakers.front()->ShakeCamera();
}

TEST_F(FieldTest, AMissingMarkerIsAnError) {
    // Only teams 0 and 1 have an HQ marker, the one area is named Bound, and no headquarters was
    // registered, so each of these lookups fails by throwing instead of returning a default.
    EXPECT_THROW(BiBattleInfo::GetTriggerPos(2, TiPosition::Type::HQ), core::Error);
    EXPECT_THROW(BiBattleInfo::GetAreaTrigger(0, 10), core::Error);
    EXPECT_THROW(BiBattleInfo::GetHQ(0), core::Error);
}

TEST_F(FieldTest, FogLiftsAroundAViewerAndRemembersWhatWasSeen) {
    CameraOf(0);
    BiFOW::Create(BiFOW::kFieldWidth, BiFOW::kFieldLength, {});
    const Vec3 near(1, 0, 1), edge(5, 0, 1), far(1, 0, 12);
    BiFOW::Clear();
    BiFOW::Check({0.5f, 0, 0.5f}, 7.2f);
    EXPECT_EQ(BiFOW::CellAt(near).target, BiFOW::kSeen);
    // 3.75 from the viewer, which is 0.75 into the soft edge of a radius of 8.
    EXPECT_NEAR(BiFOW::CellAt(edge).target, 30, 1);
    // IsIn() asks whether a point is hidden by fog: false for the cell in sight, true for the one
    // never reached.
    EXPECT_FALSE(BiFOW::IsIn(near));
    EXPECT_TRUE(BiFOW::IsIn(far));

    RunFrames(25);
    BiFOW::Refresh();
    // 25 frames are 0.5 s, and at 200 levels a second the fog loses 100 of its 255 levels.
    EXPECT_NEAR(BiFOW::CellAt(near).shown, 155, 5);
    RunFrames(50);
    BiFOW::Refresh();
    // Another 50 frames would take off 200 levels, more than the 155 left, so the fade has to stop
    // at its target.
    EXPECT_EQ(BiFOW::CellAt(near).shown, BiFOW::kSeen);

    BiFOW::Clear();
    // A viewer far outside the field, at an x no integer cell index could hold, must light
    // nothing. The near cell then falls back to remembered, while the far one was never seen and
    // stays in fog. A remembered cell counts as in the fog again.
    BiFOW::Check({1e30f, 0, -500}, 10);
    EXPECT_EQ(BiFOW::CellAt(near).target, BiFOW::kRemembered);
    EXPECT_EQ(BiFOW::CellAt(far).target, BiFOW::kFog);
    EXPECT_TRUE(BiFOW::IsIn(near));

    // While blocked, Refresh() leaves the shown level alone, even though the target has changed
    // and a second has passed.
    BiFOW::IsBlocked = true;
    RunFrames(50);
    BiFOW::Refresh();
    EXPECT_EQ(BiFOW::CellAt(near).shown, BiFOW::kSeen);
}

TEST_F(FieldTest, TheFogFadesAtMostEveryHundredthOfASecondAndStopsAtItsEdges) {
    CameraOf(0);
    BiFOW::Create(BiFOW::kFieldWidth, BiFOW::kFieldLength, {});
    // With a radius of 8, the point 1 away is seen and the point 10 away is not.
    const Vec3 viewer(28, 0, 0), inside(29, 0, 0), left_of_sight(18, 0, 0);
    BiFOW::Clear();
    BiFOW::Check(viewer, 8);
    EXPECT_EQ(BiFOW::CellAt(inside).target, BiFOW::kSeen);
    EXPECT_EQ(BiFOW::CellAt(left_of_sight).target, BiFOW::kFog);

    RunFrames(1, 0.05);
    BiFOW::Refresh();
    EXPECT_EQ(BiFOW::CellAt(inside).shown, BiFOW::kFog) << "the level before any pass is fog";
    // Only 0.005 s since the last step, less than a hundredth: no step is made, and the time
    // counts towards the next one.
    RunFrames(1, 0.005);
    BiFOW::Refresh();
    EXPECT_EQ(BiFOW::CellAt(inside).shown, BiFOW::kFog);
    // 0.011 s after the last step, at 200 levels a second, rounded up.
    RunFrames(1, 0.006);
    BiFOW::Refresh();
    EXPECT_EQ(BiFOW::CellAt(inside).shown, BiFOW::kFog - 3);
}

}  // namespace
