/*
 * Runs one end of a framed, optionally encrypted link over a socket. `Listen` starts a loop of
 * callbacks: read a length, read that many bytes, decrypt and unpack them, hand the packet on, and
 * only then ask for the next length. With encryption on, the first body to arrive is taken as the
 * peer's keys, and packets are refused for sending until those are accepted. Failed reads, failed
 * writes and bodies that cannot be decrypted end in the same disconnect step.
 */
#include "net/transport/socket_session.h"

#include <future>

#include "core/cipher.h"
#include "net/packet/serialize.h"
#include "net/transport/client.h"
#include "net/transport/console_log.h"
#include "net/transport/zip.h"

namespace NetworkLib {
namespace {

using namespace NetObjSerialize;

constexpr size_t kLengthSize = CPacketPack::kLengthSize;
// The largest positive `int16_t`: `ReceiveLength` reads the length as signed and drops the link at
// zero or below.
constexpr size_t kLongestBody = 0x7FFF;
// Caps what one compressed body may unpack to at 1,048,576 bytes, since its length on the wire
// says nothing about that.
constexpr size_t kLongestExpandedBody = 1 << 20;

Bytes Framed(ByteSpan body) {
    Bytes frame = ShortToByteArr(static_cast<int16_t>(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

}  // namespace

// Both `m_bInvoke` and `m_bUseEncrypt` are settled here: a client that goes away later does not
// switch the session to queueing, nor does a later change of `CRYPT_FORCE_OFF` alter it.
CSocketSession::CSocketSession(SocketPtr socket, std::shared_ptr<const CPacketPack> packetType,
                               Action disconnectedCallBack, bool useRawPacket, bool useEncrypt,
                               std::weak_ptr<CClient> client)
    : m_socket(std::move(socket)),
      PacketUtil(std::move(packetType)),
      m_client(std::move(client)),
      m_bInvoke(!m_client.expired()),
      m_bUseRawPacket(useRawPacket),
      m_bUseEncrypt(useEncrypt && !CRYPT_FORCE_OFF),
      m_bAlive(m_socket != nullptr),
      m_disconnectedCallBack(std::move(disconnectedCallBack)) {
    if (m_bUseEncrypt) m_cryptoGraphy.emplace();
}

void CSocketSession::SetInitializedCallBack(Action callback) {
    const std::scoped_lock lock(mutex_);
    m_initializedCallBack = std::move(callback);
}

void CSocketSession::Listen() {
    // The own keys have to exist before the peer's can arrive.
    if (OpensExchange()) TestEncrypt();
    PostRecv();
}

void CSocketSession::PostRecv() {
    // Also keeps a session without a socket from touching the null pointer.
    if (!m_bAlive) return;
    m_socket->Read(kLengthSize, [self = shared_from_this()](std::optional<Bytes> header) {
        header ? self->ReceiveLength(*header) : self->DisconnectedEvent();
    });
}

void CSocketSession::ReceiveLength(ByteSpan header) {
    const int16_t length = ByteArrToShort(header, 0);
    if (length <= 0) return DisconnectedEvent();
    m_socket->Read(length, [self = shared_from_this()](std::optional<Bytes> body) {
        body ? self->Receive(std::move(*body)) : self->DisconnectedEvent();
    });
}

void CSocketSession::Receive(Bytes body) {
    if (!m_bAlive) return;
    if (m_bUseEncrypt) {
        if (!m_cryptoGraphy->IsInitialized()) return FinishKeyExchange(body);
        std::optional<Bytes> plain = m_cryptoGraphy->Decrypt(body);
        if (plain && m_bCompress) plain = CZip::Decompress(*plain, kLongestExpandedBody);
        // The counters are out of step now, so no later frame could be read either.
        if (!plain) return DisconnectedEvent();
        body = std::move(*plain);
    }
    const PacketPtr packet =
        m_bUseRawPacket ? PacketUtil->ConvertToRawPacket(body) : PacketUtil->ConvertToPacket(body);
    // A body that gives no packet is skipped, and the link goes on.
    if (packet) Deliver(packet);
    PostRecv();
}

void CSocketSession::FinishKeyExchange(ByteSpan peer_packet) {
    // Held until the reply is queued; otherwise another thread could see the finished keys and put
    // an encrypted frame ahead of the keys the peer needs to read it.
    std::unique_lock cipher_lock(cipher_mutex_);
    const Bytes reply = OpensExchange() ? Bytes() : m_cryptoGraphy->MakeInitPacket();
    const bool accepted = m_cryptoGraphy->Initialize(peer_packet);
    if (accepted && !reply.empty()) Write(Framed(reply));
    // Released before any callback runs, as a callback that sends would lock it again.
    cipher_lock.unlock();
    if (!accepted) return Disconnect();

    std::unique_lock lock(mutex_);
    const Action initialized = m_initializedCallBack;
    lock.unlock();
    if (initialized) initialized();
    PostRecv();
}

void CSocketSession::Deliver(const PacketPtr& packet) {
    if (!m_bInvoke) {
        const std::scoped_lock lock(mutex_);
        m_packetQueue.push_back(packet);
    } else if (const auto owner = m_client.lock()) {
        try {
            owner->OnReceived(packet);
        } catch (const std::exception& error) {
            // What a peer sends must not take a network thread, and with it the program, down.
            CLog::PrintError(error.what());
        }
    }
}

PacketPtr CSocketSession::GetPacketFromQueue() {
    const std::scoped_lock lock(mutex_);
    if (m_packetQueue.empty()) return nullptr;
    PacketPtr oldest = std::move(m_packetQueue.front());
    m_packetQueue.pop_front();
    return oldest;
}

bool CSocketSession::SendPacket(CPacketUnit& packet, bool bDispose) {
    const bool sent = SendFrameOf(packet, {});
    // After a refusal the packet is not disposed, so the caller still has it.
    if (sent && bDispose) packet.Dispose();
    return sent;
}

bool CSocketSession::SendRawPacket(ByteSpan raw) { return SendBody(raw); }

void CSocketSession::EnqueueSendPacket(Bytes buff) {
    if (m_bAlive) Write(std::move(buff));
}

bool CSocketSession::SendFrameOf(const CPacketUnit& packet, Sent sent) {
    const Bytes frame = PacketUtil->ConvertToByteBuff(packet);
    // Drops the length in front, because compression and encryption change it and `SendBody` adds
    // a new one.
    const ByteSpan body = ByteSpan(frame).subspan(kLengthSize);
    if (m_bUseEncrypt && m_bCompress) return SendBody(CZip::Compress(body), std::move(sent));
    return SendBody(body, std::move(sent));
}

bool CSocketSession::SendBody(ByteSpan body, Sent sent) {
    // Checked before encrypting: a frame that used up a key but stayed here would break all later
    // ones.
    const size_t wire_size = m_bUseEncrypt ? core::AesEncryptedSize(body.size()) : body.size();
    // On a refusal `sent` is never called.
    if (!m_bAlive || wire_size > kLongestBody) return false;
    if (!m_bUseEncrypt) {
        Write(Framed(body), std::move(sent));
        return true;
    }
    const std::scoped_lock lock(cipher_mutex_);
    if (!m_cryptoGraphy->IsInitialized()) return false;
    Write(Framed(m_cryptoGraphy->Encrypt(body).value()), std::move(sent));
    return true;
}

void CSocketSession::Write(Bytes bytes, Sent sent) {
    m_socket->Write(std::move(bytes), [self = shared_from_this(), sent = std::move(sent)](bool ok) {
        if (!ok) self->DisconnectedEvent();
        if (sent) sent(ok);
    });
}

void CSocketSession::Abandon() {
    // With the flag cleared, a later `DisconnectedEvent` returns early, which is what keeps the
    // callback silent.
    if (m_bAlive.exchange(false)) m_socket->Close();
}

void CSocketSession::DisconnectedEvent() {
    // The exchange lets one caller through when a read and a write fail together.
    if (!m_bAlive.exchange(false)) return;
    m_socket->Close();
    if (const Action disconnected = std::exchange(m_disconnectedCallBack, {})) disconnected();
}

void CSocketSession::RemovePacket() {
    while (m_bAlive) {
        const auto header = m_socket->TryRead(kLengthSize, /*peek=*/true);
        // Consumes nothing unless the whole frame is in: with a length of 10 and 6 body bytes
        // arrived, both stay for a later read.
        if (!header || !m_socket->TryRead(kLengthSize + ByteArrToUShort(*header, 0), false)) return;
        // Keeps the receive counter in step, as if the frame had been decrypted.
        if (m_bUseEncrypt) m_cryptoGraphy->IncreaseReceiveSeed();
    }
}

bool CSocketSession::SendPacketSync(CPacketUnit& packet) {
    RemovePacket();
    // Filled by the write callback on a network thread, so waiting on that thread would block the
    // very call being waited for.
    const auto outcome = std::make_shared<std::promise<bool>>();
    if (!SendFrameOf(packet, [outcome](bool sent) { outcome->set_value(sent); })) return false;
    packet.Dispose();
    return outcome->get_future().get();
}

void CSocketSession::TestEncrypt() {
    if (!m_bAlive || !m_bUseEncrypt) return;
    const std::scoped_lock lock(cipher_mutex_);
    Write(Framed(m_cryptoGraphy->MakeInitPacket()));
}

// True after sending means that the link is up, not that the peer's keys have come.
bool CSocketSession::CryptoGraphyInitialize() {
    if (m_bInvoke || !m_bUseEncrypt) return true;
    TestEncrypt();
    return m_bAlive;
}

}  // namespace NetworkLib
