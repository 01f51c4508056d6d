/*
 * Checks a battle room from outside: a test shapes table rows, units or Queen HP, starts a match
 * through the Arena fixture, advances it, and reads what reached the inboxes of blue and red. A
 * tick stands for 100 ms of game time, so tick counts below translate directly into match times.
 * Most tests tick the room themselves and may change its state between two ticks. The last three
 * instead let the clock, a battle thread or a second test thread drive it, and so also cover who
 * owns the room and how requests meet a running tick.
 */
#include <thread>

#include "battle/room/battle_creator.h"
#include "tests/battle/arena.h"
#include "tests/support/wait.h"

namespace {

using RoomTest = Arena;

std::vector<std::string_view> Names(const std::vector<PacketPtr>& packets) {
    std::vector<std::string_view> names;
    for (const PacketPtr& packet : packets) names.push_back(packet->Name());
    return names;
}

TEST_F(RoomTest, NumbersTheQueensFirstAndSendsAFullUpdateEveryFifthTick) {
    EXPECT_EQ(Queen(kRed).m_nUnitIdx, 1);
    EXPECT_EQ(Queen(kBlue).m_nUnitIdx, 2);
    // Four ticks stay silent and the fifth sends the update, stamped 5 x 100 ms = 500.
    Tick(4);
    EXPECT_THAT(blue.All(), IsEmpty());
    Tick();
    const auto update = red.Last<PVP_C_MATCH_UPDATE>();
    EXPECT_EQ(update.unSyncTime, 500u);
    EXPECT_EQ(update.packetGameTime, 500);
    EXPECT_EQ(update.nHQEnergyBlue, 105);
    EXPECT_EQ(update.fHQEnergyRedRegen, 10);

    Tick(4);
    EXPECT_FALSE(Team(kBlue).IsTimeOneSec());
    Tick();
    EXPECT_TRUE(Team(kBlue).IsTimeOneSec());
    EXPECT_EQ(blue.Of<PVP_C_MATCH_UPDATE>().size(), 2u);
    // The Queens hold numbers 1 and 2, so the first spawned unit gets 3.
    EXPECT_EQ(Spawn(kBlue, Dummy(), 0, 0)->m_nUnitIdx, 3);
}

TEST_F(RoomTest, SendsATicksMessagesInOrder) {
    // With the two single ticks below this makes the last one the fifth, on which the full update
    // is due and takes its place among the other messages.
    Tick(3);
    CRefUnit chaser = Soldier(), sieger = Soldier(), killer = Soldier(), tower = Dummy();
    chaser.m_fSight = 20;
    sieger.m_fTransformDelayS = sieger.m_fRangeTransform = 5;
    killer.m_nAtt = 5000;
    Give(killer, ABILITY_CONDITION_ID::KILL_COUNT, 1, ABILITY_EFFECT_ID::SIGHT_UP, 50);
    tower.m_UnitType = UNIT_TYPE::TOWER;
    Spawn(kBlue, chaser, 0, 30);
    Spawn(kBlue, sieger, 0, 45);
    Spawn(kBlue, killer, 0, 0);
    Spawn(kRed, Dummy(), 0, 1);
    const auto walker = Spawn(kBlue, Dummy(), 0, -20);
    const auto doomed = Spawn(kBlue, Dummy(), 9, -20);
    Tick();
    // Changes made between ticks are reported by the next one: this unit's death, the shield on
    // the walker, the new units and the cast.
    doomed->m_nCurHP = 0;
    walker->AddStatEffectAni(UNIT_STAT_TYPE::SHIELD);
    Spawn(kBlue, Dummy(), 0, -30);
    Spawn(kBlue, tower, 0, -35);
    Cast(kBlue, Skill(EFFECT_TYPE::MASS_TELEPORT), {-14, 0, -10});
    // Drops what was sent so far, so that the list below is the output of a single tick. The
    // teleport is still in it, because the tick sends that message and not the cast.
    blue.Take();
    Tick();
    EXPECT_THAT(
        Names(blue.All()),
        ElementsAre("PVP_C_SKILL_MASSTELEPORT", "PVP_C_MATCH_EVENT_CREATE",
                    "PVP_C_MATCH_EVENT_BUILD", "PVP_C_MATCH_UNIT_STAT", "PVP_C_MATCH_EVENT_MOVE",
                    "PVP_C_MATCH_EVENT_SIEGE", "PVP_C_MATCH_EVENT_CHASE", "PVP_C_MATCH_UPDATE",
                    "PVP_C_MATCH_EVENT_ATTACK", "PVP_C_MATCH_INFO_UNIT_SKILL",
                    "PVP_C_MATCH_EVENT_DIE"));
}

TEST_F(RoomTest, DecidesAMatchByTheQueensHP) {
    const struct {
        // Results are 1 for a win, 2 for a tie and 3 for a loss. After 3000 ticks, five minutes,
        // the higher HP wins, and 601 against 600 is enough. A Queen at 0 HP decides the match
        // without waiting for the time, and when both are at 0 blue loses.
        int blue_hp, red_hp, ticks, blue_result, red_result;
    } cases[] = {{500, 600, 3000, 3, 1},
                 {601, 600, 3000, 1, 3},
                 {600, 600, 3000, 2, 2},
                 {1, 0, 1, 1, 3},
                 {0, 0, 1, 3, 1}};
    for (const auto& c : cases) {
        BeginMatch();
        Tick(c.ticks - 1);
        EXPECT_TRUE(battle->IsPlaying());
        Queen(kBlue).m_nCurHP = c.blue_hp;
        Queen(kRed).m_nCurHP = c.red_hp;
        // The end falls within these two ticks, and it must have been sent just once.
        Tick(2);
        ASSERT_EQ(blue.Of<PVP_C_MATCH_END>().size(), 1u);
        EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().bGameResult, c.blue_result);
        EXPECT_EQ(red.Last<PVP_C_MATCH_END>().bGameResult, c.red_result);
    }
}

