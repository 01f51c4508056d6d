/*
 * Casts skills in a small arena and checks what they do to units, Queens and energy, and what the
 * players are told of it. A test shapes a skill or unit row, puts units on the field, casts, and
 * then ticks past the moments that matter. Ten ticks make a second, so the tick counts enclose
 * delays and durations from both sides. Tests that need a fresh field and inbox for each case call
 * BeginMatch inside their loop.
 */
#include "tests/battle/arena.h"

namespace {

using enum EFFECT_TYPE;
using Buff = CBuffFunc::BUFF_FUNC;
using Shown = UNIT_STAT_TYPE;

constexpr auto kPercent = CBuffFunc::VALUE_TYPE::PERCENT;

class SkillTest : public Arena {
protected:
    /// The red Queen's gain over that many ticks.
    int RedEnergyGain(int ticks) {
        // Starting from 0 makes the final energy equal to the gain. Time runs on between calls, so
        // calls in a row measure spans that follow each other.
        Queen(kRed).m_fEnergy = 0;
        Tick(ticks);
        return Queen(kRed).WholeEnergy();
    }
};

TEST_F(SkillTest, EachEffectHasItsMessage) {
    // SPEED_UP_C shares its message with SPEED_UP; the other effects have one of their own.
    const std::pair<EFFECT_TYPE, std::string> cases[] = {
        {ADD_DAMAGE, "NUCLEAR"},
        {INCREASE_MAXENERGY, "INCREASE_MAXENERGY"},
        {INCREASE_ENERGY_REGEN, "INCREASE_ENERGYREGEN"},
        {FULL_MAXENERGY, "FULL_MAXENERGY"},
        {QUEEN_SHIELD, "QUEEN_SHIELD"},
        {OUT_OF_CONTROL, "OUTOFCONTROL"},
        {SKILL_BLOCKADE, "BLOCKADE"},
        {RESOURCE_BLOCKADE, "RESOURCEBLOCKADE"},
        {HEALING_WAVE, "HEALINGWAVE"},
        {ENERGY_SHIELD, "ENERGYSHIELD"},
        {POWER_UP, "POWERUP"},
        {DEFENSE_UP, "DEFENSEUP"},
        {SPEED_UP, "SPEEDUP"},
        {TOWER_NEUTRALIZATION, "TOWERNEUTRALIZATION"},
        {SMOKE_BOMB, "SMOKEBOMB"},
        {UNIT_CRUSH, "UNITCRUSH"},
        {OVERWORK_22, "OVERWORK22"},
        {OVERWORK_23, "OVERWORK23"},
        {OVERWORK_24, "OVERWORK24"},
        {MASS_TELEPORT, "MASSTELEPORT"},
        {POWER_UP_B, "POWERUP_B"},
        {DEFENSE_UP_B, "DEFENSEUP_B"},
        {SPEED_UP_B, "SPEEDUP_B"},
        {ENERGY_SHIELD_B, "ENERGYSHIELD_B"},
        {STICKY_BOMB, "STICKY_BOMB"},
        {FROST_NOVA, "FROST_NOVA"},
        {SHOCK_WAVE, "SHOCK_WAVE"},
        {DEFENSE_DOWN, "DEFENSEDOWN"},
        {SPEED_UP_C, "SPEEDUP"}};
    for (const auto& [effect, name] : cases) {
        BeginMatch();
        const auto card = Deal(kRed, Skill(effect));
        Play(kRed, *card, {{1, 0, 2}});
        // Red plays and blue's inbox is read, so this is what the opponent is shown.
        EXPECT_EQ(blue.Last<PVP_C_MATCH_USE_SLOT>().UseSkill.sEffectID, ToInt(effect));
        const auto shown = blue.Of<SkillResult>().at(0);
        EXPECT_EQ(shown->Name(), "PVP_C_SKILL_" + name);
        EXPECT_EQ(shown->SkillBase.bTeam, kRed);
        EXPECT_EQ(shown->SkillBase.lCardIdx, card->m_lCardIdx);
        // Runs only for messages that carry a position. The Queen's shield is shown at z 47
        // although it was played at z 2.
        for (const auto& placed : blue.Of<PositionedSkillResult>())
            EXPECT_EQ(placed->vecPosition.z, effect == QUEEN_SHIELD ? 47 : 2);
    }
}

TEST_F(SkillTest, AreaDamageLandsAfterItsDelay) {
    CRefSkill skill = Skill(ADD_DAMAGE, {Buff::DEMAGE, {}, 300});
    skill.m_Projectile = Shot(1.5f);
    skill.m_Projectile->GetFirstProj()->m_fHitDelay = 0.5f;
    // Two dummies at one spot that differ only in radius mark the edge of the blast: 1.1 is
    // reached, 1 is not.
    CRefUnit small = Dummy(), large = Dummy();
    small.m_fRadius = 1;
    large.m_fRadius = 1.1f;
    const auto missed = Spawn(kRed, small, 2, 0);
    const auto hit = Spawn(kRed, large, 2, 0);
    const auto own = Spawn(kBlue, Dummy(), 0, 0);
    Cast(kBlue, skill);
    // Four ticks are 0.4 s, just short of the 0.5 s delay. The fifth brings the blast.
    Tick(4);
    EXPECT_EQ(hit->m_nCurHP, 1000);
    Tick();
    EXPECT_THAT(DamageReportedTo(*hit), ElementsAre(300));
    // Both still have their full 1000, so neither the near miss nor the caster's own unit was
    // hurt.
    EXPECT_EQ(missed->m_nCurHP + own->m_nCurHP, 2000);
}

TEST_F(SkillTest, AreaDamageDoesNotReviveASpentBomb) {
    CRefUnit row = Dummy();
    row.m_AttackAction = ATTACK_ACTION::FINAL_SUICIDE;
    const auto bomb = Spawn(kRed, row, 0, 0);
    Tick();
    // Emptied by hand between two ticks, so the skill is cast before the simulation has had a tick
    // to deal with the loss.
    bomb->m_nCurHP = 0;
    CRefSkill skill = Skill(ADD_DAMAGE, {Buff::DEMAGE, {}, 300});
    skill.m_Projectile = Shot(1.5f);
    Cast(kBlue, skill);
    Tick();
    EXPECT_THAT(DamageReportedTo(*bomb), IsEmpty());
    EXPECT_FALSE(IsOnField(*bomb));
}

TEST_F(SkillTest, BuffsChangeDamageAndSpeedUntilTheyExpire) {
    CRefSkill power = Skill(POWER_UP), defence = Skill(DEFENSE_UP), speed = Skill(SPEED_UP);
    // Plain values add and percentages multiply: 4 more attack turns 10 into 14, 4 more defence
    // leaves 6, and a percentage of 1.5 gives 15. A defence of -20 lets 12 through, not 30.
    power.m_fEffectValue = defence.m_fEffectValue = 4;
    speed.m_nSpd = 1;
    // A blue soldier hits a red dummy for 10, and has a speed of 0.25.
    const struct {
        // Differs from the bearer when the skill works on the enemy, as the defence cut and the
        // sticky bomb do.
        TEAM caster;
        CRefSkill skill;
        // The team whose unit carries the effect and shows it. The outsider joins this team too.
        TEAM bearer;
        Shown shown;
        int damage;
        // Taking 1 from 0.25 ends at 0, not below it. The speeds are exact in binary, so EXPECT_EQ
        // can compare them.
        float speed;
    } cases[] = {
        {kBlue, power, kBlue, Shown::ATK_UP, 14, 0.25f},
        {kRed, defence, kRed, Shown::DEF_UP, 6, 0.25f},
        {kBlue, speed, kBlue, Shown::MOV_UP, 10, 1.25f},
        {kBlue, Skill(POWER_UP_B, {Buff::ATTACK, kPercent, 1.5f}), kBlue, Shown::ATK_UP, 15, 0.25f},
        {kRed, Skill(DEFENSE_UP_B, {Buff::DEFENSE, {}, 3}), kRed, Shown::DEF_UP, 7, 0.25f},
        {kBlue, Skill(DEFENSE_DOWN, {Buff::DEFENSE, {}, -20}), kRed, Shown::DEF_DOWN, 12, 0.25f},
        {kBlue, Skill(SPEED_UP_B, {Buff::SPEED, kPercent, 2}), kBlue, Shown::MOV_UP, 10, 0.5f},
        {kRed, Skill(STICKY_BOMB, {Buff::SPEED, {}, -1}), kBlue, Shown::MOV_DOWN, 10, 0},
        {kRed, Skill(ENERGY_SHIELD_B), kRed, Shown::SHIELD, 0, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.skill.m_EffectType));
        BeginMatch();
        CRefUnit row = Soldier();
        row.m_fMovSpd = 0.25f;
        const auto soldier = Spawn(kBlue, row, 0, 0);
        const auto dummy = Spawn(kRed, Dummy(), 0, 1);
        // On the bearer's team but 10 away, so it is only the distance that keeps the effect off
        // it.
        const auto outsider = Spawn(c.bearer, Dummy(), 10, 0);
        Tick(2);
        Cast(c.caster, c.skill);
        // The effect has to be active 1.5 s after the cast and gone 4 s later, when damage and
        // speed are back at 10 and 0.25.
        Tick(15);
        EXPECT_EQ(DamageReportedTo(*dummy).back(), c.damage);
        EXPECT_EQ(soldier->GetMovSpd(), c.speed);
        Tick(40);
        EXPECT_EQ(DamageReportedTo(*dummy).back(), 10);
        EXPECT_EQ(soldier->GetMovSpd(), 0.25f);
        // A single entry also means that the effect was announced once, not again on later ticks.
        EXPECT_THAT(EffectsShownOn(c.bearer == kBlue ? *soldier : *dummy), ElementsAre(c.shown));
        EXPECT_THAT(EffectsShownOn(*outsider), IsEmpty());
    }
}

