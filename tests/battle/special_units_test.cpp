/*
 * Checks units whose behaviour goes beyond moving and shooting. Each test takes a soldier row,
 * changes its ID, model and a few values, spawns it near enemies and reads the outcome from the
 * field and the messages. A plain blow does 10 damage and a tick lasts 0.1 s, and the expected
 * lists and tick counts build on that.
 */
#include "tests/battle/arena.h"

namespace {

using SpecialUnitTest = Arena;
using enum UNIT_STAT_TYPE;

// The default speed of 0 keeps the unit where it is spawned, so the distances stay as the test
// sets them.
CRefUnit Special(int ref_id, const char* model, float speed = 0) {
    CRefUnit unit = Soldier();
    unit.m_nRefID = ref_id;
    unit.m_strResourceName = model;
    unit.m_fMovSpd = speed;
    return unit;
}

CRefUnit WithHP(int hp) {
    CRefUnit unit = Dummy();
    unit.m_nHP = hp;
    return unit;
}

PByte LastSubCommand(const Inbox& inbox) {
    // Takes the last record without a check, so an attack must already have been reported.
    return inbox.Records(&PVP_C_MATCH_EVENT_ATTACK::arrUnitAttack).back().bSubCmd;
}

TEST_F(SpecialUnitTest, TheBansheeGrowsWithEachKillAndVanishesAtTheFirstSurvivor) {
    const auto banshee = Spawn(kBlue, Special(110017, "U_Banshee"), 0, 0);
    const std::array targets{Spawn(kRed, WithHP(10), 0, 0), Spawn(kRed, WithHP(40), 0, 4),
                             Spawn(kRed, Dummy(), 0, 8)};
    Tick(30);
    // Blows grow by 30 with each kill: 10 and 40 kill exactly, and 70 leaves the dummy alive,
    // which ends the banshee.
    EXPECT_THAT(DamageReportedTo(*targets[1]), ElementsAre(40));
    EXPECT_THAT(DamageReportedTo(*targets[2]), ElementsAre(70));
    EXPECT_EQ(LastSubCommand(blue), UNIT_SUB_CMD::DISAPPEAR);
    EXPECT_FALSE(IsOnField(*banshee));
    // Vanishing does not count as a death.
    EXPECT_EQ(Team(kBlue).m_Stats.GetDeadUnitCount(), 0u);
}

TEST_F(SpecialUnitTest, AFrozenBansheeThatVanishesSaysSo) {
    const auto banshee = Spawn(kBlue, Special(110017, "U_Banshee"), 0, 0);
    Tick(2);
    Cast(kRed, Skill(EFFECT_TYPE::FROST_NOVA));
    // Arrives after the freeze, so the banshee has no target near it before then.
    Spawn(kRed, Dummy(), 0, 3);
    Tick(4);
    EXPECT_FALSE(IsOnField(*banshee));
    EXPECT_EQ(LastSubCommand(blue), UNIT_SUB_CMD::DISAPPEAR);
}

TEST_F(SpecialUnitTest, TheBombExplodesOnItsTargetOrWhereItIsShotDown) {
    CRefUnit row = Special(110022, "U_BBomb", 5);
    row.m_AttackAction = ATTACK_ACTION::FINAL_SUICIDE;
    row.m_fSight = 20;
    row.m_fRangeMax = 1;
    CRefUnit wide = Dummy();
    wide.m_fRadius = 1;  // The blast has no radius, and reaches only what it is inside of.
    const auto runner = Spawn(kBlue, row, 0, 0);
    const auto target = Spawn(kRed, wide, 3, 6);
    // The way is about 6.7 long, or 1.4 s at speed 5, so 2 s are enough to arrive.
    Tick(20);
    EXPECT_EQ(runner->m_vecPosition, target->m_vecPosition);
    EXPECT_THAT(DamageReportedTo(*target), ElementsAre(10));
    EXPECT_EQ(LastSubCommand(blue), UNIT_SUB_CMD::SUICIDE);

    row.m_Projectile = Shot(3);
    const auto shot_down = Spawn(kBlue, row, 3, 3.5f);
    Tick();
    // One tick at speed 5 has taken it from z 3.5 to 4. It is shot down there, 2 short of the
    // target, which the new radius of 3 covers.
    shot_down->CalcDemage(500, 1, Soldier());
    Tick(3);
    EXPECT_EQ(shot_down->m_vecPosition.z, 4);
    EXPECT_THAT(DamageReportedTo(*target), ElementsAre(10, 10));
    EXPECT_FALSE(IsOnField(*runner) || IsOnField(*shot_down));
}

TEST_F(SpecialUnitTest, TheDecapedeDashesPastEnemiesToItsPoint) {
    const auto unit = Spawn(kBlue, Special(110010, "U_Decapede", 10), 0, 0, {0, 0, 9.5f});
    const auto passed = Spawn(kRed, Dummy(), 0, 2);
    Tick(11);
    // The client is told MOVE while the simulation is in DASH.
    EXPECT_EQ(blue.Last<PVP_C_MATCH_UPDATE>().arrUnitUpdate[0]->bState, UNIT_STATE::MOVE);
    EXPECT_EQ(unit->GetState(), UNIT_STATE::DASH);
    Tick();
    // A full step at speed 10 is 1, yet the dash ends on the point itself and not beyond it.
    EXPECT_EQ(unit->m_vecPosition.z, 9.5f);
    EXPECT_EQ(unit->GetState(), UNIT_STATE::MOVE);
    EXPECT_EQ(passed->m_nCurHP, 1000);
}

TEST_F(SpecialUnitTest, AMineHidesUntilADetectorSeesItAndExplodesUnderfoot) {
    CRefUnit row = Special(110029, "U_RedMine", 50), detector_row = Special(110027, "U_ReconWing");
    row.m_fRangeMax = 2;
    row.m_Projectile = Shot(3);
    detector_row.m_UnitType = UNIT_TYPE::TOWER;
    detector_row.m_fSight = 20;
    // Moves from z -5 to the origin before the soldier appears.
    const auto mine = Spawn(kBlue, row, 0, -5, {});
    Tick(5);
    Spawn(kRed, Soldier(), 0, 4);
    Tick(5);
    EXPECT_EQ(mine->m_nCurHP, 100);

    // The mine is 15 away, within the sight of 20, so the soldier can land a blow. Once the
    // detector is gone, 2 s pass without a second one.
    const auto detector = Spawn(kRed, detector_row, 0, 15);
    Tick(6);
    EXPECT_EQ(mine->m_nCurHP, 90);
    detector->m_nCurHP = 0;
    Tick(20);
    EXPECT_EQ(mine->m_nCurHP, 90);
    EXPECT_THAT(EffectsShownOn(*mine), ElementsAre(INVISIBLE, VISIBLE, INVISIBLE));

    // Stands within the mine's range of 2, while the soldier at z 4 does not.
    const auto victim = Spawn(kRed, Dummy(), 0, 1);
    Tick(3);
    EXPECT_THAT(DamageReportedTo(*victim), ElementsAre(10));
    EXPECT_FALSE(IsOnField(*mine));
}

TEST_F(SpecialUnitTest, TheHackerRaisesItsKillOnItsOwnSide) {
    CRefUnit row = Special(110028, "U_Hacker");
    row.m_Projectile->GetFirstProj()->m_nDmgFrom = 0;
    Spawn(kBlue, row, 1, 0);
    Spawn(kRed, WithHP(20), 0, 3);
    Tick(15);
    // Entries 0 and 1 are the hacker and its victim, so 2 is the raised unit. It has the victim's
    // full 20 HP and appears at the hacker's x of 1, not at the victim's 0.
    const PUnitCreate raised = blue.Records(&PVP_C_MATCH_EVENT_CREATE::arrUnitCreate).at(2);
    EXPECT_EQ(raised.bTeam, kBlue);
    EXPECT_EQ(raised.nRefCardID, Dummy().m_nRefID);
    EXPECT_EQ(raised.nHP, 20);
    EXPECT_EQ(raised.UnitInfo.vecPosition.x, 1);
    EXPECT_EQ(Team(kBlue).m_Stats.GetSpawnUnitCount(), 1u);
}

TEST_F(SpecialUnitTest, TheKentaChargesAndStrikesTheChosenPoint) {
    CRefUnit row = Special(110030, "U_Kenta", 10);
    Give(row, ABILITY_CONDITION_ID::FIRST_ATTACK, 1, ABILITY_EFFECT_ID::ATTACK_UNIT, 60, 1);
    const auto kenta = Spawn(kBlue, row, 0, 0, {0, 0, 20});
    const auto target = Spawn(kRed, Dummy(), 0, 22);
    Tick(25);
    const PUnitMove charge = blue.Records(&PVP_C_MATCH_EVENT_MOVE::arrUnitMove).at(0);
    EXPECT_EQ(charge.fSpeed + blue.Records(&PVP_C_MATCH_EVENT_MOVE::arrUnitMove).at(1).fSpeed, 20);
    EXPECT_EQ(kenta->m_vecPosition.z, 18);
    EXPECT_EQ(kenta->GetMovSpd(), 10);
    // The ability adds its 60 to the first blow only: 10 + 60, then 10.
    EXPECT_THAT(DamageReportedTo(*target), ElementsAre(70, 10));
    EXPECT_EQ(blue.Records(&PVP_C_MATCH_INFO_UNIT_SKILL::arrUnitSkill).at(0).nRefAbilityID,
              row.m_dicAbility.begin()->first);
}

TEST_F(SpecialUnitTest, EveryThirdBlowOfTheTonfaIsAClubStrike) {
    CRefUnit row = Special(110007, "U_SpikeTonfa");
    Give(row, ABILITY_CONDITION_ID::COUNT_ATTACK_RANGE, 2, ABILITY_EFFECT_ID::ATTACK_UNIT, 0);
    Spawn(kBlue, row, 0, 0);
    const auto target = Spawn(kRed, Dummy(), 0, 1);
    const auto bystander = Spawn(kRed, Dummy(), 0, 3.5f);
    Tick(35);
    // Two plain blows, then a strike of three times 10, and the count starts again. The ability's
    // own value is 0, so the extra damage does not come from there.
    EXPECT_THAT(DamageReportedTo(*target), ElementsAre(10, 10, 30, 10));
    // Only the strike reaches as far as 3.5.
    EXPECT_THAT(DamageReportedTo(*bystander), ElementsAre(30));
}

}  // namespace
