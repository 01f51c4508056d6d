// Where a player's battle messages go: the client's receive queue, or a socket.
#pragma once

#include "net/packet/packet_unit.h"

namespace PVPServer {

class CConnection;

class MessageSink {
public:
    /// Called with the room locked, on whichever thread ticks it or makes a request, so it only
    /// queues or writes. Both players get the same object.
    virtual void AddPacketToQ(NetworkLib::PacketPtr packet) = 0;

    /// A new participant, whose messages come here.
    std::shared_ptr<CConnection> GetConnection();
    /// A new participant whom the computer plays, and whose messages go nowhere.
    static std::shared_ptr<CConnection> GetConnectionOther();

protected:
    ~MessageSink() = default;
};

}  // namespace PVPServer
