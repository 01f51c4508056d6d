// The one way in and out for battle messages: a TCP link to a battle server and, when that server
// says the battle is local, a loopback to a room in this process.
#pragma once

#include <deque>

#include "battle/replay/replay_file.h"
#include "battle/session/battle.h"
#include "net/transport/client.h"
#include "net/transport/reconnector.h"

namespace Protocol::CGamePacket {
struct G_C_REPLAY_START;
}

namespace CltNet {

/// For the main thread, where its callbacks run too. Network and battle threads only add to the
/// receive queue and answer keep-alives.
class CCltNet final : public NetworkLib::CClient, public PVPServer::MessageSink {
public:
    using deleCallBack = std::function<void(Protocol::ErrorNum)>;
    using LoadStartMessage = NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START>;

    /// Seconds from `Connect` to the end of the key exchange and, for a login, to its answer: some
    /// three round trips, four seconds on a congested mobile link, five times over.
    static constexpr float kConnectSeconds = 20;

    /// `now` measures how long the server has been silent, and how long a connect takes.
    explicit CCltNet(std::function<core::TimeSpan()> now = core::Clock::RealElapsed);

    /// Forgets the last battle, before the next connect.
    void Init();
    /// Calls back with `SUCCESS` once the keys are exchanged, or with `FAIL_CONNECT`.
    void Connect(const std::string& host, int port, deleCallBack on_result);
    /// A connect under way is given up without a call back.
    void Disconnect() override;
    bool IsConnecting() const { return m_pUserConnectCallBack != nullptr; }
    /// Called when the `PVP_C_DISCONNECT` of a lost socket is taken off the queue.
    void SetDisconnectCallback(std::function<void()> callback) {
        m_UserDisconnectedCallBack = std::move(callback);
    }

    using CClient::SendPacket;
    void SendPacket(const NetworkLib::PacketPtr& request);
    void SendTutoPause(NetDefine::TUTORIAL_PAUSE pause);
    /// Whether the last request to the server still lacks its answer.
    bool ResponseWait() const { return m_bResponseWait; }

    void AddPacketToQ(NetworkLib::PacketPtr packet) override;
    /// The oldest message, after the link has done its own part with it, or null. A battle that
    /// cannot be built from the tables arrives with the error `INVALID_STAGE`. A battle has one
    /// result, so a repeat of it, as a server may send when asked for a lost one, is dropped.
    NetworkLib::PacketPtr GetPacketFromQ();
    /// Whether a message waits in the queue.
    bool HasQueued();

    /// For a server that sends more than a frame may handle: what is queued is dropped, and so is
    /// the socket, which the server has to be reconnected to as after any loss. A replay ends.
    void DropFlooded();
    /// Queues `C_C_RECONNECT_POPUP` when the server has been silent too long. Once a frame.
    void CheckNeedReconnect();
    /// Drops a connect, or a login, that has gone on for `kConnectSeconds`: a connect under way
    /// calls back with `FAIL_CONNECT`, and a login counts as lost (`TakeLostLogin`). Once a frame.
    void CheckConnectTime();
    /// True, once, when the socket was lost before the login's answer: too early to reconnect.
    bool TakeLostLogin();
    /// False when not logged in.
    bool ReconnectPvp(deleCallBack on_result);
    /// Repeats the request with that sequence number or, only when the ring has none, asks for a
    /// missed end or result of the match.
    void SendReconnectLossPacket(int sequence);
    void LastLossPacketReset();
    void DisableReconnect() { m_Reconnector.m_bEnableReconnect = false; }
    NetDefine::PVP_CON_STATES GetConState() const { return m_Reconnector.m_ConState; }

    /// The battle in this process, or null.
    PVPServer::Battle* LocalBattle() const { return m_Con.get(); }

    bool IsReplay() const { return m_Con && m_Con->IsReplay(); }
    /// Builds a room for the replay that `SelectReplayAndTeamInfo` loaded. The result carries an
    /// error when the server confirmed another version or id, and `INVALID_STAGE` when the body
    /// cannot be read or is not read yet.
    LoadStartMessage StartReplay(const Protocol::CGamePacket::G_C_REPLAY_START& confirmed);
    void StartLoadCompleteReplay();
    void StopReplay();

