/*
 * Plays effects, projectiles, unit models, map markers and shadows in a small test world and
 * checks what they do to positions, materials and messages as time passes. The tests build objects
 * from inline YAML, start them and advance the world with RunFrames, at 0.02 s a frame unless a
 * step is given, so most numbers can be worked out from the frame counts. Damage reaches a unit as
 * messages that a Recorder notes; Heard returns and empties them, so an expectation covers what
 * came since the previous one. Clones of effect players come from a static pool, which Cleanup
 * empties.
 */
#include <set>

#include "battle_fx/animations/curve_animation.h"
#include "battle_fx/effect_tools.h"
#include "battle_fx/ground_shadow.h"
#include "battle_fx/map_markers.h"
#include "battle_fx/projectile_display.h"
#include "tests/battle_fx/fx_test_base.h"
#include "tests/support/cpu_time.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The distance itself has to be under 0.01, so small rounding from adding up frame steps passes.
MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class EffectsTest : public FxTest {
protected:
    // The argument more takes further entries of the same YAML flow map, without a leading comma;
    // when it is empty, YAML accepts the comma left before the brace. The Recorder is what lets
    // Heard tell which messages the unit got.
    static DiSetUnit& Unit(Vec3 at, const std::string& more = "") {
        Object& unit = Build("{use: models/battle_unit, Recorder: {}, " + more + "}");
        unit.SetPosition(at);
        return *unit.GetInChildren<DiSetUnit>();
    }

    // The projectile is built inactive and stays so until a test calls Fire. The dot in Player
    // refers to the FN_Player on the same object.
    static DiSetProj& Projectile(const std::string& nodes) {
        return *Build("{active: false, FN_Player: {LifeTime: 2}, DiSetProj: {Player: .}, " + nodes +
                      "}")
                    .Get<DiSetProj>();
    }

    // Target and radius are handed over before the object is set active. The radius is the
    // distance from the target's centre at which the Surface options stop, and a null target gives
    // an effect aimed at nothing.
    static FN_Player& Play(const std::string& yaml, Object* target = nullptr, float radius = 0) {
        FN_Player& player = *Build(yaml).Get<FN_Player>();
        player.Init(nullptr, target, 0, radius);
        player.object().SetActive(true);
        return player;
    }

    static DamageListPtr Dealing(int damage, DiSetUnit& unit, uint8_t part = 0) {
        const auto list = std::make_shared<DamageList>();
        list->Part(part).Add(unit, damage);
        return list;
    }

    static float AlphaOf(const Object& object) {
        return FX::TOOL::GetMaterialColor(object.Get<Renderer>()->SharedMaterial().get()).a;
    }
};

// 100 over three hit times gives 33 each by integer division, sent as DamagedHit, and the 1 left
// over follows as a plain Damage. What is heard has to add up to the full amount: 33 + 33 + 33 +
// 1.
TEST_F(EffectsTest, DamageLandsInSharesAndNoneIsLostWhenCutShort) {
    DiSetUnit& target = Unit({});
    DiSetProj& projectile = Projectile("FN_Collider: {HitTimingList: [0, 0.5, 1]}");
    projectile.Fire(nullptr, Vec3(0), Dealing(100, target));
    // 0.6 s covers the hit times 0 and 0.5 but not 1.
    RunFrames(30);
    EXPECT_THAT(Heard(target), ElementsAre("DamagedHit 33", "DamagedHit 33"));
    RunFrames(80);
    EXPECT_THAT(Heard(target), ElementsAre("DamagedHit 33", "Damage 1"));

    projectile.Fire(nullptr, Vec3(0), Dealing(100, target));
    RunFrames();
    // Refreshing after the first share pays out the rest of the old list: 100 - 33 = 67. The new
    // list then starts over, and 2 split three ways gives three hits of 0 before the whole 2
    // arrives as the rest.
    projectile.Refresh(nullptr, Vec3(0), Dealing(2, target));
    RunFrames(60);
    EXPECT_THAT(Heard(target), ElementsAre("DamagedHit 33", "Damage 67", "DamagedHit 0",
                                           "DamagedHit 0", "DamagedHit 0", "Damage 2"));
}

