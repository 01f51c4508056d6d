// A whole seeded battle on the sample tables, with a plain but sensible player on the blue side.
// The benchmarks use it too.
#pragma once

#include <map>

#include "battle/actor/queen.h"
#include "battle/ai/stage_script.h"
#include "battle/room/battle_room.h"
#include "battle/session/battle.h"
#include "battle/session/connection.h"
#include "core/build_info.h"
#include "data/card/card_tables.h"
#include "data/progression/level_table.h"
#include "data/reward/tutorial_tables.h"
#include "data/table_pack.h"
#include "tests/battle/inbox.h"
#include "tools/content/tables/table_sources.h"

namespace sample {

using namespace PVPServer;

inline constexpr int kTrainingChapter = 210000;
inline constexpr int kFirstChapter = 210001;
inline constexpr int kFirstStage = 250101;

// Fills the table singletons that the code below reads, so it has to run before a Match is built.
inline void LoadTables() {
    LoadReferenceTables(content::ReadTableSources(core::SourceFolder() / "content/tables"));
}

struct Side {
    std::vector<int> cards;
    uint8_t enhance = 0;
    // Turned into experience through the level table, so it needs a row there.
    int16_t level = 1;
};

inline Side NewPlayer() {
    Side side;
    for (const auto& [id, row] :
         CSingleton<CTableTutorialPlayerDeck>::Instance().dicTutorialPlayerDeck())
        side.cards.push_back(row->m_nRefID);
    return side;
}

struct Setup {
    GAME_MODE mode = GAME_MODE::SINGLE;
    int chapter = kFirstChapter;
    int stage = kFirstStage;
    // NewPlayer runs for each Setup that names no blue side, so even building a Setup can need the
    // loaded tables.
    Side blue = NewPlayer();
    /// Without cards, it holds those that the stage's script names.
    Side red;
    uint64_t seed = 1;
    /// How long the player looks on between two tries to play a card.
    uint32_t pause_milliseconds = 1000;
};

// Owns one local battle, its clock and the blue player's inbox, and is driven by the caller: Tick
// leaves blue idle, TickWithPlayer lets blue act first. The battle is given a pointer to inbox,
// which is therefore declared before it and destroyed after it.
class Match {
public:
    explicit Match(Setup setup)
        : random_(setup.seed), pause_milliseconds_(setup.pause_milliseconds) {
        // Seeded before the battle is created, so that draws during creation do not depend on an
        // earlier match in the same process.
        core::Random::SeedAll(setup.seed);
        if (setup.red.cards.empty()) {
            setup.red.cards = CSingleton<CTablePVEChapter>::Instance()
                                  .GetTableAI(setup.chapter, setup.stage)
                                  ->GetTotalCardList();
        }
        CSingleLoadStart start;
        start.bLocalBattleServer = true;
        start.nCurChapter = setup.chapter;
        start.nCurStage = setup.stage;
        start.bGameMode = ToByte(setup.mode);
        start.bPvpMode = ToByte(setup.mode == GAME_MODE::PVP ? PVP_MODE::AI : PVP_MODE::NORMAL);
        LineUp(start.arrMatchTeamInfo.AddNew(), setup.blue);
        LineUp(start.arrMatchTeamInfo.AddNew(), setup.red);
        battle = Battle::Create(start, {.blue = &inbox, .ticked_by_owner = true});
        battle->Start();
    }

    void Tick() {
        clock_.AdvanceMilliseconds(100);
        battle->Tick();
    }

    /// After each pause the player picks a card at random, saves up for it and plays it.
    void TickWithPlayer() {
        if (Room().m_TutoPause != TUTORIAL_PAUSE::START)
            battle->Handle(TEAM::BLUE, C_PVP_TUTORIAL_PAUSE());
        // The pause is a divisor and must not be zero. With the default of 1000 and 100 ms a tick,
        // this holds on every tenth tick.
        if (battle->PlayTime() % pause_milliseconds_ == 0) Play();
        Tick();
    }

    CBattleRoom& Room() { return battle->Room(); }

