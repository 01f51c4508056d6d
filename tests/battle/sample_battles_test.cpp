/*
 * Plays whole seeded battles and checks that they end, how often blue wins them and that a seed
 * fixes their course. The fixture loads the tables before each test and fails the test if an error
 * was logged. PlayChecked ticks a Match, hands the packets of each tick to a Ledger and compares
 * its HP with the simulation's at once, so a mismatch shows at the tick where it arises. Wins
 * repeats this over a run of seeds.
 */
#include <gmock/gmock.h>

#include "core/log.h"
#include "net/packet/json_form.h"
#include "tests/battle/sample_battle.h"

namespace {

using namespace sample;

/// Each unit's HP as a client knows it, which is only by adding up what it is told.
class Ledger {
public:
    // The Queens are on the field from the start, so their HP is taken from the room. Any other
    // unit has to be announced in a packet before another packet changes its HP.
    explicit Ledger(CBattleRoom& room) : room_(room) {
        for (const CTeam* team : {&room.m_TeamBlue, &room.m_TeamRed})
            hp_[team->m_ActorHQ->m_nUnitIdx] = team->m_ActorHQ->m_nCurHP;
    }

    // Hits come off first, whatever the packet's type, and then the type's own change follows.
    // at() throws for a unit that was not announced or has already been dropped, which fails the
    // test.
    void Read(const CPacketUnit& packet) {
        ForEachHit(packet,
                   [&](const PAttackTarget& hit) { hp_.at(hit.nUnitIdxTarget) -= hit.nDemage; });
        if (const auto* created = packet.As<PVP_C_MATCH_EVENT_CREATE>()) {
            Enter(created->arrUnitCreate);
        } else if (const auto* built = packet.As<PVP_C_MATCH_EVENT_BUILD>()) {
            Enter(built->arrUnitCreate);
        } else if (const auto* stats = packet.As<PVP_C_MATCH_UNIT_STAT>()) {
            for (const auto& stat : stats->arrUnitStat) hp_.at(stat->nUnitIdx) += stat->nAddHP;
        } else if (const auto* attacks = packet.As<PVP_C_MATCH_EVENT_ATTACK>()) {
            for (const auto& attack : attacks->arrUnitAttack) {
                // An attack with a sub-command is the attacker's last, so its own HP goes to 0.
                if (attack->bSubCmd != UNIT_SUB_CMD::NONE) hp_.at(attack->UnitInfo.nUnitIdx) = 0;
            }
        } else if (const auto* overwork = packet.As<PVP_C_SKILL_OVERWORK23>()) {
            // This packet carries the Queen's HP itself, not a change to it.
            hp_.at(room_.GetTeam(static_cast<TEAM>(overwork->SkillBase.bTeam))
                       ->m_ActorHQ->m_nUnitIdx) = overwork->nQueenHP;
        }
    }

    // A unit that has left the room is compared once more, with a simulated HP of 0, and only then
    // forgotten. A client that was not told of the loss therefore fails here. For a living unit,
    // healing still to be reported is taken off: 985 HP with 35 pending must match 950.
    testing::AssertionResult MatchesTheSimulation() {
        for (auto entry = hp_.begin(); entry != hp_.end();) {
            const auto [index, hp] = *entry;
            const auto actor =
                room_.m_TeamBlue.m_dicActor.Get(index, room_.m_TeamRed.m_dicActor.Get(index));
            // A unit that is frozen while it is healed reports that a tick later.
            const int simulated = actor && !actor->IsDead() ? actor->m_nCurHP - actor->m_nAddHP : 0;
            // Overkill counts as 0: a unit with 20 HP that is hit for 30 stands at -10 in the
            // ledger.
            if (std::max(hp, 0) != std::max(simulated, 0)) {
                return testing::AssertionFailure()
                       << "unit " << index << " has " << simulated << " HP and was told " << hp
                       << " at " << room_.m_unPlayTime();
            }
            entry = actor ? std::next(entry) : hp_.erase(entry);
        }
        return testing::AssertionSuccess();
    }

private:
    // A tower is announced again when it is finished.
    void Enter(const PArray<PUnitCreate>& units) {
        // emplace leaves a known index alone, so a second announcement does not undo the damage
        // counted since the first.
        for (const auto& unit : units) hp_.emplace(unit->UnitInfo.nUnitIdx, unit->nHP);
    }

    CBattleRoom& room_;
    std::map<int, int> hp_;
};

class SampleBattleTest : public testing::Test {
protected:
    // log_ is built before this body runs, so errors from loading the tables count too.
    SampleBattleTest() { LoadTables(); }
    ~SampleBattleTest() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }

