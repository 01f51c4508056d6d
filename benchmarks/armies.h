// Keeps a simulated battle going at a size that no deck could pay for.
#pragma once

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"

inline constexpr int kImmortalHP = 1'000'000'000;

inline void MakeQueensImmortal(BattleServer::CBattleRoom& room) {
    for (BattleServer::CTeam* team : {&room.m_TeamBlue, &room.m_TeamRed})
        team->m_ActorHQ->m_nMaxHP = team->m_ActorHQ->m_nCurHP = kImmortalHP;
}

/// Brings each team up to half of `units` with random units of its deck, near the middle of the
/// field. They enter with the next tick, so call it once a tick.
inline void Reinforce(BattleServer::CBattleRoom& room, int64_t units, core::Random& random) {
    for (BattleServer::CTeam* team : {&room.m_TeamBlue, &room.m_TeamRed}) {
        const auto deck = room.GetCon(team->m_TeamFlag)->Session().m_MgrCard.m_dicCard.Values();
        for (int strength = team->GetUnitCount() - 1; strength < units / 2;) {
            const auto& card = deck[random.Next(core::Count(deck))];
            if (!card->UnitRow()) continue;
            const BattleServer::CVector3 position{random.Range(-13, 13), 0,
                                                  -team->m_fZMoveForward * random.Range(1, 20)};
            team->QueueUnit(card, card->UnitRow(), position, position);
            ++strength;
        }
    }
}