TEST_F(EffectsTest, WithoutHitTimesEverythingIsSettledAndARecycledUnitIsSpared) {
    DiSetUnit& target = Unit({});
    // Without hit times there is nothing to split by, so the full 7 comes as one Damage.
    Projectile("FN_Collider: {}").Fire(nullptr, Vec3(0), Dealing(7, target));
    RunFrames();
    EXPECT_THAT(Heard(target), ElementsAre("Damage 7"));

    Projectile("FN_Collider: {HitTimingList: [0.1]}").Fire(nullptr, Vec3(0), Dealing(7, target));
    // Reset comes before the hit at 0.1 s. The damage was meant for the unit's earlier life and
    // must not reach it, although 0.2 s are run below.
    target.Reset();
    DiSetProj& without_list = Projectile("FN_Collider: {HitTimingList: [0]}");
    // A null damage list has to be survived twice: at the hit time of 0 and on an OnHit sent by
    // hand.
    without_list.Fire(nullptr, Vec3(0), nullptr);
    without_list.object().Send("OnHit", Vec3(0));
    RunFrames(10);
    EXPECT_THAT(Heard(target), IsEmpty());
}

TEST_F(EffectsTest, RepeatedHitsOnAUnitAddUpWithoutWrappingRound) {
    DiSetUnit& target = Unit({});
    const auto list = Dealing(2'000'000'000, target);
    // Two entries for one unit make 4,000,000,000, which is past the largest int. The sum is held
    // at 2147483647 instead of turning negative.
    list->Part(0).Add(target, 2'000'000'000);
    Projectile("FN_Collider: {}").Fire(nullptr, Vec3(0), list);
    RunFrames();
    EXPECT_THAT(Heard(target), ElementsAre("Damage 2147483647"));
}

TEST_F(EffectsTest, OnlyContactWithAListedUnitStartsTheHits) {
    // This unit stands where the projectile starts but is not in the damage list, so touching it
    // must not set off the hit at time 0.
    Unit({});
    DiSetUnit& target = Unit({0, 0, 10});
    DiSetProj& projectile = Projectile(
        "FN_Collider: {UseColliderHit: true, HitTimingList: [0]}, sphere_volume: {trigger: true}");
    projectile.Fire(nullptr, Vec3(0), Dealing(5, target));
    RunFrames(3);
    EXPECT_THAT(Heard(target), IsEmpty());
    // Brings the sphere to the listed unit at z 10. A single hit time carries the whole 5, so no
    // Damage for a rest follows.
    projectile.object().SetPosition({0, 1, 9});
    RunFrames(3);
    EXPECT_THAT(Heard(target), ElementsAre("DamagedHit 5"));
}

TEST_F(EffectsTest, APartWithoutAShareSettlesAllAndKillsItsSuicideAttacker) {
    DiSetUnit& attacker = Unit({});
    DiSetUnit& target = Unit({});
    DiSetProj& projectile = Projectile("");
    projectile.SuicideOnDisable = true;
    // The damage is listed under part 3 while Fire is given 1, and the projectile has no collider
    // to deal it with. All 9 are settled inside Fire itself: no frame runs before the checks, and
    // the projectile is already inactive by then.
    projectile.Fire(nullptr, attacker.trFire.get(), 1, Dealing(9, target, 3));
    EXPECT_THAT(Heard(attacker), ElementsAre("Die"));
    EXPECT_THAT(Heard(target), ElementsAre("Damage 9"));
    EXPECT_FALSE(projectile.object().IsActive());
}

TEST_F(EffectsTest, AFlightOutlivesItsTargetAndReturnsToItsParent) {
    Object& target = Build("at: [0, 0, 10]");
    FN_Player& player =
        Play(R"({FN_Player: {LifeTime: 2}, children: [{name: Boom}, {name: Shot, scale: 2,
        FN_Transform: {UseMove: true, MoveTo: Runtime_Target, MoveCurve: [[0, 1]], Surface: true},
        FN_Event: {EventIs: OnHit, ActionIs: Active, ObjectList: [Boom]}}]})",
             &target, 1);
    // Taken while Shot is active, because World::Find passes over inactive objects. The checks on
    // Boom rely on the same behaviour to see whether the event has switched it on.
    Object& shot = *World::Find("Shot");
    RunFrames(25);
    EXPECT_THAT(shot.Position(), IsAt(Vec3(0, 0, 5)));
    EXPECT_FALSE(World::Find("Boom"));
    // The shot covered 5 in the first 0.5 s. With its target gone it still flies to the point it
    // was sent to, and another 5 would bring it to 10, but it stops at 9: the target's centre less
    // the radius of 1.
    target.Destroy();
    RunFrames(25);
    EXPECT_THAT(shot.Position(), IsAt(Vec3(0, 0, 9)));
    EXPECT_TRUE(World::Find("Boom"));
    // Brings the total to 2.1 s, past the LifeTime of 2. The shot then has to be under its player
    // again with the scale it was built with, or a second play would start from the wrong state.
    RunFrames(55);
    EXPECT_EQ(shot.Parent(), &player.object());
    EXPECT_EQ(shot.LocalScale(), Vec3(2));
}

