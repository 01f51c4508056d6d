// One end of a binary link as the application sees it; a derived class hears what happens on it.
#pragma once

#include "net/transport/socket_session.h"

namespace NetworkLib {

struct CConnectInfo {
    enum class TYPE : uint8_t { NONE, CLIENT, PVP };

    std::string strIP;
    int iPort = 0;
    std::string strName;
    TYPE bType = TYPE::NONE;
    SocketPtr socket;
};

/// It has to be held by a `shared_ptr`: its sessions refer to it weakly, so it may be dropped at
/// any time. The callbacks run on network threads, and `OnDisconnected` also inside `Disconnect`.
class CClient : public std::enable_shared_from_this<CClient> {
public:
    enum class USER_STATE { DISCONNECT, CONNECT, LOGIN, LOGOUT };

    explicit CClient(std::shared_ptr<const CPacketPack> packetType, std::string strAddress = "",
                     int iPort = 0, std::string strName = "");
    virtual ~CClient();

    /// Starts a session on a socket that this end has connected, and silently drops the last one.
    void InitClient(SocketPtr clientSocket, bool useRawPacket, bool useEncrypt);
    /// Makes the session for an accepted socket, as the end that sends its keys first. `Listen`
    /// starts it.
    void InitAccepted(SocketPtr clientSocket, bool useRawPacket, bool useEncrypt);
    void Listen();
    void SetInitializedCallBack(CSocketSession::Action callback);

    virtual void OnInitialized();
    virtual void OnInitCryptCallBack();
    virtual void OnDisconnected() {}
    virtual void Update() {}
    virtual void ExitApplication() {}
    virtual void Disconnect() { CloseSocket(); }
    virtual void CloseSocket();
    /// The link's next frame is read only when this returns.
    virtual void ProcessPacket(const PacketPtr&) {}
    virtual bool SendPacket(CPacketUnit& packet, bool bDispose);

    /// Succeeds only once.
    bool SetConnectInfo(CConnectInfo::TYPE Type, std::string strName);
    /// Never null: before the first link it is a dead session.
    std::shared_ptr<CSocketSession> SocketSession() const;
    bool IsAlive() const { return SocketSession()->IsAlive(); }
    int SocketHandle() const;
    std::string GetRemoteEndPointIP() const { return SocketSession()->GetRemoteEndPointIP(); }
    std::string GetLocalEndPointIP() const { return SocketSession()->GetLocalEndPointIP(); }
    int GetRemoteEndPointPort() const { return SocketSession()->GetRemoteEndPointPort(); }
    int GetLocalEndPointPort() const { return SocketSession()->GetLocalEndPointPort(); }

    /// One line with the message's header and its whole frame.
    std::string PrintPacketInfo(std::string_view msg, const CPacketUnit& packet) const;
    static std::string ConvertToHexString(core::ByteSpan buff);

    CConnectInfo ConnectInfo;
    std::atomic<int> RecvCount = 0;
    // For a server's own bookkeeping.
    int ConnectSeq = 0;
    USER_STATE State = USER_STATE::DISCONNECT;

private:
    friend class CSocketSession;
    void OnReceived(const PacketPtr& packet);
    std::shared_ptr<CSocketSession> ReplaceSession(SocketPtr socket, bool raw, bool encrypt);

    const std::shared_ptr<const CPacketPack> m_PacketType;
    mutable std::mutex session_mutex_;
    std::shared_ptr<CSocketSession> m_SocketSession;
};

}  // namespace NetworkLib
