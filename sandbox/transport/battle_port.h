// The TCP port of the battle server, with everything that happens on it moved to the event loop.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "net/transport/server.h"

namespace sandbox {

using BattleLink = std::shared_ptr<NetworkLib::CClient>;

class BattlePort : private NetworkLib::CServer {
public:
    /// Unlike the client's, a received message keeps the sequence number that its sender wrote.
    using Receiver = std::function<void(const BattleLink&, const NetworkLib::PacketPtr&)>;

    /// Port 0 picks a free one. Throws `core::Error` when the port is taken.
    BattlePort(int port, Receiver receiver);
    ~BattlePort() override;

    using CServer::Port;
    /// Every open link.
    std::set<BattleLink> Links() const { return links_; }

private:
    class Peer;
    BattleLink InstantiateClient(const NetworkLib::SocketPtr& socket) override;

    const Receiver receiver_;
    std::set<BattleLink> links_;
};

}  // namespace sandbox
