/*
 * Keeps the game's three links (battle, web and chat) as shared pointers of `CiNetworkMgr`, where
 * null stands for a link that is closed for good. `Init` makes all three but opens only the web
 * link, at the gate; later calls point it at the game server, open the chat and connect the battle
 * link. `Update` then hands queued battle messages to their handlers, as far as the frame's work
 * budget reaches. Sends go through whichever link is set at that moment. Two reconnecting flags
 * hold the player's input blocked until both the web and the battle link are open again.
 */
#include "connection/network_manager.h"

#include "app/config.h"
#include "app/game_manager.h"
#include "battle/room/battle_creator.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_hud/dialogs/pause_dialog.h"
#include "connection/battle_handlers.h"
#include "connection/battle_link.h"
#include "connection/chat_handlers.h"
#include "connection/game_connection.h"
#include "connection/game_proxy.h"
#include "connection/gate_proxy.h"
#include "connection/message_work.h"
#include "core/format.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "core/text.h"
#include "core/work_budget_apart.h"
#include "engine/services/device.h"
#include "engine/services/socket_io_client.h"
#include "handlers/game_handlers.h"
#include "handlers/gate_handlers.h"
#include "lobby/pvp/matching_screen.h"
#include "net/protocol/battle/session_messages.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/challenge_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "tutorial/tutorial_manager.h"

using namespace NetworkLib;
using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;
using Protocol::ErrorNum;

namespace {

constexpr float kSyncDelaySeconds = 1;
/// What taking a battle message off the queue and recording it may cost, and with its handling:
/// a recorded line of 8 MB, which no honest message comes near; a longer one only lets its frame
/// spend that much more.
constexpr uint64_t kMostTaking = uint64_t{8} << 20;
// 8 Mi for the taking and 50 Mi for the handling make 58 Mi, which a frame must have left before
// it takes a message.
constexpr uint64_t kMostBattleMessage = kMostTaking + MessageWork::kBattleMessage;

/// The battle link's messages wait in its own queue. What one link sent does not count against
/// the next.
core::MainThread::Lane& BattleLane(const std::shared_ptr<CltNet::CCltNet>& link) {
    // The weak pointer lets a closed link be destroyed. It also tells a new link from a dead one
    // that had the same address, since `lock` gives null for the dead one.
    static core::MainThread::Lane lane({});
    static std::weak_ptr<CltNet::CCltNet> last;
    if (last.lock() != link) {
        lane.StartAfresh();
        last = link;
    }
    return lane;
}

/// The oldest message, or null when there is none. Nothing when its recording is more than a
/// message may cost: it stays queued, and no later frame could take it either.
std::optional<PacketPtr> TakeBattleMessage(CltNet::CCltNet& link) {
    const core::WorkBudget taking("a battle message taken off the queue", kMostTaking);
    core::KeepWorkApart(taking);
    try {
        // Charged before the queue is looked at, so finding it empty costs the frame a little too.
        core::ChargeWork(MessageWork::kMessageTaken);
        PacketPtr packet = link.GetPacketFromQ();
        core::MainThread::Spend(taking.Spent());
        return packet;
    } catch (const core::WorkSpent& error) {
        // The whole allowance is charged, however far the recording came.
        core::MainThread::Spend(kMostTaking);
        core::LogWarning("[Net] : {}", error.what());
        return std::nullopt;
    }
}

// True only for `SUCCESS`; a failure is logged twice, as information and as an error.
bool LogConnectResult(std::string_view step, ErrorNum error) {
    core::LogInfo("[{}] : {}", step, core::ToString(error));
    if (error != ErrorNum::SUCCESS) core::LogError("{} : {}", step, core::ToString(error));
    return error == ErrorNum::SUCCESS;
}

void FailToConnect(ErrorNum error) {
    LH_Matching::Abandon();
    NiStub_G2C::ShowError_Simple(error);
}

// Works for any start that names a server's address and port. The login is built beforehand but
// sent only once the link reports success. The callback copies `step` as a view, so callers must
// pass text that outlives the connecting, such as a literal. Without a battle link nothing happens
// and no error is shown.
void ConnectBattle(const auto& start, std::string_view step, const PacketPtr& login) {
    if (!CiNetworkMgr::socketClient) return;
    CiNetworkMgr::socketClient->Init();
    CiNetworkMgr::socketClient->Connect(start.strPVPServerIP, start.nPVPServerPort,
                                        [=](ErrorNum error) {
                                            if (LogConnectResult(step, error)) {
                                                // Goes through the manager, so the login is dropped
                                                // if the connections were closed before the answer
                                                // came.
                                                CiNetworkMgr::SendPacket(login);
                                            } else {
                                                FailToConnect(error);
                                            }
                                        });
}

// The fields that a match and a challenge share. `pvpValidKey` comes from the manager rather than
// from `start`, so it must be set before this runs.
Shared<C_PVP_LOGIN_PVP> MatchLogin(const auto& start) {
    const auto login = New<C_PVP_LOGIN_PVP>();
    login->lUserIdx = start.oiUserIdx;
    login->lOtherUserIdx = start.oiOtherUserIdx;
    login->nGameKey = start.nGameKey;
    login->nPvpValidKey = CiNetworkMgr::pvpValidKey;
    return login;
}

bool IsPlaying(GAME_MODE mode) {
    return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::PLAY &&
           BiBattleInfo::GameMode == mode;
}

// The dialog is looked for before the timer is touched, so a battle is not stopped with no dialog
// to show for it.
void PauseSinglePlayerBattle() {
    const bool can_pause = IsPlaying(GAME_MODE::SINGLE) || IsPlaying(GAME_MODE::SINGLE_PRACTICE) ||
                           IsPlaying(GAME_MODE::SINGLE_TUTORIAL);
    if (!can_pause || !DH_Pause::Instance()) return;
    BiTimer::SetIsPaused(true);
    DH_Pause::Instance()->Show({DH_Pause::PVE});
}

/// In the other modes the player closes the pause dialog, which a scenario would not let them.
void ResumeTutorialBattle() {
    if (!IsPlaying(GAME_MODE::SINGLE_TUTORIAL)) return;
    const auto dialog = DH_Pause::IfActive();
    const auto tutorial = TUTO::TManager::Instance();
    if (dialog && tutorial && tutorial->CurrentScene) dialog->Hide();
}

}  // namespace

