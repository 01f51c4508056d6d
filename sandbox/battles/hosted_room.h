// A simulation that runs in the sandbox, ticked by the event loop and recorded for the hall of
// fame.
#pragma once

#include "battle/replay/replay_file.h"
#include "battle/session/battle.h"
#include "sandbox/common.h"
#include "sandbox/transport/event_loop.h"

namespace sandbox {

using namespace Protocol::CPVPPacket;

class HostedRoom {
public:
    /// Gets what the room sends to each team. It must not destroy the room.
    using Receiver = std::function<void(TEAM, const PacketPtr&)>;

    HostedRoom(const CSingleLoadStart& battle, bool red_is_scripted, Receiver receiver);

    void Start();
    /// A card play, a time or snapshot request, or giving up.
    void Handle(TEAM from, const CPacketUnit& request);
    std::shared_ptr<PVP_C_MATCH_RESET> Snapshot() { return battle_->Snapshot(); }
    /// Ends the recording with blue's result, and archives it.
    void Archive(const PVP_C_MATCH_RESULT& result);

private:
    struct Sink final : PVPServer::MessageSink {
        Sink(HostedRoom& room, TEAM team) : room(room), team(team) {}
        void AddPacketToQ(PacketPtr packet) override;

        HostedRoom& room;
        TEAM team;
    };

    const Receiver receiver_;
    PVPServer::CMgrReplayFile recorder_;
    Sink blue_{*this, TEAM::BLUE};
    Sink red_{*this, TEAM::RED};
    std::unique_ptr<PVPServer::Battle> battle_;
    Timer ticks_;
};

}  // namespace sandbox
