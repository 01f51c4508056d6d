// The computer player of training battles and of matches without an opponent. Once a second it asks
// one of four questions at random, and spends energy on unit cards according to the answer.
#pragma once

#include <map>
#include <vector>

#include "battle/ai/balance_table.h"
#include "battle/types.h"

namespace BattleServer {

class CAutoAI {
public:
    enum class InfoType { Balance, HQ_Life_My, HQ_Life_Your, HQ_Energy_My, Max };
    /// The number of an attack or defence says how much energy it may take.
    enum class ActionType {
        Wait,
        Heal,
        Attack_1,
        Attack_2,
        Attack_3,
        Defense_1,
        Defense_2,
        Defense_3,
        React,
        Max
    };

    /// Milliseconds between decisions.
    static constexpr uint32_t Tick = 1000;

    void Init(const PVPServer::CMgrCard& _cardMgr);
    void Start();
    /// Once per room tick.
    void Run(PVPServer::CConnection& _myTeam, const CTeam& _enemyTeam);
    void Fini();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

private:
    using Type = CBalanceTable::Type;
    using Cards = std::vector<std::shared_ptr<PVPServer::CCard>>;

    void AddToPools(const std::shared_ptr<PVPServer::CCard>& card, const CRefUnit& row);
    bool IsDecisionDue();
    ActionType checkInfo(const CActorQueen& mine, const CActorQueen& enemy);
    void selectCounterCards();
    void react(ActionType action, PVPServer::CConnection& me);
    void SpendDownBy(float share_of_maximum, const Cards& pool, PVPServer::CConnection& me);

    /// A card that stands in a pool several times is drawn more often.
    std::map<Type, Cards> cardPool;
    Cards selectedCards;
    CBalanceTable myTeamBalance;
    CBalanceTable enemyTeamBalance;
    CBalanceTable balanceDiff;
    uint32_t nextTick = 0;
    bool isPaused = false;
};

}  // namespace BattleServer
