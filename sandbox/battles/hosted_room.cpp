/*
 * Runs one battle on the event loop. Start sets a timer that ticks the battle until it has ended,
 * Handle feeds it the players' requests, and what it sends passes through a team's sink to the
 * receiver. Blue's packets also go into the recorder, from which Archive makes the replay file.
 */
#include "sandbox/battles/hosted_room.h"

#include "net/protocol/battle_messages.h"
#include "sandbox/features/replays.h"

namespace sandbox {
namespace {

constexpr std::chrono::milliseconds kTick{100};

}  // namespace

HostedRoom::HostedRoom(const CSingleLoadStart& battle, bool red_is_scripted, Receiver receiver)
    : receiver_(std::move(receiver)),
      battle_(PVPServer::Battle::Create(
          battle,
          {.blue = &blue_, .red = red_is_scripted ? nullptr : &red_, .ticked_by_owner = true})) {
    const auto load_start = std::make_shared<PVP_C_MATCH_LOAD_START>();
    load_start->LoadStart = battle;
    recorder_.SetLoadStartPacket(load_start);
}

void HostedRoom::Start() {
    battle_->Start();
    ticks_ = EventLoop::Every(kTick, [this] {
        battle_->Tick();
        if (battle_->HasEnded()) ticks_.reset();
    });
}

void HostedRoom::Handle(TEAM from, const CPacketUnit& request) {
    if (request.As<C_PVP_MATCH_END>()) {
        battle_->Surrender(from);
    } else if (request.As<C_PVP_MATCH_RESET>()) {
        // Only the side that asked gets the snapshot; the request is not passed on to the battle.
        receiver_(from, Snapshot());
    } else {
        battle_->Handle(from, request);
    }
}

void HostedRoom::Archive(const PVP_C_MATCH_RESULT& result) {
    // The result goes in first, so that the replay data built below includes it.
    recorder_.SetPacket(std::make_shared<PVP_C_MATCH_RESULT>(result));
    if (const auto file = recorder_.GetZipEncryptReplayJsonData()) {
        ArchiveReplay(result.strReplayFileName, *file);
    }
}

void HostedRoom::Sink::AddPacketToQ(PacketPtr packet) {
    if (team == TEAM::BLUE) room.recorder_.SetPacket(packet);
    room.receiver_(team, packet);
}

}  // namespace sandbox
