#include "battle/ai/auto_ai.h"

#include <algorithm>

#include "battle/actor/queen.h"
#include "battle/session/connection.h"
#include "battle/session/match_requests.h"
#include "battle/team/team.h"
#include "net/protocol/battle/play_messages.h"

namespace BattleServer {

using PVPServer::CCard;
using PVPServer::CConnection;
using enum CAutoAI::ActionType;

namespace {

/// It never spends on below this share of its maximum energy.
constexpr float kReserve = 0.1f;
/// With a lead above this it sees no need to counter.
constexpr int kComfortableLead = 9;
/// The percentages of life or energy at which it changes its mind.
constexpr int kHigh = 80, kHalf = 50, kLow = 20;
/// The shares of its maximum energy that the three strengths of attack and defence spend.
constexpr float kLight = 0.2f, kMedium = 0.4f, kHeavy = 0.6f;

core::Random& Selector() { return core::Random::Shared(); }

CAutoAI::ActionType AnyOf(CAutoAI::ActionType first, CAutoAI::ActionType last) {
    return static_cast<CAutoAI::ActionType>(
        Selector().Next(static_cast<int>(first), static_cast<int>(last) + 1));
}

float EnergyRatio(const CActorQueen& queen) {
    return queen.m_fEnergy / static_cast<float>(queen.m_nMaxEnergy);
}

int LifePercent(const CActor& actor) {
    return core::Truncate(static_cast<float>(actor.m_nCurHP) / static_cast<float>(actor.m_nMaxHP) *
                          100);
}

void Measure(CBalanceTable& balance, const CTeam& team) {
    balance.Clear();
    for (const auto& [index, actor] : team.m_dicActor) balance.Merge(*actor->m_refUnit);
}

/// Plays a random card of the pool, and tells whether to go on spending.
bool PlayOneOf(const std::vector<std::shared_ptr<CCard>>& pool, CConnection& me) {
    if (pool.empty()) return false;
    CTeam& team = *me.Session().m_MgrMatch.m_Team;
    const auto& card = pool[Selector().Next(core::Count(pool))];
    const float energy = team.m_ActorHQ->m_fEnergy;
    if (card->m_sUseCost >= energy) return false;

    CVector3 position;
    team.m_SpawnGrid.GetSpawnPosition(team.m_TeamFlag, *card->UnitRow(), position);
    C_PVP_MATCH_USE_SLOT request;
    request.bUseUserPosition = true;
    request.vecTargetPos.Set(position);
    PVPServer::CtsMatch::UseUnit(me, card, request);
    // This stops after a refusal, and after a free play, which could otherwise go on for ever.
    return team.m_ActorHQ->m_fEnergy < energy;
}

}  // namespace

void CAutoAI::Init(const PVPServer::CMgrCard& _cardMgr) {
    Fini();
    for (const auto& [id, card] : _cardMgr.m_dicCard) {
        const auto row = card->UnitRow();
        if (row && row->m_UnitType != UNIT_TYPE::QUEEN) AddToPools(card, *row);
    }
    isPaused = false;
    nextTick = 0;
}

void CAutoAI::AddToPools(const std::shared_ptr<CCard>& card, const CRefUnit& row) {
    cardPool[Type::ALL].push_back(card);
    CBalanceTable weights;
    weights.Merge(row);
    for (const Type type : CBalanceTable::kCells) {
        if (weights.Get(type) < 1) continue;
        // A tower's first weight off the ground keeps it out of that pool and all later ones.
        const bool on_ground = type == Type::ATT_GROUND || type == Type::DEF_GROUND;
        if (!on_ground && row.m_UnitType == UNIT_TYPE::TOWER) return;
        cardPool[type].push_back(card);
        cardPool[type < Type::DEF_GROUND ? Type::ATT_ALL : Type::DEF_ALL].push_back(card);
    }
}

void CAutoAI::Start() {
    isPaused = false;
    nextTick = core::Clock::TickCount();
}

void CAutoAI::Fini() {
    cardPool.clear();
    selectedCards.clear();
}

void CAutoAI::Run(CConnection& _myTeam, const CTeam& _enemyTeam) {
    if (!IsDecisionDue()) return;
    const CTeam& mine = *_myTeam.Session().m_MgrMatch.m_Team;
    Measure(myTeamBalance, mine);
    Measure(enemyTeamBalance, _enemyTeam);
    const ActionType selectedAction = checkInfo(*mine.m_ActorHQ, *_enemyTeam.m_ActorHQ);
    react(selectedAction, _myTeam);
}

// Decisions stay on their grid of seconds, and missed ones are not made up.
bool CAutoAI::IsDecisionDue() {
    const uint32_t now = core::Clock::TickCount();
    if (isPaused) nextTick = now + Tick;
    if (now < nextTick) return false;
    const uint32_t remainTick = (now - nextTick) % Tick;
    nextTick = now + Tick - remainTick;
    return true;
}

CAutoAI::ActionType CAutoAI::checkInfo(const CActorQueen& mine, const CActorQueen& enemy) {
    const auto selectedInfo =
        static_cast<InfoType>(Selector().Next(static_cast<int>(InfoType::Max)));
    switch (selectedInfo) {
        case InfoType::HQ_Life_My:
            if (LifePercent(mine) > kHigh) return AnyOf(Wait, React);
            return LifePercent(mine) > kLow ? AnyOf(Heal, Attack_3) : Attack_3;
        case InfoType::HQ_Life_Your:
            if (LifePercent(enemy) > kHigh) return AnyOf(Wait, React);
            return LifePercent(enemy) > kHalf ? AnyOf(Attack_1, Attack_3) : Attack_3;
        case InfoType::HQ_Energy_My: {
            const int percent = core::Truncate(EnergyRatio(mine) * 100);
            if (percent > kHigh) return AnyOf(Attack_2, Attack_3);
            if (percent > kHalf) return AnyOf(Attack_1, Defense_3);
            return percent > kLow ? AnyOf(Attack_1, Attack_2) : Defense_1;
        }
        default: selectCounterCards(); return React;
    }
}

// The cards that both withstand the enemy's best attack and strike at its worst defence.
void CAutoAI::selectCounterCards() {
    const Type strongType = enemyTeamBalance.GetStrongType();
    const Type weakType = enemyTeamBalance.GetWeakType();
    const Type counterDefense = CBalanceTable::Counterpart(strongType);
    const Type counterAttack = CBalanceTable::Counterpart(weakType);
    const Cards& defenders = cardPool[counterDefense];
    const Cards& attackers = cardPool[counterAttack];
    if (defenders.empty()) {
        selectedCards = attackers.empty() ? cardPool[Type::ALL] : attackers;
        return;
    }
    selectedCards = defenders;
    if (attackers.empty()) return;
    std::erase_if(selectedCards,
                  [&](const auto& card) { return std::ranges::count(attackers, card) == 0; });
}

void CAutoAI::react(ActionType action, CConnection& me) {
    switch (action) {
        case Attack_1: SpendDownBy(kLight, cardPool[Type::ATT_ALL], me); break;
        case Attack_2: SpendDownBy(kMedium, cardPool[Type::ATT_ALL], me); break;
        case Attack_3: SpendDownBy(kHeavy, cardPool[Type::ATT_ALL], me); break;
        case Defense_1: SpendDownBy(kLight, cardPool[Type::DEF_ALL], me); break;
        case Defense_2: SpendDownBy(kMedium, cardPool[Type::DEF_ALL], me); break;
        case Defense_3: SpendDownBy(kHeavy, cardPool[Type::DEF_ALL], me); break;
        case React:
            if (balanceDiff.DiffBetween(myTeamBalance, enemyTeamBalance) > kComfortableLead) break;
            while (PlayOneOf(selectedCards, me)) continue;
            break;
        default: break;
    }
}

void CAutoAI::SpendDownBy(float share_of_maximum, const Cards& pool, CConnection& me) {
    const CActorQueen& queen = *me.Session().m_MgrMatch.m_Team->m_ActorHQ;
    const float keep = std::max(kReserve, EnergyRatio(queen) - share_of_maximum);
    while (EnergyRatio(queen) > keep && PlayOneOf(pool, me)) continue;
}

}  // namespace BattleServer
