/*
 * Puts units on the field, lets the battle run for a counted number of ticks, and checks who was
 * hit, for how much and in which state the units end. A unit enters in the first tick after
 * `Spawn` and acts in the second, which is why many tests tick twice before they look. Most
 * results come from the packets sent to blue, the rest from the actors themselves. Tests that go
 * through several cases begin a new match for each when units of an earlier case would get in the
 * way.
 */
#include "tests/battle/arena.h"

namespace {

using CombatTest = Arena;
using Condition = ABILITY_CONDITION_ID;
using Effect = ABILITY_EFFECT_ID;

// Gives access to the first part of the row's own projectile, so a change here applies to the row
// and to cards dealt from it.
CProjectileUnit& Root(CRefUnit& unit) { return *unit.m_Projectile->GetFirstProj(); }

CRefUnit Weakling() {
    CRefUnit unit = Dummy();
    unit.m_nHP = 1;
    return unit;
}

// Defence less pierce comes off each hit: (20 - (5 - 2)) * 2 = 34. Pierce beyond the defence adds
// nothing, and a hit does at least 1, so three hits of 4 against 10 do 3. A defence of -15 adds
// only 1. The share of HP is added once and not per hit: 20 * 2 + 10 percent of 1000 = 140.
TEST_F(CombatTest, DamageFormula) {
    const struct {
        int attack, hits, defence, pierce, percent_of_hp, damage;
    } cases[] = {{20, 1, 5, 0, 0, 15}, {20, 2, 5, 2, 0, 34},   {3, 2, 0, 5, 0, 6},
                 {4, 3, 10, 0, 0, 3},  {20, 1, -15, 9, 0, 21}, {20, 2, 0, 0, 10, 140}};
    for (const auto& c : cases) {
        CRefUnit attacker = Soldier();
        attacker.m_nPierce = c.pierce;
        attacker.m_nAddAttHP = c.percent_of_hp;
        const auto target = Spawn(kRed, Dummy(), 0, 0);
        target->m_nDef = c.defence;
        EXPECT_EQ(target->CalcDemage(c.attack, c.hits, attacker), c.damage);
        EXPECT_EQ(target->m_nCurHP, 1000 - c.damage);
    }
}

TEST_F(CombatTest, WalksChasesKillsAndWalksOn) {
    CRefUnit row = Soldier();
    row.m_fMovSpd = 5;
    row.m_fSight = 12;
    row.m_nAtt = 600;
    const auto hunter = Spawn(kBlue, row, 0, -20);
    const auto prey = Spawn(kRed, Dummy(), 6, 0);
    std::vector<UNIT_STATE> states;
    for (int tick = 0; tick < 70; ++tick) {
        Tick();
        // Only changes are noted, so the list shows the order of the states and not how long they
        // last.
        if (states.empty() || states.back() != hunter->GetState())
            states.push_back(hunter->GetState());
    }
    using enum UNIT_STATE;
    EXPECT_THAT(states, ElementsAre(CREATE, MOVE, CHASE, ATTACK, MOVE));
    // The second hit is reported in full although only 400 HP were left.
    EXPECT_THAT(DamageReportedTo(*prey), ElementsAre(600, 600));
    EXPECT_FALSE(IsOnField(*prey));
    EXPECT_EQ(Team(kRed).m_Stats.GetDeadUnitCount(), 1u);
}

// Three units are ruled out: one closer than the minimum range of 1, one in the air and one that
// is invincible while it arrives. Of the others, two stand at a distance of 3 and one at 4, and
// the older of the two nearest is chosen.
TEST_F(CombatTest, AttacksTheNearestThatItCanHitAndOfEqualsTheOldest) {
    CRefUnit row = Soldier(), flyer = Dummy(), arriving = Dummy();
    row.m_fRangeMin = 1;
    flyer.m_SpawnMoveType = MOVE_TYPE::AIR;
    arriving.m_bSpawnInvincibility = true;
    arriving.m_fSpawnTime = 5;
    Spawn(kBlue, row, 0, 0);
    Spawn(kRed, Dummy(), 0, 4);
    Spawn(kRed, Dummy(), 0, 0.5f);
    Spawn(kRed, flyer, 0, 2);
    Spawn(kRed, arriving, 0, 2);
    const auto expected = Spawn(kRed, Dummy(), 3, 0);
    Spawn(kRed, Dummy(), -3, 0);
    Tick(2);
    EXPECT_EQ(blue.Records(&PVP_C_MATCH_EVENT_ATTACK::arrUnitAttack).at(0).nUnitIdxTarget,
              expected->m_nUnitIdx);
}

// The sphere is centred on the target at z = 0. Damage falls evenly from 100 to 50 over the radius
// of 4, so a distance of 2 gives 75. A unit exactly on the rim is not hit.
TEST_F(CombatTest, ASphereFallsOffTowardsItsRim) {
    CRefUnit row = Soldier();
    row.m_nAtt = 100;
    row.m_Projectile = Shot(4);
    Root(row).m_nDmgTo = 50;
    Spawn(kBlue, row, 0, -1);
    const std::array targets{Spawn(kRed, Dummy(), 0, 0), Spawn(kRed, Dummy(), 0, 2),
                             Spawn(kRed, Dummy(), 0, 4)};
    Tick(2);
    EXPECT_THAT(DamageReportedTo(*targets[0]), ElementsAre(100));
    EXPECT_THAT(DamageReportedTo(*targets[1]), ElementsAre(75));
    EXPECT_THAT(DamageReportedTo(*targets[2]), IsEmpty());
}

TEST(ProjectileTest, ABoxReachesFromTheAttackerTowardsItsAimInEveryDirection) {
    CProjectileUnit box;
    box.m_ColType = CProjectileUnit::COL_TYPE::BOX;
    box.box_To = {0, 0, 8};
    box.box_HalfWidth = 1;
    // The second origin is off the centre, so a test of the box that left out the attacker's
    // position would fail.
    for (const CVector3 origin : {CVector3(), CVector3(3.3f, 0, -7.1f)}) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const auto at = [&](float aside, float ahead) {
                return origin + CVector3::RotateY({aside, 0, ahead}, static_cast<float>(degrees));
            };
            const auto hits = [&](float aside, float ahead) {
                // The aim is 4 ahead but the box is 8 long, so a point 7 ahead still counts. A
                // negative result means a miss.
                return box.IsHitProjectile(origin, at(0, 4), at(aside, ahead), 0) >= 0;
            };
            EXPECT_THAT(
                (std::array{hits(0, 4), hits(0.9f, 7), hits(1.1f, 4), hits(0, 8.5f), hits(0, -1)}),
                ElementsAre(true, true, false, false, false))
                << degrees;
        }
    }
}