TEST_F(RoomTest, DecidesAStageByItsClearType) {
    for (const auto& [clear_type, result] :
         {std::pair{20, GAME_RESULT::WIN}, {10, GAME_RESULT::LOSS}, {0, GAME_RESULT::LOSS}}) {
        Stage().m_nClearType = static_cast<uint8_t>(clear_type);
        BeginAgainstComputer(GAME_MODE::SINGLE);
        // A minute of play. Only the clear type differs between the rounds, so it alone accounts
        // for the different results.
        Tick(600);
        EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().bGameResult, result) << clear_type;
    }
}

TEST_F(RoomTest, GivingUpLosesToTheComputerOrTheOtherPlayer) {
    battle->Surrender(kRed);
    EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().bGameResult, GAME_RESULT::WIN);
    BeginAgainstComputer(GAME_MODE::PVP, PVP_MODE::AI);
    EXPECT_EQ(Queen(kRed).m_fEnergy, 300);
    EXPECT_EQ(Queen(kRed).m_nMaxEnergy, 1000);
    battle->Handle(kBlue, C_PVP_MATCH_END());
    // The request is answered at once, without a tick. A single name also means that the win of
    // the first match is no longer in the inbox.
    EXPECT_THAT(Names(blue.All()), ElementsAre("PVP_C_MATCH_END"));
    EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().bGameResult, GAME_RESULT::LOSS);
}

TEST_F(RoomTest, AwardsTheStarsThatAWinEarns) {
    // Blue wins after 10 s with 900 HP, having played two soldiers, a skill and a Queen upgrade,
    // lost one soldier and killed nobody but the Queen's guard.
    const struct {
        // The match satisfies `met` and fails `missed`. Code 10 accepts 10 but not 9, an upper
        // bound on the seconds; code 71 accepts 10 but not 11, a lower bound.
        uint16_t code;
        const char* met;
        const char* missed;
    } cases[] = {{10, "10", "9"},     {70, "10", "9"},     {71, "10", "11"},    {30, "1", "0"},
                 {31, "1", "2"},      {40, "1", "0"},      {41, "1", "2"},      {50, "2", "1"},
                 {51, "2", "3"},      {60, "1,2", "1,-1"}, {61, "7,-1", "1,3"}, {80, "900", "899"},
                 {81, "900", "901"},  {90, "1", "0"},      {91, "1", "2"},      {100, "6,0", "5,0"},
                 {101, "5,1", "6,1"}, {110, "1", "0"},     {111, "1", "2"}};
    CRefSkill skill = Skill(EFFECT_TYPE::UNIT_CRUSH);
    // Codes 100 and 101 name a skill by this number: "5,0" fails because skill 5 was cast, while
    // "6,0" holds because skill 6 was not.
    skill.m_nRefID = 5;
    for (const auto& c : cases) {
        // The same code fills the first two stars, so one match tests both sides of its bound. The
        // third star stays the same and is earned in each case.
        Stage().m_arStarTypes = {c.code, c.code, 20};
        Stage().m_arStarValues = {c.met, c.missed, "60"};
        BeginAgainstComputer(GAME_MODE::SINGLE);
        Cast(kBlue, skill);
        Play(kBlue, *Queen(kBlue).m_Card);
        Spawn(kBlue, Soldier(), 0, -30);
        Spawn(kBlue, Soldier(), 0, -30)->m_nCurHP = 0;
        Spawn(kRed, Dummy(), 0, 30)->m_nCurHP = 0;
        // The Queens' HP is set only after 99 ticks, so that the match ends on the hundredth, at
        // exactly 10 s. An earlier end would fail the lower bounds on time.
        Tick(99);
        Queen(kBlue).m_nCurHP = 900;
        Queen(kRed).m_nCurHP = 0;
        Tick();
        const auto end = blue.Last<PVP_C_MATCH_END>();
        EXPECT_THAT((std::array{end.bStar1, end.bStar2, end.bStar3}),
                    ElementsAre(true, false, true))
            << c.code;
    }
}

