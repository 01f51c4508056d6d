/*
 * Ties an application-level client to its current session. ReplaceSession builds each new session,
 * hooks its callbacks to this object through weak references and swaps it in under
 * `session_mutex_`. The forwarding methods take their own shared copy of the pointer from
 * SocketSession and work on that, so a swap on another thread cannot free a session in the middle
 * of a call. Received messages come back through OnReceived to ProcessPacket.
 */
#include "net/transport/client.h"

#include "core/error.h"
#include "core/format.h"
#include "net/transport/console_log.h"

namespace NetworkLib {
namespace {

// It has no socket and no callbacks, and fills `m_SocketSession` before the first link and after a
// failed setup, so callers need no null test.
std::shared_ptr<CSocketSession> DeadSession(std::shared_ptr<const CPacketPack> family) {
    return std::make_shared<CSocketSession>(nullptr, std::move(family), nullptr, false, false);
}

}  // namespace

CClient::CClient(std::shared_ptr<const CPacketPack> packetType, std::string strAddress, int iPort,
                 std::string strName)
    : ConnectInfo{std::move(strAddress), iPort, std::move(strName)},
      m_PacketType(std::move(packetType)),
      m_SocketSession(DeadSession(m_PacketType)) {}

CClient::~CClient() { m_SocketSession->Abandon(); }

void CClient::InitClient(SocketPtr clientSocket, bool useRawPacket, bool useEncrypt) {
    // Starts the session just made; going through SocketSession could reach one that another
    // thread has swapped in since.
    ReplaceSession(std::move(clientSocket), useRawPacket, useEncrypt)->Listen();
}

void CClient::InitAccepted(SocketPtr clientSocket, bool useRawPacket, bool useEncrypt) {
    // The whole struct is replaced, so `strName` becomes empty and `bType` returns to NONE, which
    // lets SetConnectInfo name this link. The address has to be read before the socket is moved
    // away.
    ConnectInfo = {.strIP = clientSocket->Remote().ip, .iPort = clientSocket->Remote().port};
    ReplaceSession(std::move(clientSocket), useRawPacket, useEncrypt)->m_bIsConnector = true;
}

std::shared_ptr<CSocketSession> CClient::ReplaceSession(SocketPtr socket, bool raw, bool encrypt) {
    // The callbacks hold the client weakly, so they do nothing once it is gone. `std::invoke` on a
    // member pointer dispatches virtually and reaches a derived override. `shared_from_this`
    // throws if no `shared_ptr` owns the client, so this cannot run in a constructor.
    const auto calling = [self = std::weak_ptr(shared_from_this())](void (CClient::*callback)()) {
        return [self, callback] {
            if (const auto client = self.lock()) std::invoke(callback, *client);
        };
    };
    std::shared_ptr<CSocketSession> session;
    try {
        session = std::make_shared<CSocketSession>(socket, m_PacketType,
                                                   calling(&CClient::OnDisconnected), raw, encrypt,
                                                   weak_from_this());
        session->SetInitializedCallBack(calling(&CClient::OnInitCryptCallBack));
    } catch (const core::Error& error) {
        // A failed setup is logged and not thrown: the socket is closed and the caller gets a dead
        // session.
        CLog::PrintError(error.what());
        if (socket) socket->Close();
        session = DeadSession(m_PacketType);
    }
    const std::scoped_lock lock(session_mutex_);
    std::exchange(m_SocketSession, session)->Abandon();
    return session;
}

void CClient::Listen() { SocketSession()->Listen(); }

void CClient::SetInitializedCallBack(CSocketSession::Action callback) {
    SocketSession()->SetInitializedCallBack(std::move(callback));
}

void CClient::OnInitialized() { CLog::PrintLog("OnInitialized"); }

void CClient::OnInitCryptCallBack() { CLog::PrintLog("OnInitCryptCallBack"); }

void CClient::CloseSocket() { SocketSession()->Disconnect(); }

bool CClient::SendPacket(CPacketUnit& packet, bool bDispose) {
    return SocketSession()->SendPacket(packet, bDispose);
}

void CClient::OnReceived(const PacketPtr& packet) {
    // Counted first, so ProcessPacket sees a count that includes its own message.
    ++RecvCount;
    ProcessPacket(packet);
}

bool CClient::SetConnectInfo(CConnectInfo::TYPE Type, std::string strName) {
    if (ConnectInfo.bType != CConnectInfo::TYPE::NONE) return false;
    ConnectInfo.bType = Type;
    ConnectInfo.strName = std::move(strName);
    return true;
}

std::shared_ptr<CSocketSession> CClient::SocketSession() const {
    const std::scoped_lock lock(session_mutex_);
    return m_SocketSession;
}

int CClient::SocketHandle() const {
    const SocketPtr socket = SocketSession()->socket();
    // Gives 0 when the session has no socket.
    return socket ? socket->Handle() : 0;
}

std::string CClient::PrintPacketInfo(std::string_view msg, const CPacketUnit& packet) const {
    const core::Bytes frame = m_PacketType->ConvertToByteBuff(packet);
    // The frame includes its length prefix: `len` leaves the prefix out, while `data` shows it.
    return core::Format("{0} [len:{1}] [sup:{2}] [sub:{3}] [ver:{4}] [err:{5}] [data:{6}]", msg,
                        frame.size() - CPacketPack::kLengthSize, packet.GetSUP(), packet.GetSUB(),
                        packet.packetSequence, ToInt(packet.sError), ConvertToHexString(frame));
}

std::string CClient::ConvertToHexString(core::ByteSpan buff) {
    std::string text;
    // Each byte is followed by a colon, the last one too: 0A FF gives "0A:FF:".
    for (const uint8_t byte : buff) text += core::Format("{0:X2}:", byte);
    return text;
}

}  // namespace NetworkLib