TEST_F(SkillTest, TheRallySpeedsUpTheWholeTeam) {
    const auto far_away = Spawn(kBlue, Dummy(), 10, -30);
    Cast(kBlue, Skill(SPEED_UP_C, {Buff::SPEED, {}, 2}));
    Tick(2);
    // The dummy has no speed of its own, so the whole 2 comes from the skill.
    EXPECT_EQ(far_away->GetMovSpd(), 2);
}

TEST_F(SkillTest, SomeSkillsStopAllDamageForTheirDuration) {
    // A blue tower shoots at a dummy beside the red Queen.
    for (const EFFECT_TYPE effect :
         {QUEEN_SHIELD, ENERGY_SHIELD, SMOKE_BOMB, TOWER_NEUTRALIZATION, FROST_NOVA}) {
        SCOPED_TRACE(EnumName(effect));
        BeginMatch();
        CRefUnit tower = Soldier();
        tower.m_UnitType = UNIT_TYPE::TOWER;
        tower.m_UseMethod = CARD_USE_METHOD::SELECT;
        Spawn(kBlue, tower, 0, 41);
        const auto dummy = Spawn(kRed, Dummy(), 0, 44);
        Tick(5);
        Cast(kRed, Skill(effect), {0, 0, 43});
        // 990 is 1000 less the one blow that landed before the cast. After 2.8 s there must still
        // be no second blow, and after 2 s more there must be one.
        Tick(28);
        EXPECT_EQ(dummy->m_nCurHP, 990);
        Tick(20);
        EXPECT_LT(dummy->m_nCurHP, 990);
    }
}