void CiNetworkMgr::Init() {
    isLogin = false;
    _reconnecting_gs = _reconnecting_ps = false;
    SyncDelay = kSyncDelaySeconds;
    CltNet::CCltNet::EnableLog(false);

    const std::string url_GS = QD::Config::CurrentServiceState->gateURL;
    core::LogInfo("url : {}", url_GS);
    socketClient = std::make_shared<CltNet::CCltNet>();
    webClient = std::make_shared<CltNet::CCltSocketIONet>();
    chatClient = std::make_shared<CltNet::CCltSocketIONet_Chat>();

    webClient->Create(url_GS);
    // Comes before the token request, whose answer this class receives.
    NiStub_Gate2C::Init();
    NiProxy_C2Gate::Request_C_A_REQ_HASH_TOKEN();
    NiStub_PVP2C::Init();
}

void CiNetworkMgr::Update() {
    CSingleton<BattleServer::CBattleCreator>::Instance().TickDue();
    PumpBattleLink();
}

// Takes messages until the queue is empty, the frame cannot afford another, the link is dropped or
// a handler closes the connections. The link's own checks wait for a frame that has caught up, so
// a lost login or a needed reconnection is not acted on while messages are still queued.
void CiNetworkMgr::PumpBattleLink() {
    // A link whose messages keep the frames full is flooded, as one that falls behind is.
    const auto kept_full = [](core::MainThread::Lane& lane, CltNet::CCltNet& link) {
        if (!lane.KeepsTheFramesFull()) return false;
        core::LogWarning(
            "[Net] : the battle messages have kept the frames full, and the battle link is "
            "dropped");
        link.DropFlooded();
        return true;
    };
    // A frame that has taken every message ends with the link's own checks.
    const auto caught_up = [&](core::MainThread::Lane& lane, CltNet::CCltNet& link) {
        lane.CatchesUp();
        // A link dropped here skips the checks below.
        if (kept_full(lane, link)) return;
        link.CheckConnectTime();
        if (link.TakeLostLogin()) FailToConnect(ErrorNum::FAIL_CONNECT);
        link.CheckNeedReconnect();
    };
    // A handler may close the connections.
    while (const auto link = socketClient) {
        // `link` is a copy that keeps the connection alive for this trip, even if a handler clears
        // `socketClient`. The next trip then ends on null, or meets a new link and starts its lane
        // afresh.
        core::MainThread::Lane& lane = BattleLane(link);
        // A message's cost is unknown until it is handled, so room for the dearest is asked for:
        // with 40 Mi left, even a message that would spend 1 Mi waits.
        if (!lane.CanAfford(kMostBattleMessage)) {
            // Only messages left waiting leave the link behind.
            if (!link->HasQueued()) return caught_up(lane, *link);
            if (!lane.FallsBehind()) {
                kept_full(lane, *link);
                return;
            }
            core::LogWarning(
                "[Net] : the battle messages have waited for {} frames, and the "
                "battle link is dropped",
                core::MainThread::kFramesBehind);
            return link->DropFlooded();
        }
        // Lives to the end of the trip, so it spans both the taking and the handling.
        const core::MainThread::Taking message(lane);
        const auto taken = TakeBattleMessage(*link);
        // A message that no frame can take holds every one after it: the link is flooded.
        if (!taken) return link->DropFlooded();
        const PacketPtr& packet = *taken;
        // Null means an empty queue, unlike the missing value above, which means a message that
        // could not be taken.
        if (!packet) return caught_up(lane, *link);
        // Each message counts its own work apart, and charges its lane with it.
        if (packet->GetSUP() == SUP::PVP_C || packet->GetSUP() == SUP::C_C)
            NiStub_PVP2C::ProcessPacket(packet);
        // Reached also for a message of another `SUP`, which has left the queue without being
        // handled.
        PrintLog();
    }
}