// Without a link the second target is sought from the attacker, where the unit behind is 4 away
// and the one beyond 7. With a link to the object it is sought from the first target at z = 3,
// where these distances are swapped. The attacker then also ends up at z = 3.
TEST_F(CombatTest, AChainJumpsFromTargetToTarget) {
    for (const auto link : {CProjectileUnit::LINK_TO::NONE, CProjectileUnit::LINK_TO::OBJECT}) {
        BeginMatch();
        CRefUnit row = Soldier();
        Root(row).m_Targeting = CProjectileUnit::TARGETING::NEXT;
        Root(row).m_LinkTo = link;
        row.m_Projectile->m_dicProjectileUnit.Add(1, Shot()->GetFirstProj());
        const auto first = Spawn(kRed, Dummy(), 0, 3);
        const auto behind = Spawn(kRed, Dummy(), 0, -4);
        const auto beyond = Spawn(kRed, Dummy(), 0, 7);
        Tick(2);  // A chain passes over units that are still arriving.
        const auto attacker = Spawn(kBlue, row, 0, 0);
        Tick(2);
        const bool jumps = link == CProjectileUnit::LINK_TO::OBJECT;
        EXPECT_EQ(first->m_nCurHP, 990);
        EXPECT_EQ((jumps ? beyond : behind)->m_nCurHP, 990);
        EXPECT_EQ(attacker->m_vecPosition.z, jumps ? 3 : 0);
    }
}