TEST_F(RoomTest, ReportsStarProgressAndSurvivesABadStarValue) {
    Stage().m_arStarTypes = {70, 50, 60};
    // "many" is no number: the star is reported as an error, the match goes on, and its progress
    // stays 0 below.
    Stage().m_arStarValues = {"120", "3", "many"};
    BeginAgainstComputer(GAME_MODE::SINGLE);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("star 3")));
    Spawn(kBlue, Dummy(), 0, 0);
    Tick(99);
    const auto progress = blue.Of<PVP_C_MATCH_STAR_COND>();
    // In 9.9 s progress is sent at 0 and at 5000 ms; the next would fall beyond the last tick.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_THAT(progress[0]->arrValues, ElementsAre(0, 1, 0));
    EXPECT_THAT(progress[1]->arrValues, ElementsAre(5000, 1, 0));
}

TEST_F(RoomTest, PausesStopTheRightClocks) {
    CRefUnit walker = Dummy();
    walker.m_fMovSpd = 1;
    const auto unit = Spawn(kBlue, walker, 0, 0);
    Tick(10);
    const auto state = [&] {
        return std::tuple(unit->m_vecPosition.z, Queen(kBlue).m_fEnergy,
                          Room().m_PveGameTime.ElapsedMilliseconds());
    };
    const auto before = state();

    Pause(true);
    Tick(10);
    // The tutorial pause begins while the ordinary one still holds, so lifting the ordinary one
    // must not set the match going again.
    TutorialPause(TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE);
    Pause(false);
    Tick(10);
    EXPECT_EQ(state(), before);
    // Thirty ticks make 3000 ms, so one of the two paused seconds counts as play time and the
    // other does not.
    EXPECT_EQ(battle->PlayTime(), 2000u);

    TutorialPause(TUTORIAL_PAUSE::START);
    Tick(2);
    EXPECT_GT(unit->m_vecPosition.z, std::get<0>(before));
    // The 1000 ms from before the pauses and the two ticks since; neither pause added to this
    // clock.
    EXPECT_EQ(Room().m_PveGameTime.ElapsedMilliseconds(), 1200);
}

TEST_F(RoomTest, EndsABattleThatStaysPausedForTwentyMinutes) {
    Pause(true);
    // Twenty minutes are 12,000 ticks. The battle outlasts them by one tick and ends in a tie on
    // the one after.
    Tick(12'001);
    EXPECT_TRUE(battle->IsPlaying());
    Tick();
    EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().bGameResult, GAME_RESULT::TIE);
}

TEST_F(RoomTest, RefusesALoadStartThatTheTablesCannotServe) {
    using Damage = void (*)(CSingleLoadStart&);
    // Each lambda has a type of its own, so the list names the function pointer type that they
    // convert to. Every round damages a fresh load start, and Create itself must throw.
    for (const Damage damage : std::initializer_list<Damage>{
             [](CSingleLoadStart& start) { start.nCurStage = 99; },
             [](CSingleLoadStart& start) { start.arrMatchTeamInfo.pop_back(); },
             [](CSingleLoadStart& start) { start.arrMatchTeamInfo[1]->nHQRefID = 99; },
             [](CSingleLoadStart& start) {
                 start.arrMatchTeamInfo[0]->arrCardInfo.AddNew().nRefID = 99;
             }}) {
        CSingleLoadStart start = LoadStart(GAME_MODE::SINGLE);
        damage(start);
        EXPECT_THROW(Battle::Create(start, {.blue = &blue}), core::Error);
    }
}