TEST_F(EffectsTest, NodesPlaceByTheTargetAndSkipWhatIsMissing) {
    const std::string effect = R"({FN_Player: {}, children: [
        {name: Spot, at: [1, 1, 1], FN_Position: {AttachTo: Runtime_Target, Surface: true, AttachBase: Ground}},
        {name: Ray, FN_Stretch: {StretchTo: Runtime_Target, ScaleWhat: Z, ToSurface: true}, FN_LookAt: {LookAt: Owner_Root}, FN_Link: {LinkTo: Runtime_Owner}},
        {name: Idle, active: false, scale: 3, FN_Transform: {UseMove: true, MoveTo: Target_Position}}]})";
    // The same effect is played once with a target and once without, and the second run has to
    // leave Spot and Idle as they were built.
    Object& aimed = Play(effect, &Build("at: [0, 0, 10]"), 1.5f).object();
    Object& aimless = Play(effect).object();
    RunFrames(60);
    // The surface lies 1.5 before the target at z 10, hence 8.5, and Ground replaces the node's
    // own height of 1 by 0.1. The ray is stretched along z to the same 8.5.
    EXPECT_THAT(aimed.Find("Spot")->Position(), IsAt(Vec3(0, 0.1f, 8.5f)));
    EXPECT_FLOAT_EQ(aimed.Find("Ray")->LocalScale().z, 8.5f);
    EXPECT_THAT(aimless.Find("Spot")->Position(), IsAt(Vec3(1)));
    // Find on an object also returns inactive children, unlike World::Find, so a null here would
    // mean that Idle has left its parent.
    ASSERT_TRUE(aimless.Find("Idle")) << "a node that was never enabled stays as it is";
    EXPECT_EQ(aimless.Find("Idle")->LocalScale(), Vec3(3));
}

TEST_F(EffectsTest, TimersSwitchAndAStoppedEffectFadesOut) {
    FN_Player& player = Play(R"({FN_Player: {LifeTime: 9}, mesh: {material: {shader: Additive}},
        FN_Fade: {TargetRendererList: [.], FadeCurve: linear, Duration: 0.5},
        children: [{name: Late, FN_Timer: {ForceUpdate: true, Delay: 1, Duration: 0.5}}]})");
    // The running totals are 0.9, 1.1 and 1.7 s: before, inside and after the timer's window from
    // 1 to 1.5 s.
    for (const auto& [frames, shown] : {std::pair{45, false}, {10, true}, {30, false}}) {
        RunFrames(frames);
        EXPECT_EQ(World::Find("Late") != nullptr, shown);
    }
    EXPECT_EQ(AlphaOf(player.object()), 1);
    // The life of 9 s is far from over, so the fade comes from Stop alone. After 0.2 s of the 0.5
    // s the alpha is 1 - 0.4 = 0.6, and after 0.54 s the object has been switched off.
    player.Stop();
    RunFrames(10);
    EXPECT_NEAR(AlphaOf(player.object()), 0.6f, 0.01f);
    RunFrames(17);
    EXPECT_FALSE(player.object().IsActive());
}

