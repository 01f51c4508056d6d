/*
 * Sends play requests for dealt cards and checks the answer's code, the energy spent and what each
 * player is told. Most tests read the energy before any tick, so that regeneration cannot blur the
 * sums. Where a waiting time matters, they move the clock without ticking the battle. The last
 * test calls the request handlers directly, because by then there is no battle to pass a request
 * on.
 */
#include "battle/session/match_requests.h"
#include "tests/battle/arena.h"

namespace {

using CardPlayTest = Arena;
using enum USE_SLOT_RET;

// All four cases aim at the same point. SIMPLE keeps x but moves the unit to its own line at z =
// -40, SELECT takes the point as it is, HOLD ignores it, and SIMPLE_SELECT starts on the line and
// dashes to the point.
TEST_F(CardPlayTest, PlacesAUnitByItsMethodAndTellsBothPlayers) {
    const struct {
        CARD_USE_METHOD method;
        CVector3 position, dash_target;
    } cases[] = {{CARD_USE_METHOD::SIMPLE, {5, 3, -40}, {}},
                 {CARD_USE_METHOD::SELECT, {5, 3, 20}, {}},
                 {CARD_USE_METHOD::HOLD, {}, {}},
                 {CARD_USE_METHOD::SIMPLE_SELECT, {5, 0, -40}, {5, 0, 20}}};
    for (const auto& c : cases) {
        // A new match for each case restores the 100 energy and the unit numbering, so that the
        // unit is number 3 each time.
        BeginMatch();
        CRefUnit row = Dummy();
        row.m_UseMethod = c.method;
        row.m_btAreaIdx = kField;
        ASSERT_EQ(Play(kBlue, *Deal(kBlue, row), {{5, 3, 20}}), OK);
        EXPECT_EQ(red.Last<PVP_C_MATCH_USE_SLOT>().nHQEnergy, 70);
        Tick();
        EXPECT_EQ(
            red.Records(&PVP_C_MATCH_EVENT_CREATE::arrUnitCreate).at(0).UnitInfo.vecPosition.Getc(),
            c.position);
        EXPECT_EQ(Team(kBlue).m_dicActor.At(3)->m_vecDashTargetPos, c.dash_target);
    }
}

TEST_F(CardPlayTest, ARefusalGoesToTheRequesterAloneAndCostsNothing) {
    CRefUnit dear = Dummy(), late = Dummy(), homeless = Dummy(), unplaceable = Dummy(),
             misnamed = Dummy();
    // One more than the 100 energy at the start.
    dear.m_sUseCost = 101;
    late.m_ActiveType = CARD_ACTIVETYPE::TIME;
    late.m_fActiveValue = 5;
    homeless.m_btAreaIdx = 77;
    unplaceable.m_UseMethod = CARD_USE_METHOD::NONE;
    misnamed.m_nRefID = 110017;

    EXPECT_EQ(Play(kBlue, *Deal(kBlue, dear)), NOT_ENOUGH_QUEEN_ENERGY);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, late)), NOT_ENOUGH_COOLDOWN);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, homeless)), NOT_ENOUGH_SPAWN);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, Dummy()), {{7, 0, 0}}), INVALID_SPAWN_POSITION);
    EXPECT_EQ(Cast(kBlue, Skill(EFFECT_TYPE::SMOKE_BOMB), {0, 0, 60}), INVALID_SPAWN_POSITION);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, unplaceable)), NOT_EXIT_CARD);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, misnamed)), NOT_EXIT_CARD);
    // Blue asks for a card that red holds. This one is refused by the packet's error number, so
    // the result code is not looked at.
    Play(kBlue, *Deal(kRed, Dummy()));
    EXPECT_EQ(blue.Last<PVP_C_MATCH_USE_SLOT>().sError, Protocol::ErrorNum::INVALID_CARD_INFO);
    EXPECT_EQ(TakeErrors().size(), 3u);
    // The pause comes last, since it would refuse the earlier plays too.
    TutorialPause(TUTORIAL_PAUSE::PAUSE_ALL);
    EXPECT_EQ(Play(kBlue, *Deal(kBlue, Dummy())), MAX_UNIT);

    EXPECT_THAT(red.All(), IsEmpty());
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 100);
}