    Inbox inbox;
    std::unique_ptr<Battle> battle;

private:
    // The Queen's HP comes from the last Queen among the side's cards, or from the default Queen
    // if there is none, plus what the experience adds.
    void LineUp(PMatchTeamInfo& team, const Side& side) {
        const CTableLvExp& levels = CSingleton<CTableLvExp>::Instance();
        auto queen = CSingleton<CTableQueen>::Instance().m_refDefaultQueen;
        team.lHQCardIdx = NextCardID();
        team.nHQRefID = queen->m_nRefID;
        team.nExp = levels.Find(side.level)->m_nBeforeExp;
        for (const int ref_id : side.cards) {
            PCardInfo& card = team.arrCardInfo.AddNew();
            card.lCardIdx = NextCardID();
            card.nRefID = ref_id;
            card.bEnhance = side.enhance;
            if (const auto own = CSingleton<CTableQueen>::Instance().Find(ref_id)) queen = own;
        }
        team.nHQHP = queen->m_nHP + levels.AddHPByExp(team.nExp);
    }

    // One counter serves the Queens and cards of both teams, so no ID repeats within a match.
    // Blue's Queen gets 1, and after eight blue cards red's Queen gets 10, written as 23 zeros and
    // an a.
    ObjectId NextCardID() { return ObjectId::Parse(fmt::format("{:024x}", ++cards_dealt_)); }

    // Keeps the wanted card while it can be aimed, and otherwise draws again, at most as often as
    // the deck has cards. Draws may repeat, so a playable card can be missed and the try passes.
    // The deck must not be empty, since a card is dereferenced after the loop.
    void Play() {
        const auto deck = battle->Blue().Session().m_MgrCard.m_dicCard.Values();
        for (size_t attempt = 0; attempt < deck.size() && (!wanted_ || !Aim(*wanted_)); ++attempt) {
            wanted_ = deck[random_.Next(core::Count(deck))];
        }
        const auto request = Aim(*wanted_);
        if (!request) return;
        battle->Handle(TEAM::BLUE, *request);
        const auto result = static_cast<USE_SLOT_RET>(inbox.Last<PVP_C_MATCH_USE_SLOT>().bRet);
        // The card stays wanted, which is how the player saves up. Any other answer drops it.
        if (result == USE_SLOT_RET::NOT_ENOUGH_QUEEN_ENERGY) return;
        if (result == USE_SLOT_RET::OK)
            ready_at_[wanted_.get()] = Seconds() + wanted_->m_fRetUseCooldown;
        wanted_ = nullptr;
    }

    /// Nothing when a player could not play the card now, or would see no use in it.
    std::optional<C_PVP_MATCH_USE_SLOT> Aim(const CCard& card) {
        const CTeam& team = Room().m_TeamBlue;
        // A card that was never played gets a ready time of 0 from the map, and so passes.
        if (!card.IsUseCooldown() || Seconds() < ready_at_[&card]) return std::nullopt;
        if (card.QueenRow() &&
            (card.QueenRow()->m_bDefault || !team.m_ActorHQ->m_QueenUpgrade.GetQueenUpgradeGrade()))
            return std::nullopt;

        C_PVP_MATCH_USE_SLOT request;
        request.lCardIdx = card.m_lCardIdx;
        const auto& row = static_cast<const PlayableCardRow&>(*card.m_refCard);
        if (row.m_UseMethod == CARD_USE_METHOD::SIMPLE) return request;

        // Drawn even when a skill replaces it below. Braces evaluate from left to right, so x is
        // drawn before z. Changing the number or order of draws changes how a seed plays out.
        CVector3 point{random_.Range(-6, 6), 0, random_.Range(-25, -5)};
        if (card.SkillRow()) {
            const auto units =
                (row.m_nTeamType == TEAM::RED ? team.TeamTarget() : team).CurrentUnitList();
            // The + 1 stands for entry 0, which the draw below leaves out: a list of 4 passes, a
            // list of 3 does not.
            if (units.size() < kUnitsWorthASkill + 1) return std::nullopt;
            point = units[random_.Next(1, core::Count(units))]->m_vecPosition;
        }
        request.bUseUserPosition = true;
        request.vecTargetPos.Set(point);
        return request;
    }

    float Seconds() const { return static_cast<float>(battle->PlayTime()) / 1000; }

    static constexpr size_t kUnitsWorthASkill = 3;

    core::ManualClock clock_;
    core::Random random_;
    uint32_t pause_milliseconds_;
    int cards_dealt_ = 0;
    // Null makes the next try draw a new card.
    std::shared_ptr<CCard> wanted_;
    std::map<const CCard*, float> ready_at_;
};

}  // namespace sample
