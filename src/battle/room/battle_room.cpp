/*
 * Sets up a battle, starts it and holds it while paused. CreateBattle stores the stage, map and
 * connections before it builds the sides, because CreateSide reads the map and the connections.
 * Update does nothing until Start has changed the state. GamePause and TutoPause are independent
 * but stop the same clocks, so each checks the other's flag before it lets game time run again.
 */
#include "battle/room/battle_room.h"

#include "battle/actor/queen.h"
#include "battle/room/battle_thread.h"
#include "battle/session/connection.h"
#include "data/progression/level_table.h"
#include "net/common/ex_check.h"

namespace BattleServer {
namespace {

using CommonSvr::CExCheck::AssertXLog;

constexpr int kComputerMaxEnergy = 1000;
constexpr float kComputerStartEnergy = 300;
constexpr int kPracticeEnergy = 1'000'000;

}  // namespace

CBattleRoom::~CBattleRoom() {
    // Both connections are null if the room is destroyed before CreateBattle was called.
    for (const auto& connection : {m_ConBlue, m_ConRed}) {
        if (connection) connection->Session().m_MgrMatch.LeaveBattle();
    }
}

bool CBattleRoom::CreateBattle(std::shared_ptr<CRefStage> stage, std::shared_ptr<CRefMap> map,
                               std::shared_ptr<PVPServer::CConnection> ConBlue,
                               std::shared_ptr<PVPServer::CConnection> ConRed,
                               bool bLocalBattleServer, GAME_MODE GameMode, PVP_MODE PvpMode) {
    RefStage = std::move(stage);
    m_Map = std::move(map);
    m_ConBlue = std::move(ConBlue);
    m_ConRed = std::move(ConRed);
    m_bLocalBattleServer = bLocalBattleServer;
    m_GameMode = GameMode;
    m_PvpMode = PvpMode;
    m_GameState = GAME_STATE::NONE;

    // Red first: clients rely on the red Queen being unit 1 and the blue one unit 2.
    CreateSide(m_TeamRed, TEAM::RED, m_TeamBlue);
    CreateSide(m_TeamBlue, TEAM::BLUE, m_TeamRed);
    // Changes the red Queen, so it has to follow the CreateSide call for red.
    SetRedEnergyForMode();
    return true;
}

void CBattleRoom::CreateSide(CTeam& team, TEAM flag, CTeam& enemy) {
    const PVPServer::CSession& session = GetCon(flag)->Session();
    const int level_bonus =
        CSingleton<PVPServer::CTableLvExp>::Instance().AddHPByExp(session.m_nExp);
    team.m_TeamFlag = flag;
    team.m_BattleRoom = this;
    team.CreateTeam(session.m_MgrCard.GetFirstQueenCard(), m_Map->GetHQPos(flag), enemy,
                    level_bonus);
    team.InitTeam();
}

void CBattleRoom::SetRedEnergyForMode() {
    CActorQueen& queen = *m_TeamRed.m_ActorHQ;
    if (m_GameMode == GAME_MODE::SINGLE_PRACTICE) {
        queen.m_nMaxEnergy = kPracticeEnergy;
        queen.m_fEnergy = kPracticeEnergy;
    } else if (m_GameMode == GAME_MODE::SINGLE_TRAINING ||
               (m_GameMode == GAME_MODE::PVP && m_PvpMode == PVP_MODE::AI)) {
        // The computer starts with 300 of at most 1000 energy, in training and in AI matches
        // alike. Modes without a branch here keep the energy that CreateSide left.
        queen.m_nMaxEnergy = kComputerMaxEnergy;
        queen.m_fEnergy = kComputerStartEnergy;
    }
}

void CBattleRoom::Start() {
    PVPServer::CMgrMatch& red = m_ConRed->Session().m_MgrMatch;
    red.m_TablePVEAI->Start();
    red.m_AutoAI.Start();
    // Ticks skip the simulation until this line, so both of red's AIs are running by the first
    // simulated tick.
    m_GameState = GAME_STATE::START;
}

void CBattleRoom::QueueForDestruction() {
    // The lock yields null for a room that has no thread or has outlived it, and the call then
    // does nothing.
    if (const auto thread = m_BattleThread.lock()) thread->Destory(m_nBattleIdx);
}

void CBattleRoom::GamePause(bool bPause) {
    m_bGamePuase = bPause;
    if (bPause) {
        m_BattleTime.Pause();
        StopGameTime();
        SetAutoAIsPaused(true);
        return;
    }
    m_BattleTime.Restart();
    // If a tutorial pause is still in force, game time stays stopped until TutoPause receives
    // START.
    if (m_TutoPause == TUTORIAL_PAUSE::START) {
        ResumeGameTime();
        SetAutoAIsPaused(false);
    }
}

void CBattleRoom::TutoPause(TUTORIAL_PAUSE pause) {
    m_TutoPause = pause;
    switch (pause) {
        // The battle clock keeps running here, so Update still simulates while m_PveGameTime and
        // m_TablePVEAI stand still.
        case TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE: StopGameTime(); break;
        case TUTORIAL_PAUSE::PAUSE_ALL:
            m_BattleTime.Pause();
            StopGameTime();
            break;
        case TUTORIAL_PAUSE::START:
            m_BattleTime.Restart();
            // During a GamePause game time stays stopped. Since m_TutoPause is START by now,
            // GamePause(false) will resume it.
            if (!m_bGamePuase) ResumeGameTime();
            break;
    }
}

void CBattleRoom::StopGameTime() {
    m_PveGameTime.Stop();
    m_ConRed->Session().m_MgrMatch.m_TablePVEAI->Pause();
}

void CBattleRoom::ResumeGameTime() {
    m_PveGameTime.Start();
    m_ConRed->Session().m_MgrMatch.m_TablePVEAI->Resume();
}

void CBattleRoom::SetAutoAIsPaused(bool paused) {
    for (const auto& connection : {m_ConBlue, m_ConRed}) {
        CAutoAI& player = connection->Session().m_MgrMatch.m_AutoAI;
        paused ? player.Pause() : player.Resume();
    }
}

CTeam* CBattleRoom::GetTeam(TEAM team) {
    if (team == TEAM::RED) return &m_TeamRed;
    if (team == TEAM::BLUE) return &m_TeamBlue;
    AssertXLog(false, "else");
    return nullptr;
}

PVPServer::CConnection* CBattleRoom::GetCon(TEAM team) {
    if (team == TEAM::RED) return m_ConRed.get();
    if (team == TEAM::BLUE) return m_ConBlue.get();
    AssertXLog(false, "else");
    return nullptr;
}

}  // namespace BattleServer