TEST_F(CardPlayTest, SpreadsUnitsAlongTheSpawnLine) {
    const auto next_x = [&] {
        CVector3 position;
        Team(kRed).m_SpawnGrid.GetSpawnPosition(kRed, Dummy(), position);
        return position.x;
    };
    // Places go outwards from the middle in steps of 2.5 and start over after the fifth. Each may
    // be off by up to 0.5, which still keeps x = 5 within the line's end at 6.
    for (const float x : {0.0f, -2.5f, 2.5f, -5.0f, 5.0f, 0.0f, -2.5f})
        EXPECT_NEAR(next_x(), x, 0.501);
    // The next place in turn would be 2.5, but after 20 s the grid starts from the middle again.
    clock.AdvanceSeconds(20);
    EXPECT_NEAR(next_x(), 0, 0.501);
}

TEST_F(CardPlayTest, EnhancementCutsCostAndWaitAndASkillGetsDearer) {
    CRefSkill row = Skill(EFFECT_TYPE::UNIT_CRUSH);
    row.m_sUseCost = 7;
    row.m_sUseCostAdd = 5;
    row.m_ActiveType = CARD_ACTIVETYPE::TIME;
    row.m_fActiveValue = 2;
    const auto card = Deal(kBlue, row);
    card->m_RefEnhance->m_refEnhanceCost->m_fEffectEnergyRate = 20;
    card->m_RefEnhance->m_refEnhanceCost->m_fReduceCoolTime = 50;
    // `Deal` has already started the card, so it is started again for the enhancement to count.
    card->GameStart();

    clock.AdvanceMilliseconds(1000);
    EXPECT_EQ(Play(kBlue, *card), NOT_ENOUGH_COOLDOWN);
    // Half of the 2 s wait is left, and exactly 1000 ms is still too early.
    clock.AdvanceMilliseconds(1);
    EXPECT_EQ(Play(kBlue, *card), OK);
    // The answer names the price of the next use. The first use costs 7 less 20 percent, 5.6 cut
    // to 5, and the surcharge of 5 is added after the discount, which makes 10.
    EXPECT_EQ(blue.Last<PVP_C_MATCH_USE_SLOT>().sUseCost, 10);
    EXPECT_EQ(Play(kBlue, *card), OK);
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 100 - 5 - 10);
}

TEST_F(CardPlayTest, TheQueenCardBuysTheNextGrade) {
    const auto card = Queen(kBlue).m_Card;
    card->m_RefEnhance->m_refEnhanceCost->m_fEffectEnergyRate = 10;
    // Both grade 1 upgrades are bought together: 30 + 20 less 10 percent is 45.
    Queen(kBlue).m_fEnergy = 45;
    ASSERT_EQ(Play(kBlue, *card), OK);
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 0);
    // The tables have no grade 2, and the next price is given as the largest signed 16-bit number.
    EXPECT_EQ(blue.Last<PVP_C_MATCH_USE_SLOT>().sUseCost, 32767);
    const auto upgrade = red.Last<PVP_C_QUEEN_UPGRADE>();
    EXPECT_EQ(upgrade.bQueenGrade, 1);
    // The upgrades add 100 to the maximum energy of 500 and 2.5 to the regeneration of 10.
    EXPECT_EQ(upgrade.arrUseQueen[0]->fValue, 600);
    EXPECT_EQ(upgrade.arrUseQueen[1]->fValue, 12.5f);
    EXPECT_EQ(Play(kBlue, *card), FAIL_QUEEN_UPGRADE);
}

TEST_F(CardPlayTest, AConnectionThatOutlivesItsRoomAnswersWithErrors) {
    const auto connection = Room().m_ConBlue;
    battle = nullptr;
    // The connection is pointed at the inbox again after the battle is gone, so that its answers
    // can be read.
    connection->m_cltNet = &blue;
    CtsMatch::ProcessC_PVP_MATCH_USE_SLOT(*connection, {});
    CtsMatch::ProcessC_PVP_GAME_PAUSE(*connection, {});
    CtsMatch::ProcessC_PVP_MATCH_SYNC_TIME(*connection, {});
    CtsMatch::ProcessC_PVP_MATCH_END(*connection, {});
    std::vector<int> errors;
    for (const PacketPtr& answer : blue.All()) errors.push_back(ToInt(answer->sError));
    EXPECT_THAT(errors, ElementsAre(54, 54, 451, 57));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

}  // namespace
