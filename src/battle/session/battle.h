// A whole battle behind one handle: built from a load-start, started, fed requests, and ticked by a
// battle thread or by its owner. The client's battle link and the sandbox both use this.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/session/message_sink.h"
#include "battle/types.h"

namespace Protocol::CPVPPacket {
struct PVP_C_MATCH_RESET;
}

namespace PVPServer {

struct BattleOptions {
    /// The sinks have to outlive the battle. Without a red one the computer plays red: by the
    /// stage's script, or freely in training, in an AI match and in any battle that is not local.
    MessageSink* blue = nullptr;
    MessageSink* red = nullptr;
    /// With these the room plays the recording back and simulates nothing.
    std::optional<std::vector<PacketPtr>> replay;
    /// No thread ticks the room: the owner calls `Tick` every 100 ms.
    bool ticked_by_owner = false;
};

/// Every operation takes the room's lock.
class Battle {
public:
    /// Throws `core::Error`, before any room exists, when the load-start names a stage, map or card
    /// that the tables lack, or has no two teams with a Queen each.
    static std::unique_ptr<Battle> Create(const CSingleLoadStart& load_start,
                                          BattleOptions options);
    /// The sinks get nothing after this, even from a room that was still running.
    ~Battle();

    void Start();
    void Tick();
    /// Card plays, time synchronisation, the forced end, the pauses, the replay speed and the
    /// developer switches. False, and nothing done, for any other request.
    bool Handle(TEAM from, const CPacketUnit& request);
    /// Ends a match between two players in favour of the other one.
    void Surrender(TEAM loser);

    bool IsPlaying() const;
    bool HasEnded() const;
    /// Milliseconds, as of the last tick.
    uint32_t PlayTime() const;
    bool IsReplay() const;
    void StopReplay();
    /// Every unit on the field, for a client that has reconnected.
    std::shared_ptr<PVP_C_MATCH_RESET> Snapshot();

    // While a thread ticks the room, hold `Room().Lock()` to use what these return.
    CBattleRoom& Room() const { return *room_; }
    CConnection& Blue() const;
    CConnection& Red() const;

private:
    explicit Battle(std::shared_ptr<CBattleRoom> room) : room_(std::move(room)) {}

    std::shared_ptr<CBattleRoom> room_;
};

}  // namespace PVPServer