TEST_F(SkillTest, HealingIsReportedOnceASecondAndStopsAtTheMaximum) {
    const auto patient = Spawn(kBlue, Dummy(), 0, 0);
    patient->m_nCurHP = 950;
    Cast(kBlue, Skill(HEALING_WAVE, {Buff::HP, {}, 35}));
    Tick(50);
    std::vector<int> gains;
    for (const PUnitStat& stat : blue.Records(&PVP_C_MATCH_UNIT_STAT::arrUnitStat))
        gains.push_back(stat.nAddHP);
    // 950 and 35 make 985, 15 more reach the 1000, and a third report still comes with 0. Nothing
    // follows in the rest of the 5 s.
    EXPECT_THAT(gains, ElementsAre(35, 15, 0));
}

TEST_F(SkillTest, BlockadesBanCardsOrEnergy) {
    const auto unit = Deal(kRed, Dummy());
    // This blockade stops skills but lets a unit through. OUT_OF_CONTROL below stops the unit as
    // well.
    Cast(kBlue, Skill(SKILL_BLOCKADE));
    EXPECT_EQ(Cast(kRed, Skill(UNIT_CRUSH)), USE_SLOT_RET::BAN_SKILL_EFFECT);
    EXPECT_EQ(Play(kRed, *unit), USE_SLOT_RET::OK);
    Cast(kBlue, Skill(OUT_OF_CONTROL));
    EXPECT_EQ(Play(kRed, *unit), USE_SLOT_RET::BAN_SKILL_EFFECT);
    Cast(kBlue, Skill(RESOURCE_BLOCKADE));
    // Together with the 30 ticks below, energy stands still for 39 ticks after the cast. The next
    // 40 bring 1 each, the normal rate, and by then the ban on the unit has run out too.
    Tick(9);
    EXPECT_EQ(RedEnergyGain(30), 0);
    EXPECT_EQ(RedEnergyGain(40), 40);
    EXPECT_EQ(Play(kRed, *unit), USE_SLOT_RET::OK);
}