TEST_F(EffectsTest, ThePoolReusesInactivePlayersAndReportsDestroyedOnes) {
    const FN_Player& source = *Build("{active: false, FN_Player: {LifeTime: -3}}").Get<FN_Player>();
    FN_Player* first = FN_Player::GetFX(source);
    // A clone that was taken but not played still counts as free, so the second take returns the
    // same one.
    EXPECT_EQ(FN_Player::GetFX(source), first);
    first->Play(nullptr, 0);
    // A LifeTime of -3 is not used as a length: the end lies 1.5 s after the start, not before it.
    EXPECT_FLOAT_EQ(first->endTime - first->StartTime, 1.5f);
    EXPECT_NE(FN_Player::GetFX(source), first);

    // A destroyed clone keeps its place in the pool. The next take meets it before the free clone
    // behind it, logs a message and returns null, and this lasts until Cleanup empties the pool.
    first->object().Destroy();
    RunFrames();
    EXPECT_EQ(FN_Player::GetFX(source), nullptr);
    EXPECT_TRUE(log.Contains("[Test] : "));
    log.Clear();
    FN_Player::Cleanup();
    EXPECT_NE(FN_Player::GetFX(source), nullptr);
}

TEST_F(EffectsTest, ThePoolTakesAPlayerAtTheSameCostHoweverManyArePlaying) {
    // Each take looked for a free one among all the clones of its template: 20,000 hits that
    // played at once took 0.71 s, and each later one a walk of them all.
    constexpr int kPlaying = 20'000;
    const FN_Player& source = *Build("{active: false, FN_Player: {LifeTime: 1}}").Get<FN_Player>();
    std::set<FN_Player*> taken;
    // CPU time is measured rather than wall time, so other work on the machine counts for little.
    // Each player is played right after it is taken, since an unplayed one would be handed out
    // again.
    const auto playing = CpuTimeOf([&] {
        for (int each = 0; each < kPlaying; ++each) {
            FN_Player* player = FN_Player::GetFX(source);
            player->Play(nullptr, 0);
            taken.insert(player);
        }
    });
    EXPECT_LT(playing, std::chrono::milliseconds(250));
    // A set drops duplicates, so its size shows that no player was handed out twice.
    EXPECT_EQ(taken.size(), size_t{kPlaying});
    // Once they have ended, they are taken again, and no more are made.
    const int objects = World::ObjectCount();
    // 1.2 s ends all players of LifeTime 1. The objects were counted just before, so a clone made
    // in the second round would raise the count.
    RunFrames(60);
    for (int each = 0; each < kPlaying; ++each) {
        FN_Player* player = FN_Player::GetFX(source);
        EXPECT_TRUE(taken.contains(player));
        player->Play(nullptr, 0);
    }
    EXPECT_EQ(World::ObjectCount(), objects);
    FN_Player::Cleanup();
}

TEST_F(EffectsTest, AClonePooledAndDestroyedFailsATakeOnlyBeforeTheFirstFreeOne) {
    const FN_Player& source = *Build("{active: false, FN_Player: {LifeTime: 1}}").Get<FN_Player>();
    FN_Player* first = FN_Player::GetFX(source);
    first->Play(nullptr, 0);
    // The second clone is made because the first is playing, and so it stands behind it in the
    // pool. The rest of the test depends on that order.
    FN_Player* second = FN_Player::GetFX(source);
    second->Play(nullptr, 0);
    ASSERT_NE(first, second);
    RunFrames(60);
    second->object().Destroy();
    RunFrames();
    // The first free one comes before the one destroyed, and is taken.
    FN_Player* again = FN_Player::GetFX(source);
    ASSERT_EQ(again, first);
    again->Play(nullptr, 0);
    // With it playing, the walk for a free one meets the one destroyed, and nothing is made.
    const int objects = World::ObjectCount();
    EXPECT_EQ(FN_Player::GetFX(source), nullptr);
    EXPECT_EQ(World::ObjectCount(), objects);
    log.Clear();
    FN_Player::Cleanup();
}

