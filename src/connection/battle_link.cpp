/*
 * Carries battle messages between the program and a server or a room in this process. Network
 * callbacks add to the locked queue or post work to the main thread, where GetPacketFromQ records
 * each message and lets SubRecvProc update the link before handing it out. SendPacket offers a
 * request to the local room first and gives the reconnector what the room does not handle. A
 * connect runs from Connect through OnSocketConnected and EndKeyExchange to FinishConnect, which
 * uses up the callback.
 */
#include "connection/battle_link.h"

#include "battle/room/battle_creator.h"
#include "connection/game_connection.h"
#include "connection/kept_texts.h"
#include "core/format.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "core/work_budget.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game/replay_messages.h"

namespace CltNet {
namespace {

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;
using NetDefine::PVP_CON_STATES;
using Protocol::ErrorNum;

/// From any thread. The work is dropped if the link is gone by then.
void PostTo(std::weak_ptr<CCltNet> link, std::function<void(CCltNet&)> work) {
    // The waiting task holds a weak reference and so does not prolong the link's life; the lock
    // keeps the link alive while the work runs.
    core::MainThread::Post([link = std::move(link), work = std::move(work)] {
        if (const auto alive = link.lock()) work(*alive);
    });
}

void StopBattleThreads() { CSingleton<BattleServer::CBattleCreator>::Instance().RemoveAll(); }

// Generic because both login messages have these fields. They are read from the statics when the
// login is sent, so those must be set by then.
void FillLogin(auto& login) {
    login.bGameMode = static_cast<PByte>(CCltSocketIONet::m_GameMode);
    login.nGameDbIdx = CCltSocketIONet::m_nGameDbIdx;
    login.nLogDbIdx = CCltSocketIONet::m_nLogDbIdx;
}

void FillMatchLogin(C_PVP_LOGIN_PVP& login) {
    FillLogin(login);
    login.nPvpRank = CCltSocketIONet::m_nPvpRank;
    login.nChallengeID = CCltSocketIONet::m_nChallengeID;
    login.bPvpTuto = CCltSocketIONet::m_bPvpTuto;
    login.bPvpAi = CCltSocketIONet::m_bPvpAi;
    login.strPvpAiNickName = CCltSocketIONet::m_strPvpAiNickName;
    login.nPvpAiPoint = CCltSocketIONet::m_nPvpAiPoint;
}

}  // namespace

// `now` is copied before it is moved. That relies on now_ being declared before m_Reconnector,
// since members are initialized in the order of declaration.
CCltNet::CCltNet(std::function<core::TimeSpan()> now)
    : CClient(std::make_shared<Family>(), "", 0, "pvp"), now_(now), m_Reconnector(std::move(now)) {
    LastLossPacketReset();
}

void CCltNet::Init() {
    // The room goes before the queue is cleared, so that nothing it still delivers is left over
    // for the next battle.
    m_Con.reset();
    m_bResponseWait = false;
    m_nResponsePacket = 0;
    m_Reconnector.Init();
    const std::scoped_lock lock(queue_mutex_);
    m_queuePostProcessPacket.clear();
}

void CCltNet::Connect(const std::string& host, int port, deleCallBack on_result) {
    Trace(core::Format("ConnectServer IP:{0} PORT:{1}", host, port));
    // Has to come before the callback is stored and attempt_ is captured, because it clears the
    // one and raises the other.
    Disconnect();
    ConnectInfo.strIP = host;
    ConnectInfo.iPort = port;
    m_pUserConnectCallBack = std::move(on_result);
    connect_started_ = now_();
    Socket::Connect(
        host, port, [self = Self(), attempt = attempt_](SocketPtr socket, std::string error) {
            PostTo(self, [=](CCltNet& link) { link.OnSocketConnected(attempt, socket, error); });
        });
}

void CCltNet::Disconnect() {
    // Makes the result of an earlier socket stale: if attempt 3 is under way, 4 becomes current
    // and OnSocketConnected ignores what arrives for 3.
    ++attempt_;
    exchanging_keys_ = false;
    m_pUserConnectCallBack = nullptr;
    CClient::Disconnect();
}

std::weak_ptr<CCltNet> CCltNet::Self() {
    // The link must be owned by a shared_ptr, or shared_from_this throws.
    return std::static_pointer_cast<CCltNet>(shared_from_this());
}

void CCltNet::OnSocketConnected(int attempt, const SocketPtr& socket, const std::string& error) {
    if (attempt != attempt_) return;
    Trace("=============== OnSocketConnected ===============");
    if (!socket) {
        Trace("Connect FAIL " + error);
        return FinishConnect(ErrorNum::FAIL_CONNECT);
    }
    // Set before each of the ends below, since EndKeyExchange reports nothing while the flag is
    // clear.
    exchanging_keys_ = true;
    InitClient(socket, /*useRawPacket=*/false, /*useEncrypt=*/true);
    // With a local room, reconnecting is left as it was; SubRecvProc enables it when that battle
    // ends.
    if (!m_Con) EnableReconnect();
    if (!IsAlive()) {
        Trace("false == ConnectInfo.socket.Connected");
        return EndKeyExchange(ErrorNum::FAIL_CONNECT);
    }
    // With encryption forced off, the connect ends here without waiting for OnInitCryptCallBack.
    // If that came as well, the cleared flag would make it do nothing.
    if (CSocketSession::CRYPT_FORCE_OFF) EndKeyExchange(ErrorNum::SUCCESS);
}

void CCltNet::OnInitCryptCallBack() {
    Trace("=============== OnInitCryptCallBack ===============");
    PostTo(Self(), [](CCltNet& link) { link.EndKeyExchange(ErrorNum::SUCCESS); });
}

void CCltNet::OnDisconnected() {
    Trace("=============== OnDisconnected ===============");
    // Queued like a received message, so the user's callback runs on the main thread and after
    // everything that arrived before the loss.
    AddPacketToQ(New<PVP_C_DISCONNECT>());
    PostTo(Self(), [](CCltNet& link) {
        // By the time this runs a newer socket may be alive, and the loss of the old one must not
        // end its key exchange.
        if (!link.IsAlive()) link.EndKeyExchange(ErrorNum::FAIL_CONNECT);
    });
}

void CCltNet::EndKeyExchange(ErrorNum result) {
    // Success, loss and a failed start can all arrive for one connect; the first to come decides
    // the result.
    if (std::exchange(exchanging_keys_, false)) FinishConnect(result);
}

void CCltNet::FinishConnect(ErrorNum result) {
    // The member is emptied before the call, so the callback may start another Connect without
    // losing the new callback.
    if (const auto callback = std::exchange(m_pUserConnectCallBack, nullptr)) callback(result);
}

void CCltNet::SendPacket(const PacketPtr& request) {
    Trace("[SEND] {0}  Err:{1}", *request);
    // Runs before the room is tried, so a local battle gets the filled-in fields too.
    BeforeSending(*request);
    // A request that the room handles leaves the wait for the server's answer unchanged.
    if (m_Con && m_Con->Handle(NetDefine::TEAM::BLUE, *request)) return;
    if (!request->As<C_PVP_KEEP_ALIVE>()) {
        // The answer's id is the request's plus one, so a request with SUB 10 waits for 11. A
        // later request replaces the id, but a keep-alive does not, which keeps a pending login
        // visible to IsLoginAwaited.
        m_nResponsePacket = request->GetSUB() + 1;
        m_bResponseWait = true;
    }
    m_Reconnector.Send(request, *this);
}

void CCltNet::BeforeSending(CPacketUnit& request) {
    if (auto* single = request.As<C_PVP_LOGIN_SINGLE>()) {
        FillLogin(*single);
    } else if (auto* match = request.As<C_PVP_LOGIN_PVP>()) {
        FillMatchLogin(*match);
    } else if (request.As<C_PVP_LOGOUT>()) {
        // Counts as logged out from the sending on, so that CheckNeedReconnect raises no popup
        // while the answer is under way.
        m_bLogin = false;
        DisableReconnect();
    } else if (request.As<C_PVP_MATCH_END>()) {
        // A surrender just after the end must not hide that the result is awaited.
        if (m_LastSendPacket != C_PVP_MATCH_RESULT::kSub) m_LastSendPacket = request.GetSUB();
    } else if (auto* result = request.As<C_PVP_MATCH_RESULT>()) {
        m_LastSendPacket = request.GetSUB();
        if (m_Con) result->uPlayTime = m_Con->PlayTime();
    }
}

void CCltNet::SendTutoPause(NetDefine::TUTORIAL_PAUSE pause) {
    const auto request = New<C_PVP_TUTORIAL_PAUSE>();
    request->bPauseType = static_cast<PByte>(pause);
    SendPacket(request);
}

void CCltNet::ProcessPacket(const PacketPtr& packet) {
    if (packet->GetSUP() != SUP::PVP_C) return;
    m_Reconnector.UpdateLastRecvPacketTime();
    // Answered on the network thread, so that a slow frame does not delay it. The message is still
    // queued below.
    if (packet->As<PVP_C_KEEP_ALIVE>()) m_Reconnector.Send(New<C_PVP_KEEP_ALIVE>(), *this);
    AddPacketToQ(packet);
}

void CCltNet::AddPacketToQ(PacketPtr packet) {
    Trace("[RECV] {0}  Err:{1}", *packet);
    const std::scoped_lock lock(queue_mutex_);
    m_queuePostProcessPacket.push_back(std::move(packet));
}

bool CCltNet::HasQueued() {
    const std::scoped_lock lock(queue_mutex_);
    return !m_queuePostProcessPacket.empty();
}

PacketPtr CCltNet::GetPacketFromQ() {
    // Goes round again only after a repeated result; every other path returns or throws.
    while (true) {
        std::unique_lock lock(queue_mutex_);
        if (m_queuePostProcessPacket.empty()) return nullptr;
        const PacketPtr packet = m_queuePostProcessPacket.front();
        // Processing takes room locks and joins battle threads, which queue while they hold theirs.
        lock.unlock();

        // A message is taken whole or not at all: the frame pays for its recording before the
        // link acts on it, so that the battle is shown what the replay holds, and nothing else.
        // A frame that cannot pay leaves it queued, for the drop of a flooded link to forget.
        std::optional<std::string> line;
        try {
            line = m_MgrReplayFile.LineFor(*packet);
        } catch (const core::WorkSpent&) {
            // The message has not been popped yet, so the next call finds it at the front again.
            throw;
        } catch (const std::exception& error) {
            // A message that cannot be recorded is dropped, or it would block the front of the
            // queue on each call. Null here does not mean that the queue is empty.
            PopFromQ(packet);
            core::LogError("GetPacketFromQ() Error: {}", error.what());
            return nullptr;
        }
        // Popped before the link acts on it, so that a failure in SubRecvProc cannot have the same
        // message applied twice.
        PopFromQ(packet);

        // Comes before the test for a repeat, so even an ignored result ends the wait for it.
        if (packet->GetSUB() == m_nResponsePacket) m_bResponseWait = false;
        if (IsRepeatedResult(*packet)) {
            core::LogWarning("[Net] : the battle's result came again and is ignored");
            continue;
        }
        try {
            SubRecvProc(packet);
            // Follows SubRecvProc, so a message that made it throw is neither recorded nor
            // returned.
            m_MgrReplayFile.SetPacket(packet, std::move(line));
        } catch (const core::WorkSpent&) {
            throw;
        } catch (const std::exception& error) {
            core::LogError("GetPacketFromQ() Error: {}", error.what());
            return nullptr;
        }
        return packet;
    }
}

void CCltNet::PopFromQ(const PacketPtr& packet) {
    const std::scoped_lock lock(queue_mutex_);
    // Only this thread takes messages or empties the queue, so it is still at the front.
    if (!m_queuePostProcessPacket.empty() && m_queuePostProcessPacket.front() == packet)
        m_queuePostProcessPacket.pop_front();
}

bool CCltNet::IsRepeatedResult(const CPacketUnit& packet) const {
    return packet.As<PVP_C_MATCH_RESULT>() && m_bResultTaken;
}

void CCltNet::SubRecvProc(const PacketPtr& packet) {
    const bool succeeded = packet->sError == ErrorNum::SUCCESS;
    switch (packet->GetSUB()) {
        case PVP_C_LOGIN_SINGLE::kSub:
        case PVP_C_LOGIN_PVP::kSub:
            m_bLogin = succeeded;
            m_Reconnector.m_ConState = PVP_CON_STATES::OPEN;
            // What the previous match still lacked is forgotten, so that SendReconnectLossPacket
            // does not ask for it on this login.
            LastLossPacketReset();
            break;
        case PVP_C_LOGOUT::kSub:
        case PVP_C_REQ_LOGOUT::kSub:
            m_bLogin = false;
            DisableReconnect();
            StopBattleThreads();
            break;
        case PVP_C_DISCONNECT::kSub:
            if (m_UserDisconnectedCallBack) m_UserDisconnectedCallBack();
            break;
        case PVP_C_RECONNECT::kSub:
            // A refused reconnect leaves the step and the state as they were.
            if (!succeeded) break;
            m_Reconnector.m_ReconnectStep = CReconnector::RECONNECTING_STEP::NONE;
            m_Reconnector.m_ConState = PVP_CON_STATES::OPEN;
            break;
        case PVP_C_MATCH_LOAD_START::kSub: {
            const auto load = std::static_pointer_cast<PVP_C_MATCH_LOAD_START>(packet);
            if (succeeded) LoadStart(load->LoadStart, load->bReplay, *load);
            // Reads the error again instead of `succeeded`, because LoadStart may just have put
            // INVALID_STAGE into a message that arrived as a success.
            if (load->sError != ErrorNum::SUCCESS) break;
            // The next battle on one login starts here, and its result is a new one.
            if (!load->bReplay) m_bResultTaken = false;
            m_MgrReplayFile.SetLoadStartPacket(load);
            m_GameMode = GAME_MODE{load->LoadStart.bGameMode};
            break;
        }
        case PVP_C_MATCH_START::kSub:
            // Without a local room there is nothing to start here.
            if (succeeded && m_Con) m_Con->Start();
            break;
        case PVP_C_MATCH_RESTART::kSub:
            LastLossPacketReset();
            if (succeeded)
                LoadStart(packet->As<PVP_C_MATCH_RESTART>()->LoadStart, /*replay=*/false, *packet);
            break;
        case PVP_C_MATCH_DROP::kSub: CCltSocketIONet::ResetResultGameData(); break;
        case PVP_C_MATCH_END::kSub:
            m_LastRecvPacket = packet->GetSUB();
            if (!succeeded) break;
            if (m_Con) EnableReconnect();
            StopBattleThreads();
            break;
        case PVP_C_MATCH_RESULT::kSub:
            // Noted for a failed result too, so that it is not asked for again as lost.
            m_LastRecvPacket = packet->GetSUB();
            m_bResultTaken = true;
            CCltSocketIONet::SetResultGameData(*packet->As<PVP_C_MATCH_RESULT>());
            break;
    }
}

void CCltNet::LoadStart(const CSingleLoadStart& load_start, bool replay, CPacketUnit& message) {
    // The old room goes even when the new battle is not local; otherwise SendPacket would still
    // offer it the requests.
    m_Con.reset();
    if (!load_start.bLocalBattleServer) return;
    // The room delivers to this link, so its messages join the same queue as the server's.
    PVPServer::BattleOptions options{.blue = this};
    if (replay) options.replay = m_MgrReplayFile.listPacket();
    try {
        m_Con = PVPServer::Battle::Create(load_start, std::move(options));
    } catch (const core::Error& error) {
        // m_Con stays null here, and the error in the message is what tells the caller. Exceptions
        // of other types pass through.
        core::LogError("The battle cannot be loaded: {}", error.what());
        message.sError = ErrorNum::INVALID_STAGE;
    }
}

void CCltNet::EnableReconnect() {
    // Restarted before the switch is set, so that silence from the time when reconnecting was off
    // does not count.
    m_Reconnector.UpdateLastRecvPacketTime();
    m_Reconnector.m_bEnableReconnect = true;
}

void CCltNet::DropFlooded() {
    {
        // Held for the clearing alone: stopping a replay or closing the socket may lead to
        // AddPacketToQ, which takes the same mutex.
        const std::scoped_lock lock(queue_mutex_);
        m_queuePostProcessPacket.clear();
    }
    if (IsReplay()) return StopReplay();
    CloseSocket();
}

void CCltNet::CheckNeedReconnect() {
    // Goes through the queue, so it is handed out after the messages that came before the silence.
    if (m_bLogin && m_Reconnector.IsReconnectPopup()) AddPacketToQ(New<C_C_RECONNECT_POPUP>());
}

void CCltNet::CheckConnectTime() {
    // connect_started_ stays set after a successful connect, so the second test is what keeps an
    // established link from being dropped.
    if (!connect_started_ || !(IsConnecting() || IsLoginAwaited())) return;
    // One limit covers the connect and the login. If Connect was called at 100 seconds and the
    // keys were ready at 103, a login still unanswered at 120 is dropped.
    if (now_() - *connect_started_ < core::TimeSpan::FromSeconds(kConnectSeconds)) return;
    connect_started_.reset();
    core::LogWarning("[Net] : the battle server did not answer the connect in time");
    // Taken out first because Disconnect clears it without a call. For an overdue login it is
    // already null, and nobody is called back.
    const auto on_result = std::exchange(m_pUserConnectCallBack, nullptr);
    Disconnect();
    if (on_result) on_result(ErrorNum::FAIL_CONNECT);
}

bool CCltNet::IsLoginAwaited() const {
    const bool is_login =
        m_nResponsePacket == PVP_C_LOGIN_SINGLE::kSub || m_nResponsePacket == PVP_C_LOGIN_PVP::kSub;
    return is_login && m_bResponseWait;
}

bool CCltNet::TakeLostLogin() {
    // The exchange stands last, so the wait is cleared only when a login is pending and the socket
    // is gone.
    return IsLoginAwaited() && !IsAlive() && std::exchange(m_bResponseWait, false);
}

bool CCltNet::ReconnectPvp(deleCallBack on_result) {
    if (!m_bLogin) return false;
    m_Reconnector.MarkReconnectRequested();
    Connect(ConnectInfo.strIP, ConnectInfo.iPort, std::move(on_result));
    return true;
}

void CCltNet::SendReconnectLossPacket(int sequence) {
    // Goes through SendPacket again, so login fields are filled anew and the answer is awaited as
    // for a first sending.
    if (const PacketPtr lost = m_Reconnector.GetPacket(sequence)) return SendPacket(lost);

    const bool lacks_result = m_LastSendPacket == C_PVP_MATCH_RESULT::kSub &&
                              m_LastRecvPacket != PVP_C_MATCH_RESULT::kSub;
    // This range and the next rely on the order of GAME_MODE: a mode inserted between the bounds
    // would count as one of the group.
    const bool is_single =
        m_GameMode >= GAME_MODE::SINGLE && m_GameMode <= GAME_MODE::SINGLE_TUTORIAL;
    const bool is_match = m_GameMode >= GAME_MODE::PVP && m_GameMode <= GAME_MODE::PVP_CHALLENGE;
    // A match may ask for its end or its result, a single battle for its result alone.
    if (!is_match && !(is_single && lacks_result)) return;
    const auto request = New<C_PVP_REQ_LOSS_PACKET>();
    // If the result was requested and the last answer noted is the match's end, the result is
    // asked for; if no result was requested, the end is.
    request->nPacketNum = lacks_result ? PVP_C_MATCH_RESULT::kSub : PVP_C_MATCH_END::kSub;
    SendPacket(request);
}

void CCltNet::LastLossPacketReset() {
    // The keep-alive ids equal neither the end's nor the result's, so they stand for nothing
    // outstanding.
    m_LastSendPacket = C_PVP_KEEP_ALIVE::kSub;
    m_LastRecvPacket = PVP_C_KEEP_ALIVE::kSub;
    m_bResultTaken = false;
}

CCltNet::LoadStartMessage CCltNet::StartReplay(
    const Protocol::CGamePacket::G_C_REPLAY_START& confirmed) {
    const auto load = New<PVP_C_MATCH_LOAD_START>();
    // ReplayBody also takes over a body that has just been read, so this test has to come before
    // the version, id and load message are used.
    if (const auto body = ReplayBody(); body != PVPServer::CMgrReplayFile::BodyState::Ready) {
        if (body == PVPServer::CMgrReplayFile::BodyState::Reading)
            core::LogWarning("The replay is confirmed before its body has been read");
        load->sError = ErrorNum::INVALID_STAGE;
    } else if (confirmed.nVer != m_MgrReplayFile.nVer()) {
        load->sError = ErrorNum::INVALID_VERSION;
    } else if (confirmed.oiReplayIdx != m_MgrReplayFile.ReplayIdx()) {
        load->sError = ErrorNum::INVALID_IDX;
    } else {
        *load = *m_MgrReplayFile.GetLoadStartPacket();
        // Set on a copy, which leaves the recorded message unchanged. LoadStart builds no room
        // without bLocalBattleServer, so a replay needs it whatever the recording says.
        load->bReplay = load->LoadStart.bLocalBattleServer = true;
        LoadStart(load->LoadStart, /*replay=*/true, *load);
    }
    return load;
}

NetworkLib::Shared<Protocol::CGamePacket::ReplayInfo> CCltNet::GetReplayListInfo(
    const std::filesystem::path& file) {
    auto info = m_MgrReplayFile.GetReplayListInfo(file);
    if (info) KeepPlayersTexts(*info);
    return info;
}

std::shared_ptr<PVPServer::CReplayUserAndTeamInfo> CCltNet::SelectReplayAndTeamInfo(
    const std::filesystem::path& file) {
    auto teams = m_MgrReplayFile.SelectReplay(file);
    if (!teams) return teams;
    // The body is still being read at this point, so keeping its texts is left to ReplayBody.
    m_bReplayTextsToKeep = true;
    // The lists share their records with the replay's header.
    for (const auto& user : teams->m_arrUserInfo) {
        if (user) KeepPlayersTexts(*user);
    }
    for (const auto& team : teams->m_arrMatchTeamInfo) {
        if (team) KeepPlayersTexts(*team);
    }
    return teams;
}

PVPServer::CMgrReplayFile::BodyState CCltNet::ReplayBody() {
    const auto state = m_MgrReplayFile.TakeBody();
    // The state is tested before the exchange, so polling during the reading leaves the flag set.
    // The first call that finds the body ready keeps the texts, and later ones skip it.
    if (state == PVPServer::CMgrReplayFile::BodyState::Ready &&
        std::exchange(m_bReplayTextsToKeep, false)) {
        if (const auto load = m_MgrReplayFile.GetLoadStartPacket()) KeepPlayersTexts(*load);
        if (const auto result = m_MgrReplayFile.GetReplayResult()) KeepPlayersTexts(*result);
    }
    return state;
}

void CCltNet::StartLoadCompleteReplay() {
    if (m_Con) m_Con->Start();
}

void CCltNet::StopReplay() {
    if (m_Con) m_Con->StopReplay();
}

void CCltNet::Trace(std::string_view step) {
    if (m_bEnableLog) core::LogDebug("{}", step);
}

void CCltNet::Trace(std::string_view pattern, const CPacketUnit& packet) {
    // The flag is tested here as well, so that no text is formatted while the log is off.
    if (m_bEnableLog) Trace(core::Format(pattern, packet.Name(), ToInt(packet.sError)));
}

}  // namespace CltNet