void CiNetworkMgr::Fini() {
    if (!webClient) return CloseConnections();
    // Asked for while `webClient` is still set, since closing the connections clears it and
    // `SendRequest` would then do nothing.
    NiProxy_C2G::Request_C_G_LOGOUT();
    CloseConnections();
    engine::SocketIoClient::Shutdown();
}

void CiNetworkMgr::CloseConnections() {
    CSingleton<BattleServer::CBattleCreator>::Instance().RemoveAll();
    // Each pointer is cleared before its link is closed, so code that runs during the closing
    // finds no link, and a second call has nothing left to close.
    if (const auto link = std::exchange(socketClient, nullptr)) link->Disconnect();
    if (const auto game = std::exchange(webClient, nullptr)) game->Close();
    if (const auto chat = std::exchange(chatClient, nullptr)) chat->Close();
}

// True only when a restart was begun. Without a web link or a network it returns before anything
// is shown or closed.
bool CiNetworkMgr::ReLogin() {
    if (!webClient || engine::Device::NetworkReachability() == engine::Reachability::None)
        return false;
    MeGM::ResponseWait()->Show();
    webClient->Close();
    MeGM::RestartGame();
    return true;
}

// Reuses the web link that `Init` opened at the gate, so later requests go to the new address.
void CiNetworkMgr::CreateGameServer(const std::string& url) {
    if (!webClient) return;
    webClient->Create(url);
    NiStub_G2C::Init();
}

void CiNetworkMgr::ChatLogin(const std::string& url) {
    if (!chatClient) return;
    chatClient->Create(url);
    NiStub_Chat2C::Init();
    // Last, once the link has its address and its handlers are set up.
    NiStub_Chat2C::JoinChannel();
}

void CiNetworkMgr::Connect_Single(const SingleStart& start) {
    // Stored before the battle link is checked, so it is set even when nothing connects.
    SingleConnectInfo = start;
    const auto login = New<C_PVP_LOGIN_SINGLE>();
    login->lUserIdx = start->oiUserIdx;
    login->nGameKey = start->nGameKey;
    ConnectBattle(*start, "OnSingleConnectResult", login);
}