TEST_F(EffectsTest, ExportsUseTheTableFormats) {
    // The first row shows where the values come from: 0.0,0.0,2.0 is the collider's place, its
    // radius of 1.5 is repeated for three axes, 80 is DmgRate_End, and 2 and 0.2 are the number of
    // hit times and the first of them. The nested projectile gets a row of its own, with zeros
    // where a collider's values would stand.
    EXPECT_THAT(
        Projectile(
            R"(FN_Link: {LinkTo: Runtime_Target}, children: [{at: [0, 0, 2], sphere_volume: {radius: 1.5},
                    FN_Collider: {UseStretchedSize: true, DmgRate_End: 80, HitTimingList: [0.2, 0.6]}},
                    {name: Child, FN_Player: {LifeTime: -1}, DiSetProj: {Player: ., ID: 1, ProjTargeting: DeadNext}}])")
            .ExtractServerData(),
        ElementsAre("Test|0|-1|u|-|0|t|s|s|0.0,0.0,2.0|0.0,0.0,0.0|1.5,1.5,1.5|100|80|2|0.2",
                    "Child|1|0|u|d|1|-|-|f|0.0,0.0,0.0|0.0,0.0,0.0|0.0,0.0,0.0|0|0|0|0.0"));
    const auto area = [](const std::string& values) {
        return Build("{at: [12.5, 0, -30], scale: [10, 1, 4], TiArea: {" + values + "}}")
            .Get<TiArea>()
            ->GetServerData();
    };
    // ID_100 becomes 100, and the place and size keep only x and z: 12.5,-30 and 10,4. The Sight
    // area below has no team, which gives -1, and leaves place and size empty. A Circle without an
    // AreaID gives an empty string.
    EXPECT_EQ(area("AreaID: ID_100, AreaType: Rect, AreaTeam: B"), "100|r|0|12.5,-30|10,4|");
    EXPECT_EQ(area("AreaID: Play, AreaType: Sight"), "2|s|-1|||");
    EXPECT_EQ(area("AreaType: Circle"), "");
    EXPECT_EQ(Build("TiPosition: {PosType: HQ, PosTeam: B}").Get<TiPosition>()->GetHeader(),
              "HQ_B|");
}

TEST_F(EffectsTest, SpriteSheetsStepThroughTheirFrames) {
    // With four frames a single pass stays on the last one. PINGPONG does not repeat the frames it
    // turns at, so it comes round every 6 steps: 0 1 2 3 2 1. With one tile or none there is
    // nothing to step through, and the offset has to stay at 0.
    const std::pair<std::string, std::string> kCases[] = {
        {"tilingX: 4", "01233333"},
        {"tilingX: 4, playMode: INVERSE, loop: true", "32103210"},
        {"tilingX: 4, playMode: PINGPONG, loop: true", "01232101"},
        {"tilingX: 1, playMode: PINGPONG, loop: true", "00000000"},
        {"tilingX: 0, loop: true", "00000000"}};
    for (const auto& [values, expected] : kCases) {
        Renderer& sheet =
            *Build("{mesh: {}, FX_SpriteAnimation: {tilingY: 1, " + values + "}}").Get<Renderer>();
        std::string frames;
        // The first step of 0.05 s shifts the samples to 0.05, 0.15, 0.25 and so on, between the
        // frame changes, where rounding cannot tip the result. Four tiles are 0.25 apart in the
        // offset, so times 4 gives the frame's index.
        for (RunFrames(1, 0.05); frames.size() < expected.size(); RunFrames(1, 0.1)) {
            frames += std::to_string(core::RoundToInt(sheet.OwnMaterial()->TextureOffset().x * 4));
        }
        EXPECT_EQ(frames, expected) << values;
    }
}

TEST_F(EffectsTest, CurveAnimationsWaitPlayAndPutTheStartBack) {
    Object& object = Build(
        R"({at: [1, 0, 0], mesh: {material: {shader: Additive}}, FX_CurveAnimation: {delayTime: 0.5, duration: 1, curveInfoList: [
        {aniCurve: linear, applyOption: [Y], valueScale: 4}, {aniCurve: linear, applyType: SCALE, applyOption: [X], valueScale: 2},
        {aniCurve: linear, applyType: MATERIAL_COLOR, to: 0}]}})");
    EXPECT_FALSE(object.Get<Renderer>()->IsEnabled());
    // After 1 s, 0.5 s of waiting and half of the duration are over. Each value is halfway: y from
    // 0 to 4 is 2, the x scale from 1 to 2 is 1.5, and the alpha from 1 to 0 is 0.5.
    RunFrames(50);
    EXPECT_TRUE(object.Get<Renderer>()->IsEnabled());
    EXPECT_THAT(object.Position(), IsAt(Vec3(1, 2, 0)));
    EXPECT_THAT(object.LocalScale(), IsAt(Vec3(1.5f, 1, 1)));
    EXPECT_NEAR(AlphaOf(object), 0.5f, 0.01f);
    // Switching off in the middle of the animation has to restore the starting values exactly, so
    // that the next start does not add to a half-finished one.
    object.SetActive(false);
    EXPECT_EQ(object.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(AlphaOf(object), 1);
}

