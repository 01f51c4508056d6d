// What ties one participant to a battle: the room, the team, the opponent and, for red, the AI.
#pragma once

#include "battle/ai/auto_ai.h"
#include "battle/ai/stage_script.h"
#include "battle/types.h"

namespace PVPServer {

/// Its pointers are null outside a battle. The room owns what they point at.
class CMgrMatch {
public:
    void SetBattleUser(CConnection& ConUser, CBattleRoom& BattleRoom, TEAM TeamFlag);
    /// The same for a side that the computer plays. A script plays with unlimited energy.
    void SetBattle(CConnection& ConUser, CBattleRoom& BattleRoom, TEAM TeamFlag, bool _useAutoAI);
    void UseAutoAI();
    void LeaveBattle();

    bool IsGamePlaying() const;
    /// Whether a client that reconnects has to be told the state of the field.
    bool NeedReset() const;

    /// Fills the answer to a card play that succeeded.
    void MakeUseSlotBasePacket(PVP_C_MATCH_USE_SLOT& SendData, const CCard& card,
                               USE_CARD_TYPE CardType) const;
    /// The team's Queen and player as they stand, without the cards.
    PMatchTeamInfo GetPvpInfoPacket() const;

    CConnection* m_ConnectionOther = nullptr;
    CBattleRoom* m_BattleRoom = nullptr;
    CTeam* m_Team = nullptr;
    /// For a server, which starts the match when both sides are ready.
    bool m_bGameLoadComplete = false;
    bool m_bStartComplete = false;
    CAutoAI m_AutoAI;
    /// Never null; it is empty when no script plays.
    std::shared_ptr<CTablePVEAI> m_TablePVEAI = std::make_shared<CTablePVEAI>();

private:
    void ProcessAIAuto(CConnection& ConRed, CTeam& TeamBlue) { m_AutoAI.Run(ConRed, TeamBlue); }
    void ProcessAIPreset(CConnection& ConRed, CTeam& TeamBlue) {
        m_TablePVEAI->Run(ConRed, *m_Team, TeamBlue);
    }
};

}  // namespace PVPServer