// Needs `UserInfo` to be loaded: the clan fields, which a challenge's login leaves unset, are read
// from it.
void CiNetworkMgr::Connect_PVP(const PvpStart& start) {
    PVPConnectInfo = start;
    const auto login = MatchLogin(*start);
    login->lClanIdx = NiStub_G2C::UserInfo->ClanIdx;
    login->sClanMarkId = static_cast<PShort>(NiStub_G2C::UserInfo->nClanMarkId);
    login->strClanName = NiStub_G2C::UserInfo->strClanName;
    ConnectBattle(*start, "OnPVPConnectResult", login);
}

void CiNetworkMgr::Connect_Challenge(const ChallengeStart& start) {
    ChallengeConnectInfo = start;
    ConnectBattle(*start, "OnChallengeConnectResult", MatchLogin(*start));
}

void CiNetworkMgr::ReconnectPVP() {
    if (!socketClient) return;
    // After a failure the link proposes the next try by itself.
    socketClient->ReconnectPvp([](ErrorNum error) {
        // Unlike a failed first connection, this neither abandons the matching nor shows an error.
        if (!LogConnectResult("OnReconnectResult", error)) return;
        const auto request = New<C_PVP_RECONNECT>();
        // The user and session key are read when the link is back, not when the reconnection was
        // asked for.
        request->lUserIdx = MyUserID;
        request->unSessionKey = MySessionKey;
        SendPacket(request);
    });
}

void CiNetworkMgr::SendReconnectLossPacket(int received_count) {
    if (socketClient) socketClient->SendReconnectLossPacket(received_count);
}

// Keeps `socketClient`, unlike `CloseConnections`, so a later battle can connect with the same
// object.
void CiNetworkMgr::DisconnectSocketServer() {
    core::LogInfo("PVP 서버랑 연결 종료 시작");
    if (socketClient) socketClient->Disconnect();
}

void CiNetworkMgr::SendRequest(CPacketUnit& request) {
    if (webClient) webClient->SendPacket(request);
}

void CiNetworkMgr::SendChatReq(CPacketUnit& request) {
    if (chatClient) chatClient->SendPacket(request);
}

// Without a link the message is dropped and the caller is not told; the two senders above do the
// same.
void CiNetworkMgr::SendPacket(const PacketPtr& request) {
    if (socketClient) socketClient->SendPacket(request);
}

// Only the loss of the game link pauses a single-player battle; the battle link's counterpart
// below just blocks input.
void CiNetworkMgr::SetReconnecting_GS(bool reconnecting) {
    _reconnecting_gs = reconnecting;
    if (!reconnecting) return CheckConnectedAll();
    MeGM::SetInputBlockAll(true);
    PauseSinglePlayerBattle();
}

void CiNetworkMgr::SetReconnecting_PS(bool reconnecting) {
    _reconnecting_ps = reconnecting;
    if (!reconnecting) return CheckConnectedAll();
    MeGM::SetInputBlockAll(true);
}

// Whichever link returns last lifts the block. If both were lost and the game link returns first,
// `_reconnecting_ps` still ends the call here, and the battle link's return then passes every
// check.
void CiNetworkMgr::CheckConnectedAll() {
    if (_reconnecting_gs || _reconnecting_ps || !webClient || !webClient->IsOpen()) return;
    if (!socketClient || socketClient->GetConState() != NetDefine::PVP_CON_STATES::OPEN) return;
    ResumeTutorialBattle();
    MeGM::SetInputBlockAll(false);
}

void CiNetworkMgr::AddLog(std::string_view text) {
    if (!logEnable || core::Contains(text, "KEEP_ALIVE") || core::Contains(text, "MATCH_UPDATE"))
        return;
    logQueue.emplace_back(text);
}

void CiNetworkMgr::PrintLog() {
    // The queue is emptied before printing, so a line added meanwhile waits for the next call
    // instead of disturbing the loop.
    for (const std::string& text : std::exchange(logQueue, {})) core::LogDebug("{}", text);
}