TEST_F(SkillTest, EnergySkillsChangeTheQueen) {
    const auto cast = [&](EFFECT_TYPE effect, float value) {
        CRefSkill skill = Skill(effect);
        // Both fields are set, so the value arrives whichever of them an effect reads.
        skill.m_fSkillValue = skill.m_fEffectValue = value;
        Cast(kBlue, skill);
    };
    cast(INCREASE_MAXENERGY, 20);
    EXPECT_EQ(red.Last<PVP_C_SKILL_INCREASE_MAXENERGY>().nMaxEnergy, 520);
    cast(INCREASE_ENERGY_REGEN, 1.5f);
    EXPECT_EQ(red.Last<PVP_C_SKILL_INCREASE_ENERGYREGEN>().fEnergyRegen, 11.5f);
    cast(OVERWORK_23, 200);
    // The message gives the Queen's resulting HP and energy, not the changes.
    EXPECT_EQ(red.Last<PVP_C_SKILL_OVERWORK23>().nQueenHP, 100);
    EXPECT_EQ(red.Last<PVP_C_SKILL_OVERWORK23>().nEnergy, 280);
    // Comes last because it brings the maximum down to 40, far below the 280 energy checked above.
    cast(FULL_MAXENERGY, 40);
    EXPECT_EQ(red.Last<PVP_C_SKILL_FULL_MAXENERGY>().nEnergy, 40);
    EXPECT_EQ(Queen(kBlue).m_nMaxEnergy, 40);
}

TEST_F(SkillTest, OverworkIsPaidBack) {
    CRefSkill advance = Skill(OVERWORK_22);
    advance.m_fEffectValue = 30;
    // The Queen has no grade yet, so a need for grade 1 is refused and a need for 0 goes through.
    advance.m_bNeedGrade = 1;
    EXPECT_EQ(Cast(kRed, advance), USE_SLOT_RET::INVALID_QUEEN_GRADE);
    advance.m_bNeedGrade = 0;
    Cast(kRed, advance);
    EXPECT_EQ(Queen(kRed).m_fEnergy, 120);
    // No energy comes in for 39 ticks after the cast, then the usual 1 a tick.
    Tick(9);
    EXPECT_EQ(RedEnergyGain(30), 0);
    EXPECT_EQ(RedEnergyGain(10), 10);

    Cast(kRed, Skill(OVERWORK_24));
    // Twice the usual gain for 3 s, then none for 13 s, then 1 a tick again.
    EXPECT_EQ(RedEnergyGain(30), 60);
    EXPECT_EQ(RedEnergyGain(130), 0);
    EXPECT_EQ(RedEnergyGain(10), 10);
}