    // The recording of the last battle, and the replay that was read last.
    auto GetZipEncryptReplayJsonData() const {
        return m_MgrReplayFile.GetZipEncryptReplayJsonData();
    }
    /// The same, still to be packed, which any thread may do.
    auto GetReplayRecording() const { return m_MgrReplayFile.GetRecording(); }
    // A replay's file is another player's: what players wrote in it is bounded as a server's is.
    NetworkLib::Shared<Protocol::CGamePacket::ReplayInfo> GetReplayListInfo(
        const std::filesystem::path& file);
    /// Reads the header of a local replay file, which the information screen shows, and starts
    /// reading its body away from the main thread. Null for a file that cannot be read.
    std::shared_ptr<PVPServer::CReplayUserAndTeamInfo> SelectReplayAndTeamInfo(
        const std::filesystem::path& file);
    /// Whether the body of the replay selected last has been read, which playing it needs; the
    /// texts of its players are kept once it is. Never waits.
    PVPServer::CMgrReplayFile::BodyState ReplayBody();
    auto GetAllUseUnitList(NetDefine::TEAM team) const {
        return m_MgrReplayFile.GetAllUseUnitList(team);
    }
    auto GetReplayResult() const { return m_MgrReplayFile.GetReplayResult(); }
    auto GetReplayWinTeam() const { return m_MgrReplayFile.GetReplayWinTeam(); }

    /// Writes each step of connecting and each message to the debug log.
    static void EnableLog(bool enable) { m_bEnableLog = enable; }

private:
    static void Trace(std::string_view step);
    static void Trace(std::string_view pattern, const NetworkLib::CPacketUnit& packet);

    // On network threads
    void OnInitCryptCallBack() override;
    void OnDisconnected() override;
    void ProcessPacket(const NetworkLib::PacketPtr& packet) override;

    std::weak_ptr<CCltNet> Self();
    bool IsLoginAwaited() const;
    void OnSocketConnected(int attempt, const NetworkLib::SocketPtr& socket,
                           const std::string& error);
    void EndKeyExchange(Protocol::ErrorNum result);
    void FinishConnect(Protocol::ErrorNum result);
    void EnableReconnect();

    void BeforeSending(NetworkLib::CPacketUnit& request);
    /// Takes `packet` off the front of the queue, where `GetPacketFromQ` found it.
    void PopFromQ(const NetworkLib::PacketPtr& packet);
    bool IsRepeatedResult(const NetworkLib::CPacketUnit& packet) const;
    void SubRecvProc(const NetworkLib::PacketPtr& packet);
    /// Puts an error into `message` when the room cannot be built.
    void LoadStart(const Protocol::CPVPPacket::CSingleLoadStart& load_start, bool replay,
                   NetworkLib::CPacketUnit& message);

    static inline std::atomic<bool> m_bEnableLog = true;

    std::mutex queue_mutex_;
    std::deque<NetworkLib::PacketPtr> m_queuePostProcessPacket;

    deleCallBack m_pUserConnectCallBack;
    std::function<void()> m_UserDisconnectedCallBack;
    const std::function<core::TimeSpan()> now_;
    /// Tells the connect under way from those that were given up.
    int attempt_ = 0;
    std::optional<core::TimeSpan> connect_started_;
    bool exchanging_keys_ = false;

    bool m_bResponseWait = false;
    NetworkLib::SUB m_nResponsePacket = 0;
    NetworkLib::CReconnector m_Reconnector;
    bool m_bLogin = false;
    /// The last end-of-match request and answer, or the keep-alives' ids.
    NetworkLib::SUB m_LastSendPacket = 0;
    NetworkLib::SUB m_LastRecvPacket = 0;
    /// Whether this battle's result has come. An end that comes again after it, as the answer to
    /// a lost end, overwrites the id above, so it is kept apart; a login, restart or the load of
    /// the next battle clears it.
    bool m_bResultTaken = false;
    NetDefine::GAME_MODE m_GameMode{};
    PVPServer::CMgrReplayFile m_MgrReplayFile;
    /// Whether the texts of the body read last are still to be kept.
    bool m_bReplayTextsToKeep = false;
    /// Last, so that its room stops delivering before the queue is destroyed.
    std::unique_ptr<PVPServer::Battle> m_Con;
};

}  // namespace CltNet
