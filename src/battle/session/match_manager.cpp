/*
 * Ties a session to its room, team and opponent, and sets how the computer plays when it has a
 * side: automatically or by script. Binding comes first, because both ways of playing work through
 * the room and team it stores. The packet builders read through the same pointers, so they may be
 * called only between binding and LeaveBattle.
 */
#include "battle/session/match_manager.h"

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "net/protocol/battle/play_messages.h"

namespace PVPServer {
namespace {

constexpr int kScriptEnergy = 9'999'999;

}  // namespace

void CMgrMatch::SetBattleUser(CConnection& ConUser, CBattleRoom& BattleRoom, TEAM TeamFlag) {
    // Only addresses are stored, so the opponent and the room have to stay alive until LeaveBattle
    // or the next binding.
    m_ConnectionOther = &ConUser;
    m_bGameLoadComplete = false;
    m_BattleRoom = &BattleRoom;
    m_Team = BattleRoom.GetTeam(TeamFlag);
}

void CMgrMatch::SetBattle(CConnection& ConUser, CBattleRoom& BattleRoom, TEAM TeamFlag,
                          bool _useAutoAI) {
    SetBattleUser(ConUser, BattleRoom, TeamFlag);
    if (_useAutoAI) {
        UseAutoAI();
        return;
    }
    // The callback holds a bare pointer to this manager, which therefore has to live for as long
    // as the room may call it.
    m_BattleRoom->m_pCallBackTestAI = std::bind_front(&CMgrMatch::ProcessAIPreset, this);
    // The maximum is raised along with the energy, so that the huge supply, which keeps card
    // prices from holding up the script, stays within its limit.
    m_Team->m_ActorHQ->m_nMaxEnergy = kScriptEnergy;
    m_Team->m_ActorHQ->m_fEnergy = kScriptEnergy;
}

void CMgrMatch::UseAutoAI() {
    // The cards are red's, whichever side this manager serves.
    m_AutoAI.Init(m_BattleRoom->m_ConRed->Session().m_MgrCard);
    m_BattleRoom->m_pCallBackTestAI = std::bind_front(&CMgrMatch::ProcessAIAuto, this);
}

void CMgrMatch::LeaveBattle() {
    m_ConnectionOther = nullptr;
    m_BattleRoom = nullptr;
    m_Team = nullptr;
}

// Before binding and after LeaveBattle there is no room, and the answer is false.
bool CMgrMatch::IsGamePlaying() const { return m_BattleRoom && m_BattleRoom->IsGamePlaying(); }

bool CMgrMatch::NeedReset() const { return IsGamePlaying() && !m_BattleRoom->m_bLocalBattleServer; }

void CMgrMatch::MakeUseSlotBasePacket(PVP_C_MATCH_USE_SLOT& SendData, const CCard& card,
                                      USE_CARD_TYPE CardType) const {
    SendData.lCardIdx = card.m_lCardIdx;
    SendData.bRet = ToByte(USE_SLOT_RET::OK);
    SendData.bType = ToByte(CardType);
    SendData.bTeam = ToByte(m_Team->m_TeamFlag);
    SendData.nRefCardID = card.m_refCard->m_nRefID;
    // Shows the energy at the time of the call, so a cost paid afterwards is not in the packet.
    SendData.nHQEnergy = m_Team->m_ActorHQ->WholeEnergy();
}

PMatchTeamInfo CMgrMatch::GetPvpInfoPacket() const {
    const CActorQueen& queen = *m_Team->m_ActorHQ;
    const CSession& player = m_BattleRoom->GetCon(m_Team->m_TeamFlag)->Session();
    PMatchTeamInfo info;
    info.nHQUnitIdx = queen.m_nUnitIdx;
    info.lHQCardIdx = queen.m_Card->m_lCardIdx;
    info.nHQRefID = queen.m_refUnit->m_nRefID;
    info.vecHQPosition.Set(queen.m_vecPosition);
    info.nHQHP = queen.m_nCurHP;
    info.nHQEnergy = queen.WholeEnergy();
    info.nHQEnergyMax = queen.m_nMaxEnergy;
    // The regeneration loses its fraction here: 1.9 is sent as 1.
    info.nHQEnergyRegen = core::Truncate(queen.m_fEnergyRegen);
    info.bQueenGrade = queen.m_QueenUpgrade.GetCurGrade();
    info.strNickName = player.m_strNickName;
    info.nPvpPoint = player.m_nPvpPoint;
    info.nExp = player.m_nExp;
    return info;
}

}  // namespace PVPServer