TEST_F(EffectsTest, AnEnemyIsShownOnlyOnceRevealedAndOutOfTheFog) {
    DiSetUnit& enemy = Unit({});
    const Renderer& mesh = *enemy.targetMesh.front();
    enemy.HideModel();
    enemy.VisibleProxy = true;
    // This refresh comes while the model is still hidden, so it cannot show the mesh. Only the one
    // made after the spawn has played does.
    enemy.RefreshVisibleProxy();
    enemy.Play_Animation("Spawn");
    RunFrames(60);
    EXPECT_FALSE(mesh.IsEnabled());
    enemy.RefreshVisibleProxy();
    EXPECT_TRUE(mesh.IsEnabled());
    EXPECT_EQ(enemy.object().LocalScale(), Vec3(1));
    EXPECT_EQ(enemy.GetShadowCastMode(), ShadowMode::On);

    // A reset after a show and a death leaves the mesh hidden, so the unit's next life has to
    // reveal it again.
    enemy.ShowObject(4);
    enemy.ChooseDie();
    enemy.Reset();
    EXPECT_FALSE(mesh.IsEnabled());
}

TEST_F(EffectsTest, BodiesAndTurretsTurnToTheTargetAndBack) {
    Object& target = Build("at: [-10, 0, 0]");
    DiSetUnit& walker = Unit({});
    DiSetUnit& tank = Unit({}, "with: {model: plasmatank, aim: RotateGunHouse}");
    tank.Play_Animation("Move");
    // The target lies to the left of both units. The walker turns its whole body, while the tank
    // turns only its gun and its body keeps facing forward.
    for (DiSetUnit* unit : {&walker, &tank}) unit->Look_Target(&target);
    RunFrames(50);
    EXPECT_THAT(walker.object().Forward(), IsAt(-kRight));
    EXPECT_GT(glm::dot(tank.trFire->Forward(), -kRight), 0.99f);
    EXPECT_THAT(tank.object().Forward(), IsAt(kForward));

    // The x of 5 is tiny beside 1000, so the walker's heading ends almost exactly at -z. The
    // tank's gun angle has to come back to exactly 0.
    for (DiSetUnit* unit : {&walker, &tank}) unit->Look_Forward({5, 0, -1000});
    RunFrames(100);
    EXPECT_LT(walker.object().Forward().z, -0.999f);
    EXPECT_EQ(tank.animator->GetFloat("Angle"), 0);
}

TEST_F(EffectsTest, TriggersAreChosenAndADasherTakesTheApproachOver) {
    DiSetUnit& unit = Unit({}, "DiSetUnit: {attackChoose: [0, 0, 0]}");
    unit.Play_Animation("Move");
    // Lets the animator use up the first trigger. Otherwise the check below could not tell it from
    // one set by the repeated call.
    RunFrames();
    unit.Play_Animation("Move");
    EXPECT_FALSE(unit.animator->IsTriggerSet("Move"));
    unit.Play_Animation("Attack");
    // Three zeros favour no attack, and the choice falls on the last index, 2.
    EXPECT_EQ(unit.animator->GetInteger("ChooseAttack"), 2);

    DiSetUnit& dasher =
        *Build("{use: models/unit_body, Recorder: {}, DiSetUnit_Banshee: {style: unit_display}}")
             .Get<DiSetUnit>();
    // Returning true means that the dasher has handled the dash itself, including the StopMove it
    // sends to the unit it was given. With an empty reference it returns false, and the caller has
    // to do it.
    EXPECT_TRUE(dasher.CheckSpecialAction(DiSetUnit::SpecialAction::DashAttack,
                                          {Ref<Object>(dasher.object()), Vec3(1)}));
    EXPECT_THAT(Heard(dasher), ElementsAre("StopMove"));
    EXPECT_FALSE(
        dasher.CheckSpecialAction(DiSetUnit::SpecialAction::DashAttack, {Ref<Object>(), Vec3(1)}))
        << "without the unit, the unit view stops it itself";

    // A skill resets the last trigger only.
    unit.animator->SetTrigger("Idle");
    // Attack is the last trigger played through the unit, and no frame has run since to use it up,
    // so the skill must have reset it. Idle was set directly on the animator and therefore stays.
    unit.Play_Skill(1);
    EXPECT_TRUE(unit.animator->IsTriggerSet("Idle"));
    EXPECT_FALSE(unit.animator->IsTriggerSet("Attack"));
    EXPECT_EQ(unit.animator->GetInteger("ChooseSkill"), 1);
}

