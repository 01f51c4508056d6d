// How a room decides its winner and tells the players.
#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "net/common/ex_check.h"
#include "net/define/constants.h"
#include "net/define/stage_enums.h"
#include "net/protocol/battle/match_messages.h"

namespace BattleServer {
namespace {

/// Training and matches last a fixed time; the other modes play by their stage's rule.
bool HasMatchTimeLimit(GAME_MODE mode) {
    using enum GAME_MODE;
    return mode == SINGLE_TRAINING || mode == PVP || mode == PVP_FRIEND || mode == PVP_CHALLENGE;
}

bool IsUnhurt(const CTeam& team) { return team.m_ActorHQ->m_nCurHP == team.m_ActorHQ->m_nMaxHP; }

std::shared_ptr<PVP_C_MATCH_END> MakeMatchEnd(const CBattleRoom& room, GAME_RESULT result) {
    auto packet = std::make_shared<PVP_C_MATCH_END>();
    packet->bGameMode = ToByte(room.m_GameMode);
    packet->bWinTeam = ToByte(room.m_WinTeam);
    packet->bGameResult = ToByte(result);
    return packet;
}

}  // namespace

bool CBattleRoom::IsGameEnd(uint32_t currentTime) {
    if (m_TeamBlue.m_ActorHQ->IsDead() || m_TeamRed.m_ActorHQ->IsDead()) {
        // If both Queens are dead at the same check, blue's death is looked at first and red wins.
        m_WinTeam = m_TeamBlue.m_ActorHQ->IsDead() ? TEAM::RED : TEAM::BLUE;
        return true;
    }
    const uint32_t limit_seconds = HasMatchTimeLimit(m_GameMode)
                                       ? static_cast<uint32_t>(PVP_PLAY_LIMITTIME::NORMAL)
                                       : RefStage->m_nClearValue;
    // The limit is in seconds and the clock in milliseconds: a limit of 180 ends the battle at
    // 180,000, that value included. The developer switch lifts just the time limit, as a dead
    // Queen has already returned above.
    if (m_IsRecMode_time || currentTime < limit_seconds * 1000) return false;
    m_WinTeam = WinnerAtTimeLimit();
    return true;
}

TEAM CBattleRoom::WinnerAtTimeLimit() const {
    if (HasMatchTimeLimit(m_GameMode)) {
        const int blue = m_TeamBlue.m_ActorHQ->m_nCurHP;
        const int red = m_TeamRed.m_ActorHQ->m_nCurHP;
        // Hit points are compared as absolute values, and maximums can differ between the sides.
        // Two unhurt Queens at 2400 of 2400 and 2600 of 2600 therefore tie. Once red drops to 2500
        // of 2600, the values are compared and red wins with 2500 against 2400, although blue is
        // unhurt.
        if (blue == red || (IsUnhurt(m_TeamBlue) && IsUnhurt(m_TeamRed))) return TEAM::NONE;
        return blue < red ? TEAM::RED : TEAM::BLUE;
    }
    switch (static_cast<STAGE_CLEAR_CONDITION>(RefStage->m_nClearType)) {
        // Reaching the limit is a win for blue in a defense stage and a loss for blue in an
        // offense stage.
        case STAGE_CLEAR_CONDITION::DEFENSE: return TEAM::BLUE;
        case STAGE_CLEAR_CONDITION::OFFENSE: return TEAM::RED;
        default: return TEAM::NONE;
    }
}

void CBattleRoom::GameEnd(bool bExcueteGameEnd) {
    if (m_GameState == GAME_STATE::END) return;
    // Set before anything is sent, so a second call returns at the check above and the players get
    // one match end.
    m_GameState = GAME_STATE::END;
    m_ConRed->Session().m_MgrMatch.m_AutoAI.Fini();
    // This just queues the room's index. The thread drops its own reference at the start of a
    // later tick, after which the room lives on only through other holders.
    QueueForDestruction();

    switch (m_GameMode) {
        case GAME_MODE::SINGLE:
        case GAME_MODE::SINGLE_PRACTICE:
        // Training enters below this case, so its stars are not calculated.
        case GAME_MODE::SINGLE_TUTORIAL: ResultCalculate(); [[fallthrough]];
        case GAME_MODE::SINGLE_TRAINING: SendSingleMatchEnd(); break;
        case GAME_MODE::PVP:
        case GAME_MODE::PVP_FRIEND:
        case GAME_MODE::PVP_CHALLENGE:
            if (bExcueteGameEnd && (m_PvpMode == PVP_MODE::TUTORIAL || m_PvpMode == PVP_MODE::AI)) {
                m_WinTeam = TEAM::RED;
            }
            SendPvpMatchEnd();
            break;
        default: CommonSvr::CExCheck::AssertXLog(false, "else"); break;
    }
}

void CBattleRoom::ResultCalculate() {
    // Runs before the early return, so that a battle without a winner also starts from a fresh
    // checker.
    m_ResultChecker.Init();
    if (m_WinTeam == TEAM::NONE) return;
    const CTeam& winner = *GetTeam(m_WinTeam);
    m_ResultChecker.CheckStarCondition(RefStage.get(), winner.m_Stats, winner.TeamTarget().m_Stats,
                                       m_unPlayTime());
}

void CBattleRoom::SendSingleMatchEnd() {
    // Single modes are reported from blue's view, so a battle without a winner counts as a loss.
    // ResultCalculate also rates a win by red, which is why each star below is tied to a win by
    // blue.
    const bool won = m_WinTeam == TEAM::BLUE;
    const auto packet = MakeMatchEnd(*this, won ? GAME_RESULT::WIN : GAME_RESULT::LOSS);
    packet->bStar1 = won && m_ResultChecker.StarConditions[0];
    packet->bStar2 = won && m_ResultChecker.StarConditions[1];
    packet->bStar3 = won && m_ResultChecker.StarConditions[2];
    m_ConBlue->m_PVP_C_MATCH_END = packet;
    m_ConBlue->SendPacketMatchUsers(packet);
}

void CBattleRoom::SendPvpMatchEnd() {
    for (const TEAM side : {TEAM::BLUE, TEAM::RED}) {
        const GAME_RESULT result = m_WinTeam == TEAM::NONE ? GAME_RESULT::TIE
                                   : m_WinTeam == side     ? GAME_RESULT::WIN
                                                           : GAME_RESULT::LOSS;
        PVPServer::CConnection& connection = *GetCon(side);
        // Each side needs its own packet because the results differ: if red wins, blue's says LOSS
        // and red's says WIN.
        connection.m_PVP_C_MATCH_END = MakeMatchEnd(*this, result);
        connection.SendPacket(connection.m_PVP_C_MATCH_END);
    }
}

bool CBattleRoom::CheckEnableRecord() const {
    const int64_t played = m_PveGameTime.ElapsedMilliseconds();
    // Below the first time nothing is kept; from the second time on, or without a winner, the
    // battle is. In between, it is kept if the winner's Queen was hurt.
    if (played < DS::PVP_CHECK_TIME_FOR_RECORD_1) return false;
    if (played >= DS::PVP_CHECK_TIME_FOR_RECORD_2 || m_WinTeam == TEAM::NONE) return true;
    return !IsUnhurt(m_WinTeam == TEAM::BLUE ? m_TeamBlue : m_TeamRed);
}

}  // namespace BattleServer
