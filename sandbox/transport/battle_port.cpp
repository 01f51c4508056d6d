/*
 * Accepts battle links and hands their messages to one receiver. Starting a link, receiving from
 * it and losing it are each posted to the event loop, so `links_` changes there alone and needs no
 * lock. A link stays in `links_` from its posted start to its posted disconnect.
 */
#include "sandbox/transport/battle_port.h"

#include "core/error.h"
#include "net/protocol/battle_messages.h"
#include "sandbox/transport/event_loop.h"
#include "sandbox/transport/web_server.h"

namespace sandbox {
namespace {

using namespace NetworkLib;

constexpr int kBacklog = 16;

class SequencedFamily : public Protocol::CPVPPacket::Family {
    PacketPtr GetObject(SUP sup, SUB sub, int sequence) const override {
        PacketPtr packet = GetLastObject(sup, sub);
        if (packet) packet->packetSequence = sequence;
        return packet;
    }
};

}  // namespace

/// Its callbacks run on network threads, and touch the port only from the event loop.
class BattlePort::Peer : public CClient {
public:
    explicit Peer(BattlePort& port) : CClient(port.m_packetType), port_(port) {}

    void OnInitCryptCallBack() override {}
    void ProcessPacket(const PacketPtr& packet) override {
        // `self` keeps the peer alive until the loop runs this, even if the link has left `links_`
        // by then.
        EventLoop::Post(
            [this, self = shared_from_this(), packet] { port_.receiver_(self, packet); });
    }
    void OnDisconnected() override {
        EventLoop::Post([this, self = shared_from_this()] { port_.links_.erase(self); });
    }

private:
    BattlePort& port_;
};

BattlePort::BattlePort(int port, Receiver receiver)
    : CServer(kLoopback, port, std::make_shared<SequencedFamily>()),
      receiver_(std::move(receiver)) {
    if (!OpenListeningSocket(kBacklog)) {
        throw core::Error("cannot listen on port " + std::to_string(port));
    }
}

// Stops while `receiver_` and `links_` still exist; the base destructor runs only after they are
// gone.
BattlePort::~BattlePort() { Stop(); }

BattleLink BattlePort::InstantiateClient(const SocketPtr& socket) {
    const auto peer = std::make_shared<Peer>(*this);
    peer->InitAccepted(socket, /*useRawPacket=*/false, /*useEncrypt=*/true);
    EventLoop::Post([this, peer] {
        // Entered before listening starts, so that a disconnect cannot be handled before there is
        // an entry to erase.
        links_.insert(peer);
        peer->Listen();
    });
    return peer;
}

}  // namespace sandbox
