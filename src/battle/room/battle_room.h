// One battle between the blue and the red team: its tick, its pauses and its end.
#pragma once

#include <functional>
#include <mutex>

#include "battle/room/battle_time.h"
#include "battle/team/result_checker.h"
#include "battle/team/team.h"
#include "core/random.h"
#include "data/stage/stage_table.h"

namespace BattleServer {

enum class GAME_STATE { NONE = 0, START = 1, END = 2 };

/// The room owns its teams and the two connections, which point back at it without owning it.
///
/// One re-entrant lock covers the room and everything it owns. `Update` and the request handlers
/// take it themselves; any other use from beside a ticking thread holds `Lock()`.
class CBattleRoom {
public:
    /// Twenty minutes of ticks, after which a room ends itself, whatever the state of its battle.
    static constexpr uint32_t kMaxUpdates = 12'000;
    /// What a replay's tick may cost in work units, at 1 Ki for each recorded message that it
    /// sends out: about 4,000 messages, where a replay at double speed sends a few dozen. What is
    /// due beyond it is sent at the next ticks.
    static constexpr uint64_t kReplayStepWork = uint64_t{4} << 20;
    static constexpr uint64_t kReplayMessageWork = 1 << 10;

    using deleCallBack = std::function<void(PVPServer::CConnection& ConRed, CTeam& TeamBlue)>;

    CBattleRoom() = default;
    ~CBattleRoom();

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const {
        return std::unique_lock(mutex_);
    }

    /// Each connection's cards must include a Queen.
    bool CreateBattle(std::shared_ptr<CRefStage> stage, std::shared_ptr<CRefMap> map,
                      std::shared_ptr<PVPServer::CConnection> ConBlue,
                      std::shared_ptr<PVPServer::CConnection> ConRed, bool bLocalBattleServer,
                      GAME_MODE GameMode, PVP_MODE PvpMode);
    /// The caller has started both clocks.
    void Start();
    bool IsGamePlaying() const { return m_GameState == GAME_STATE::START; }

    /// One tick.
    void Update();

    /// Whether a Queen has fallen or time is up, in which case it sets `m_WinTeam`.
    bool IsGameEnd(uint32_t currentTime);
    /// Takes effect once. A forced end is a forfeit in a match against the computer.
    void GameEnd(bool bExcueteGameEnd);
    void ExcueteGameEnd() { GameEnd(true); }
    void EndReplay();
    /// Asks the room's thread, if it has one, to stop ticking it.
    void QueueForDestruction();

    void GamePause(bool bPause);
    void TutoPause(TUTORIAL_PAUSE pause);

    /// Whether the finished battle lasted long enough, or was close enough, to keep as a replay.
    bool CheckEnableRecord() const;

    /// Null for anything but blue and red.
    CTeam* GetTeam(TEAM team);
    PVPServer::CConnection* GetCon(TEAM team);

    int CreateUnitIdx() { return ++m_nUnitCounter; }
    uint32_t m_unPlayTime() const { return m_BattleTime.PlayTime(); }

    CBattleTime m_BattleTime;
    /// Counts towards the time limit. Unlike the play time it stops in every kind of pause.
    core::Stopwatch m_PveGameTime;
    GAME_MODE m_GameMode = GAME_MODE::NONE;
    PVP_MODE m_PvpMode = PVP_MODE::NORMAL;
    REPLAY_SPEED m_ReplaySpeed = REPLAY_SPEED::NONE;
    bool m_bLocalBattleServer = false;
    int m_nBattleIdx = 0;
    std::weak_ptr<CBattleThread> m_BattleThread;
    std::shared_ptr<PVPServer::CConnection> m_ConBlue;
    std::shared_ptr<PVPServer::CConnection> m_ConRed;
    CTeam m_TeamBlue;
    CTeam m_TeamRed;
    std::shared_ptr<CRefMap> m_Map;
    GAME_STATE m_GameState = GAME_STATE::NONE;
    TEAM m_WinTeam = TEAM::NONE;
    std::shared_ptr<CRefStage> RefStage;
    /// Developer switches: no time limit, and unit cards cost nothing.
    bool m_IsRecMode_time = false;
    bool m_IsRecMode_eng = false;
    TUTORIAL_PAUSE m_TutoPause = TUTORIAL_PAUSE::START;
    /// Plays the red side once per tick; empty when no AI plays.
    deleCallBack m_pCallBackTestAI;
    bool m_bGamePuase = false;

private:
    void CreateSide(CTeam& team, TEAM flag, CTeam& enemy);
    void SetRedEnergyForMode();

    bool IsReplay() const;
    void GuardAgainstEndlessRoom();
    void PlayRecordedMessages();
    void Simulate();
    void SendStarProgress();
    bool IsFullUpdateDue();
    void SendEvents(CMatchEventPacket& events, PArray<PUnitUpdate>* positions);
    void SendFullUpdate(PArray<PUnitUpdate> positions);

    TEAM WinnerAtTimeLimit() const;
    void ResultCalculate();
    void SendSingleMatchEnd();
    void SendPvpMatchEnd();

    void StopGameTime();
    void ResumeGameTime();
    void SetAutoAIsPaused(bool paused);

    mutable std::recursive_mutex mutex_;
    int m_nUnitCounter = 0;
    /// Chooses which team moves first.
    core::Random m_Rand;
    CResultChecker m_ResultChecker;
    /// Calls of `Update` so far, paused or not.
    uint32_t m_unForceEndTime = 0;
    int m_nUpdateMilliCount = 0;
};

}  // namespace BattleServer
