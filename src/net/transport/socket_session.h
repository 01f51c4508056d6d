// One end of a battle link: framing, the key exchange and the cipher over a connected socket.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "net/packet/packet_pack.h"
#include "net/transport/cryptography.h"
#include "net/transport/socket.h"

namespace NetworkLib {

class CClient;

/// Any thread may send. One received message is in flight at a time, and whatever ends the link
/// raises the disconnect callback exactly once. Pending reads and writes keep the session alive,
/// so it has to be held by a `shared_ptr`.
class CSocketSession : public std::enable_shared_from_this<CSocketSession> {
public:
    using Action = std::function<void()>;

    static inline std::atomic<bool> CRYPT_FORCE_OFF = false;
    /// Compresses the bodies of encrypted frames. Both ends have to agree.
    static inline std::atomic<bool> m_bCompress = false;

    /// Without a socket it is dead from the start. Without a client, received messages wait for
    /// `GetPacketFromQueue`.
    CSocketSession(SocketPtr socket, std::shared_ptr<const CPacketPack> packetType,
                   Action disconnectedCallBack, bool useRawPacket, bool useEncrypt,
                   std::weak_ptr<CClient> client = {});

    /// Makes this the end that sends its keys first, as the server does. Set it before `Listen`.
    bool m_bIsConnector = false;
    void SetInitializedCallBack(Action callback);

    void Listen();
    /// False when nothing was sent: the link is down, has no keys yet, or the frame is too long.
    bool SendPacket(CPacketUnit& packet, bool bDispose);
    /// The same for a body that is serialised already.
    bool SendRawPacket(core::ByteSpan raw);
    /// Sends bytes as they are.
    void EnqueueSendPacket(core::Bytes buff);
    void Disconnect() { DisconnectedEvent(); }
    /// Closes the link without any further call to the owner.
    void Abandon();

    bool IsAlive() const { return m_bAlive; }
    PacketPtr GetPacketFromQueue();
    const SocketPtr& socket() const { return m_socket; }
    std::string GetRemoteEndPointIP() const { return m_socket ? m_socket->Remote().ip : ""; }
    std::string GetLocalEndPointIP() const { return m_socket ? m_socket->Local().ip : ""; }
    int GetRemoteEndPointPort() const { return m_socket ? m_socket->Remote().port : 0; }
    int GetLocalEndPointPort() const { return m_socket ? m_socket->Local().port : 0; }

    // For load tests and for probing a server.
    /// Discards the whole frames that have arrived while no read was pending.
    void RemovePacket();
    /// Discards waiting frames, sends, and waits until the frame is out. Not for a network thread.
    bool SendPacketSync(CPacketUnit& packet);
    void SendTest() { EnqueueSendPacket(core::Bytes(256)); }
    /// Makes new keys and sends them.
    void TestEncrypt();
    bool CryptoGraphyInitialize();

private:
    using Sent = std::function<void(bool)>;

    void PostRecv();
    void ReceiveLength(core::ByteSpan header);
    void Receive(core::Bytes body);
    void FinishKeyExchange(core::ByteSpan peer_packet);
    void Deliver(const PacketPtr& packet);
    bool SendFrameOf(const CPacketUnit& packet, Sent sent);
    bool SendBody(core::ByteSpan body, Sent sent = {});
    void Write(core::Bytes bytes, Sent sent = {});
    void DisconnectedEvent();
    bool OpensExchange() const { return !m_bInvoke || m_bIsConnector; }

    const SocketPtr m_socket;
    const std::shared_ptr<const CPacketPack> PacketUtil;
    const std::weak_ptr<CClient> m_client;
    /// Whether messages are handed to an owner rather than queued.
    const bool m_bInvoke;
    const bool m_bUseRawPacket;
    const bool m_bUseEncrypt;
    std::atomic<bool> m_bAlive;

    /// Held from encrypting a frame until it is queued, so the key order is the wire order.
    std::mutex cipher_mutex_;
    std::optional<CCryptoGraphy> m_cryptoGraphy;

    std::mutex mutex_;
    std::deque<PacketPtr> m_packetQueue;
    Action m_initializedCallBack;
    Action m_disconnectedCallBack;
};

}  // namespace NetworkLib