    /// Plays to the end, and checks after every tick that a client would agree.
    static GAME_RESULT PlayChecked(const sample::Setup& setup) {
        SCOPED_TRACE(fmt::format("stage {}, seed {}", setup.stage, setup.seed));
        Match match(setup);
        Ledger ledger(match.Room());
        for (;;) {
            match.TickWithPlayer();
            // The packets of the final tick do not go through the ledger; only the result is read
            // from them.
            if (match.battle->HasEnded())
                return static_cast<GAME_RESULT>(match.inbox.Last<PVP_C_MATCH_END>().bGameResult);
            // The ledger must get each packet just once, or its hits would be subtracted twice.
            for (const PacketPtr& packet : match.inbox.Take()) ledger.Read(*packet);
            if (const auto agreement = ledger.MatchesTheSimulation(); !agreement) {
                ADD_FAILURE() << agreement.message();
                // Stops at the first mismatch, and Wins does not count the battle as won.
                return GAME_RESULT::NONE;
            }
        }
    }

    // Replaces the seed with 1 up to the number of battles, so every run plays the same ones.
    static int Wins(sample::Setup setup, int battles) {
        int wins = 0;
        for (int seed = 1; seed <= battles; ++seed) {
            setup.seed = seed;
            wins += PlayChecked(setup) == GAME_RESULT::WIN;
        }
        return wins;
    }

    static std::vector<int> StagesOf(int chapter) {
        return CSingleton<CTablePVEChapter>::Instance()
            .Find(chapter)
            ->m_refStageS->m_dicStage.Keys();
    }

    /// Every unit and every skill.
    static Side WholeCollection() {
        Side side;
        for (const auto& [id, card] : CSingleton<CTableCard>::Instance().dicCard()) {
            if (card->m_CardType != CARD_TYPE::ABILITY) side.cards.push_back(id);
        }
        return side;
    }

private:
    core::LogCapture log_;
};

// Red plays the cards of the stage's script. The result is ignored: what counts is that the battle
// ends, the ledger agrees and no error is logged.
TEST_F(SampleBattleTest, EveryStagePlaysToAResult) {
    for (const int chapter : CSingleton<CTablePVEChapter>::Instance().dicChapter().Keys()) {
        for (const int stage : StagesOf(chapter)) {
            PlayChecked({.chapter = chapter,
                         .stage = stage,
                         .blue = WholeCollection(),
                         .seed = static_cast<uint64_t>(stage)});
        }
    }
}

TEST_F(SampleBattleTest, MatchesAgainstTheComputerPlayToAResult) {
    for (const GAME_MODE mode : {GAME_MODE::PVP, GAME_MODE::SINGLE_TRAINING}) {
        Wins({.mode = mode, .blue = WholeCollection(), .red = WholeCollection()}, 5);
    }
}

// The idle match uses Tick alone, so blue plays no card, and red has to win it.
TEST_F(SampleBattleTest, TheFirstChapterIsWonWithTheStartingDeckAndLostByDoingNothing) {
    for (const int stage : StagesOf(kFirstChapter)) {
        EXPECT_GE(Wins({.stage = stage}, 4), 3) << stage;
        Match idle({.stage = stage});
        while (idle.battle->IsPlaying()) idle.Tick();
        EXPECT_EQ(idle.Room().m_WinTeam, TEAM::RED) << stage;
    }
}

// A longer pause makes a weaker player: one try in 4 s must still win the first stage, while one
// in 8 s must fail on all four seeds of the last two. The chapter needs at least two stages.
TEST_F(SampleBattleTest, TheFirstChapterBeginsGentlyAndItsEndIsLostByLazyPlay) {
    constexpr int kMarine = 110001, kWarrior = 110002, kTank = 110004;
    const std::vector<int> stages = StagesOf(kFirstChapter);
    EXPECT_GE(Wins({.stage = stages.front(), .pause_milliseconds = 4000}, 4), 3);
    for (const int stage : {stages.end()[-2], stages.back()}) {
        EXPECT_EQ(Wins({.stage = stage, .pause_milliseconds = 8000}, 4), 0) << stage;
        // The inner braces are the deck, a list of one card. It must win fewer than half of its
        // eight battles.
        for (const int only_card : {kMarine, kWarrior, kTank})
            EXPECT_LT(Wins({.stage = stage, .blue = {{only_card}}}, 8), 4)
                << stage << ", " << only_card;
    }
}

// All matches run in one process, so the equal pair also shows that one match does not alter the
// next. The unequal pair shows that the seed has an effect.
TEST_F(SampleBattleTest, TheSameSeedGivesTheSameMessages) {
    const auto transcript = [](GAME_MODE mode, uint64_t seed) {
        Match match({.mode = mode,
                     .stage = StagesOf(kFirstChapter).back(),
                     .blue = WholeCollection(),
                     .red = WholeCollection(),
                     .seed = seed});
        while (match.battle->IsPlaying()) match.TickWithPlayer();
        std::string text;
        for (const PacketPtr& packet : match.inbox.All())
            text += WriteJson(*packet, JsonForm::ReplayFields);
        // The hash keeps a failure's output short. It is compared only within one run, which is as
        // far as std::hash promises equal results.
        return std::hash<std::string>()(text);
    };
    for (const GAME_MODE mode : {GAME_MODE::SINGLE, GAME_MODE::PVP}) {
        EXPECT_EQ(transcript(mode, 7), transcript(mode, 7));
        EXPECT_NE(transcript(mode, 7), transcript(mode, 8));
    }
}

}  // namespace