TEST_F(EffectsTest, AGroundShadowFadesToItsAlphaAndStaysUnderItsUnit) {
    Object& root =
        Build(R"({children: [{name: Body, at: [0, 2, 0]}, {name: Shadow, at: [0, 0.06, 0],
        mesh: {shapes: {plane: 1}, material: {shader: Transparent, _TintColor: "00000000"}},
        MU_Shadow: {target: ., toAlpha: 0.6, onEarth: true, onEarthTarget: Body}}]})");
    MU_Shadow& shadow = *root.Find("Shadow")->Get<MU_Shadow>();
    shadow.Show();
    // 0.24 s of the 0.5 s fade gives 0.6 * 0.48 = 0.288. Hiding for 0.26 s from the full 0.6
    // passes the same value on the way down.
    RunFrames(12);
    EXPECT_NEAR(shadow.Alpha(), 0.29f, 0.02f) << "halfway through its half second";
    RunFrames(20);
    EXPECT_FLOAT_EQ(shadow.Alpha(), 0.6f);
    shadow.Hide();
    RunFrames(13);
    EXPECT_NEAR(shadow.Alpha(), 0.29f, 0.02f);
    shadow.Show();
    RunFrames(1);
    EXPECT_NEAR(shadow.Alpha(), 0.02f, 0.01f) << "a fade in starts from nothing";
    // Reset drops the fade that has just begun. If Hide then faded out from 0.6 as usual, a hidden
    // shadow would flash up.
    shadow.Reset();
    shadow.Hide();
    RunFrames(1);
    EXPECT_EQ(shadow.Alpha(), 0) << "what is hidden stays so";

    root.Find("Body")->SetPosition({5, 3, -1});
    // The shadow takes the body's x, z and yaw but keeps its own height of 0.06 and lies flat: the
    // yaw of 90 turns it to the right, and the pitch of 20 is ignored.
    root.Find("Body")->SetLocalEuler({20, 90, 0});
    RunFrames(1);
    EXPECT_THAT(shadow.object().Position(), IsAt(Vec3(5, 0.06f, -1)));
    EXPECT_THAT(shadow.object().Forward(), IsAt(kRight));
}

TEST_F(EffectsTest, AFlyerDiesOnItsSecondLayerAndAStandInCastsAnothersShadow) {
    DiSetUnit& flyer = *Build("{use: models/unit_body, DiSetUnit_ReconWing: {style: unit_display}}")
                            .Get<DiSetUnit>();
    flyer.Play_Animation("Die");
    EXPECT_EQ(flyer.animator->GetFloat("IsDead"), 1);
    flyer.Reset();
    EXPECT_EQ(flyer.animator->GetFloat("IsDead"), 0);
    // No unit view would take it back when its death has played.
    flyer.object().Destroy();

    DiSetUnit& unit = *Build(R"({use: models/unit_body, children: [{name: StandIn, mesh: {}}],
        DiSetUnit_UseShadowModel: {style: unit_display, shadowModel: StandIn}})")
                           .Get<DiSetUnit>();
    const Renderer& stand_in = *unit.object().Find("StandIn")->Get<Renderer>();
    unit.Play_Animation("Spawn");
    RunFrames(60);
    EXPECT_EQ(stand_in.shadow, ShadowMode::ShadowsOnly);
    EXPECT_EQ(unit.targetMesh.front()->shadow, ShadowMode::Off);
    // VisibleProxy was never set to true here, so the refresh treats the unit as covered by the
    // fog.
    unit.RefreshVisibleProxy();
    EXPECT_FALSE(stand_in.IsEnabled()) << "the fog hides its shadow too";
    unit.PlayDie();
    EXPECT_EQ(unit.GetShadowCastMode(), ShadowMode::Off);
}

}  // namespace