TEST_F(SkillTest, ATeleportTakesUnitsToTheOtherHalfsQueenAndShakesOffPursuers) {
    for (const auto& [from, to] : {std::pair{0.0f, 32.0f}, {10.0f, -32.0f}}) {
        BeginMatch();
        CRefUnit watcher = Soldier();
        watcher.m_fSight = 9;
        const auto traveller = Spawn(kBlue, Dummy(), 1, from + 1);
        // Too far to the side to be taken along, which the count of 1 below confirms.
        const auto outsider = Spawn(kBlue, Dummy(), -12, from);
        const auto pursuer = Spawn(kRed, watcher, 9, from);
        Tick(2);
        // The pursuer sees 9 far and the traveller is about 8.1 away, so it gives chase. Without
        // this check, its MOVE after the teleport would prove nothing.
        ASSERT_EQ(pursuer->GetState(), UNIT_STATE::CHASE);
        Cast(kBlue, Skill(MASS_TELEPORT), {0, 0, from});
        Tick();
        const auto moved = red.Last<PVP_C_SKILL_MASSTELEPORT>();
        ASSERT_EQ(moved.arrUnitInfo.size(), 1u);
        // A unit keeps its offset from the point of the cast: z 1 becomes 33, and z 11 becomes
        // -31.
        EXPECT_EQ(moved.arrUnitInfo[0]->vecPosition.Getc(), CVector3(1, 0, to + 1));
        EXPECT_EQ(pursuer->GetState(), UNIT_STATE::MOVE);
    }
}

TEST_F(SkillTest, ASurpriseAttackNeedsAUnitThatCanBePlayed) {
    const auto skill = Deal(kBlue, Skill(SURPRISE_ATTACK));
    const auto unit = Deal(kBlue, Dummy());
    // The Queen's own card is turned down as the unit to send, and after it the spot at x 10.
    EXPECT_EQ(Play(kBlue, *skill, {{0, 0, 0}}, Queen(kBlue).m_Card.get()),
              USE_SLOT_RET::NOT_EXIT_CARD);
    EXPECT_EQ(Play(kBlue, *skill, {{10, 0, 0}}, unit.get()), USE_SLOT_RET::INVALID_SPAWN_POSITION);
    // Red must hear nothing of the two refused plays.
    EXPECT_THAT(red.All(), IsEmpty());
    EXPECT_EQ(Play(kBlue, *skill, {{3, 0, 0}}, unit.get()), USE_SLOT_RET::OK);
    EXPECT_EQ(red.Last<PVP_C_SKILL_SURPRISEATTACK>().vecPosition.x, 3);
    // The skill and the unit are both paid for, while the refusals cost nothing.
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 100 - 30 - 10);
}

TEST_F(SkillTest, ASkillWithoutAProjectileIsLoggedAndDoesNothing) {
    for (const EFFECT_TYPE effect : {ADD_DAMAGE, MASS_TELEPORT, POWER_UP_B}) {
        CRefSkill skill = Skill(effect);
        skill.m_Projectile = std::make_shared<CRefProjectile>();
        Spawn(kBlue, Dummy(), 0, 0);
        Tick();
        Cast(kBlue, skill);
        Tick();
        // Read in each round, so each of the three effects has to log the error itself.
        EXPECT_THAT(TakeErrors(), testing::Contains("null == pu"));
    }
}

}  // namespace