// The attack starts at 200 ms and lands 250 ms later, in the fifth tick. The skill is cast after
// the third, so its 7 comes before the 10.
TEST_F(CombatTest, ADelayedShotIsReportedByTheQueenEvenRightAfterASkill) {
    CRefUnit row = Soldier();
    row.m_fProjectileDelay = 0.25f;
    Spawn(kBlue, row, 0, 0);
    const auto target = Spawn(kRed, Dummy(), 0, 1);
    Tick(3);
    Cast(kBlue, Skill(EFFECT_TYPE::SHOCK_WAVE, {CBuffFunc::BUFF_FUNC::DEMAGE, {}, 7}));
    Tick(2);
    EXPECT_THAT(DamageReportedTo(*target), ElementsAre(7, 10));
    // Index 0 is blue's Queen, who stands as the attacker in the record of the late shot.
    EXPECT_EQ(blue.Records(&PVP_C_MATCH_EVENT_ATTACK::arrUnitAttack).back().UnitInfo.nUnitIdx, 0);
}

TEST_F(CombatTest, AFinalSuicideUnitDiesAfterOneLastAttack) {
    CRefUnit row = Soldier();
    row.m_nHP = 5;
    row.m_AttackAction = ATTACK_ACTION::FINAL_SUICIDE;
    const auto martyr = Spawn(kBlue, row, 0, 0);
    Tick(2);
    // A blow of 20 takes only 4 of the 5 HP, because the unit is kept at 1 HP until it has made
    // its last attack.
    EXPECT_EQ(martyr->CalcDemage(20, 1, Soldier()), 4);
    const auto enemy = Spawn(kRed, Dummy(), 0, 1);
    while (!martyr->IsDead()) Tick();
    // A skill that lands on the body must not bring it back.
    Cast(kRed, Skill(EFFECT_TYPE::SHOCK_WAVE, {CBuffFunc::BUFF_FUNC::DEMAGE, {}, 7}));
    Tick();
    EXPECT_FALSE(IsOnField(*martyr));
    EXPECT_THAT(DamageReportedTo(*martyr), IsEmpty());
    EXPECT_THAT(DamageReportedTo(*enemy), ElementsAre(10));
    // A death by its own attack does not count among the team's losses.
    EXPECT_EQ(Team(kBlue).m_Stats.GetDeadUnitCount(), 0u);
}

TEST_F(CombatTest, ASiegeUnitTransformsToFireAndBackToMove) {
    CRefUnit row = Soldier();
    row.m_fRangeTransform = 4;
    row.m_fTransformDelayS = row.m_fTransformDelayL = 0.45f;
    row.m_BattleType = MOVE_TYPE::UNDERGROUND;
    const auto unit = Spawn(kBlue, row, 0, 0);
    const auto target = Spawn(kRed, Weakling(), 0, 3);
    // The change begins in the second tick, at 200 ms, and takes 450 ms. After six ticks the unit
    // already has its battle type but may not fire yet, and in the seventh it does.
    Tick(6);
    EXPECT_EQ(unit->m_MoveType, MOVE_TYPE::UNDERGROUND);
    EXPECT_FALSE(target->IsDead());
    Tick();
    EXPECT_TRUE(target->IsDead());
    Tick(20);
    EXPECT_EQ(unit->GetState(), UNIT_STATE::MOVE);
    const auto changes = blue.Records(&PVP_C_MATCH_EVENT_SIEGE::arrUnitSiege);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].bSiege && !changes[1].bSiege);
}