TEST_F(RoomTest, ManualTicksFollowTheClockAndAnAbandonedRoomIsFreed) {
    // Set before the battle begins, so that TickDue below advances the room and no battle thread
    // does.
    CBattleCreator::SetManualTicks(true);
    CBattleCreator& creator = CSingleton<CBattleCreator>::Instance();
    Begin(LoadStart(GAME_MODE::SINGLE), {.blue = &blue});
    // Fifty frames of 20 ms make 1000 ms. A frame is a fifth of a tick, so the remainder must
    // carry over from call to call; the ten ticks bring two full updates.
    for (int frame = 0; frame < 50; ++frame) {
        clock.AdvanceMilliseconds(20);
        creator.TickDue();
    }
    EXPECT_EQ(battle->PlayTime(), 1000u);
    EXPECT_EQ(blue.Take().size(), 2u);

    const std::weak_ptr<CActorQueen> queen = Team(kBlue).m_ActorHQ;
    // The test gives up its hold on the battle. Though a second is then due, the room is freed and
    // sends nothing more.
    battle = nullptr;
    clock.AdvanceSeconds(1);
    creator.TickDue();
    EXPECT_TRUE(queen.expired());
    EXPECT_THAT(blue.All(), IsEmpty());
}

TEST_F(RoomTest, ABattleThreadTicksItsRoomWhichOutlivesIt) {
    Begin(LoadStart(GAME_MODE::SINGLE), {.blue = &blue});
    clock.AdvanceSeconds(7);
    // The test clock stands still after its jump, so the thread catches up to 7000 and stays
    // there.
    ASSERT_TRUE(Eventually([&] { return battle->PlayTime() == 7000; }));
    CSingleton<CBattleCreator>::Instance().RemoveAll();
    // The creator has let the room go, but the battle held here keeps it alive and able to answer.
    battle->Handle(kBlue, C_PVP_MATCH_END());
    EXPECT_EQ(blue.Last<PVP_C_MATCH_END>().packetGameTime, 7000);
}

// The thread sanitizer is what gives this test its teeth.
TEST_F(RoomTest, TakesRequestsFromAnotherThreadWhileItTicks) {
    BeginAgainstComputer(GAME_MODE::PVP, PVP_MODE::AI);
    Deal(kRed, Soldier());
    battle->Red().Session().m_MgrMatch.UseAutoAI();
    const std::array cards{Deal(kBlue, Soldier()), Deal(kBlue, Skill(EFFECT_TYPE::FROST_NOVA)),
                           Deal(kBlue, Skill(EFFECT_TYPE::SMOKE_BOMB)), Queen(kBlue).m_Card};
    Room().m_IsRecMode_time = true;

    std::atomic<int> ticks = 0;
    std::atomic<int> requests = 0;
    std::jthread ticker([&] {
        while (!battle->HasEnded()) {
            std::this_thread::yield();
            // Holds the ticker to one tick more than there are requests, while the loop below
            // waits for the ticks to catch up. Neither side runs ahead, so requests keep meeting
            // ticks in progress.
            if (ticks > requests) continue;
            Tick();
            ++ticks;
        }
    });
    for (int round = 0; round < 300; ++round) {
        while (ticks < round) std::this_thread::yield();
        ++requests;
        Play(kBlue, *cards[round % cards.size()]);
        // Pauses on rounds 0, 7, 14 and so on, and resumes on the round after. Round 299 is not
        // among them, so the loop ends unpaused.
        Pause(round % 7 == 0);
        battle->Handle(kBlue, C_PVP_MATCH_SYNC_TIME());
    }
    // The ticker runs until the battle has ended, so this must come before the join. After the
    // join no tick can still be sending.
    battle->Handle(kBlue, C_PVP_MATCH_END());
    ticker.join();
    EXPECT_EQ(blue.Of<PVP_C_MATCH_END>().size(), 1u);
    EXPECT_THAT(blue.Of<PVP_C_MATCH_EVENT_CREATE>(), testing::Not(IsEmpty()));
}

}  // namespace