TEST_F(CombatTest, ATowerIsBuiltBeforeItCountsAndEarns) {
    CRefUnit row = Dummy();
    row.m_UnitType = UNIT_TYPE::TOWER;
    row.m_fSpawnTime = 0.95f;
    row.m_nSpawnHP = 200;
    Give(row, Condition::ONE_SEC, 1, Effect::ENERGY_REGEN, 5);
    // With the Queen's own regeneration off, all energy gained comes from the tower.
    Queen(kBlue).m_fEnergyRegen = 0;
    Spawn(kBlue, row, 0, 0);
    // The tower enters at 100 ms and needs 950 ms, so it is still being built after ten ticks.
    Tick(10);
    EXPECT_EQ(blue.Of<PVP_C_MATCH_EVENT_BUILD>().size(), 1u);
    EXPECT_EQ(Team(kBlue).m_Stats.GetSpawnUnitCount(), 0u);
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 100);
    Tick(10);
    EXPECT_EQ(Team(kBlue).m_Stats.GetSpawnUnitCount(), 1u);
    const PUnitStat finished = blue.Records(&PVP_C_MATCH_UNIT_STAT::arrUnitStat).at(0);
    EXPECT_EQ(finished.nMaxHP, 1200);
    EXPECT_EQ(finished.nAddHP, 200);
    // At 5 a second, 4 points are the yield of 0.8 s, so nothing was earned during the building.
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 104);
    EXPECT_EQ(blue.Last<PVP_C_MATCH_UPDATE>().fHQEnergyBlueRegen, 5);
}

TEST_F(CombatTest, KillRewardsComeOnceButTheQueenStrikeComesAgain) {
    CRefUnit row = Soldier();
    row.m_fSight = 2;
    Give(row, Condition::KILL_COUNT, 1, Effect::SIGHT_UP, 50);
    Give(row, Condition::KILL_COUNT, 2, Effect::ATTACK_SPEED_UP, 25);
    Give(row, Condition::KILL_COUNT, 3, Effect::ATTACK_QEEUN, 0);
    const auto veteran = Spawn(kBlue, row, 0, 0);
    // The shot has a radius of 0, so the six die one at a time and each kill is counted by itself.
    for (int i = 0; i < 6; ++i) Spawn(kRed, Weakling(), 0, 1);
    Tick(100);
    EXPECT_EQ(veteran->m_fSight, 3);
    EXPECT_EQ(veteran->m_fAttackSpeed, 0.75f);
    // The strike comes at the third and the sixth kill. Together with the two rewards that come
    // once, that makes the four skill records below.
    EXPECT_THAT(DamageReportedTo(Queen(kRed)), ElementsAre(30, 30));
    EXPECT_EQ(blue.Records(&PVP_C_MATCH_INFO_UNIT_SKILL::arrUnitSkill).size(), 4u);
}

TEST_F(CombatTest, TheQueenBonusIsAFifthOfTheAttackPlusTheEnhancement) {
    CRefUnit row = Soldier();
    row.m_nAtt = 18;
    Give(row, Condition::ATTACK_QUEEN, 1, Effect::ATTACK_UP_PLUS_ENCHANCE, 0);
    Spawn(kBlue, row, 0, 45)->m_Card->m_RefEnhance->m_sEnhance = 3;
    Tick(2);
    // A fifth of 18 is 3.6, which is rounded to 4.
    EXPECT_THAT(DamageReportedTo(Queen(kRed)), ElementsAre(18 + 4 + 3));
}

// The soldier hits once a second, so the slow of 2 s is renewed before it ends. The speed stays at
// half and does not fall to a quarter. A duration of 0.9 s has no effect at all.
TEST_F(CombatTest, ASlowIsExtendedNotDeepenedAndOneUnderASecondIsNone) {
    for (const auto& [duration, slowed_speed] : {std::pair{2.0f, 0.05f}, {0.9f, 0.1f}}) {
        BeginMatch();
        CRefUnit row = Soldier(), walker = Dummy();
        Give(row, Condition::ATTACK, 1, Effect::MOVE_SPEED_DOWN, 50, duration);
        walker.m_fMovSpd = 0.1f;
        const auto slower = Spawn(kBlue, row, 0, 0);
        const auto target = Spawn(kRed, walker, 0, 2);
        Tick(35);
        EXPECT_FLOAT_EQ(target->GetMovSpd(), slowed_speed);
        // With the attacker dead nothing renews the slow, and 20 ticks are enough for it to run
        // out.
        slower->m_nCurHP = 0;
        Tick(20);
        EXPECT_EQ(target->GetMovSpd(), 0.1f);
    }
}

}  // namespace
