// A stored replay, as the replay screens read one from the player's folder or a top player's from
// the store, and then played: a room in replay mode sends its messages out by their times, and the
// battle on the field handles them. An input of the files "header" and "body" is sealed the way a
// recording is, so that the texts can change and still reach the reader; any other input is the
// file as it stands.
#include "battle/replay/replay_file.h"
#include "battle/session/battle.h"
#include "core/cipher.h"
#include "core/clock.h"
#include "core/compression.h"
#include "core/files.h"
#include "core/settings.h"
#include "net/packet/serialize.h"
#include "net/protocol/battle_messages.h"
#include "tests/fuzz/battle_field.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

core::Bytes Sealed(const core::ArchiveFiles& files) {
    const auto header = files.find("header");
    const auto body = files.find("body");
    if (header == files.end() || body == files.end()) return {};
    const core::Settings& settings = core::Settings::Current();
    const core::Bytes encrypted =
        core::AesEncrypt(core::BZip2Compress(body->second, 3), settings.Hex("replay.key", 32),
                         settings.Hex("replay.iv", core::kAesBlockSize));
    core::Bytes file(8);
    NetworkLib::NetObjSerialize::IntToByteArr(PVPServer::CMgrReplayFile::FILE_VALID, file, 0);
    NetworkLib::NetObjSerialize::IntToByteArr(core::Count(header->second), file, sizeof(int32_t));
    file.insert(file.end(), header->second.begin(), header->second.end());
    file.insert(file.end(), encrypted.begin(), encrypted.end());
    return file;
}

/// What the replay room sends to its viewer.
struct Viewer : PVPServer::MessageSink {
    void AddPacketToQ(NetworkLib::PacketPtr packet) override { shown.push_back(std::move(packet)); }
    std::vector<NetworkLib::PacketPtr> shown;
};

/// Twice as fast as it was played, five seconds at a tick, so that a whole match takes a few dozen.
void Play(const PVPServer::CMgrReplayFile& replay) {
    constexpr double kSecondsATick = 5;
    Viewer viewer;
    std::unique_ptr<PVPServer::Battle> battle;
    try {
        Protocol::CPVPPacket::CSingleLoadStart start = replay.GetLoadStartPacket()->LoadStart;
        start.bLocalBattleServer = true;
        battle = PVPServer::Battle::Create(
            start, {.blue = &viewer, .replay = replay.listPacket(), .ticked_by_owner = true});
    } catch (const core::Error&) {
        return;  // Stages, maps and cards that the tables lack.
    }
    battle->Start();
    Protocol::CPVPPacket::C_PVP_REPLAY_GAME_SPEED faster;
    faster.bSpeed = BattleServer::ToByte(NetDefine::REPLAY_SPEED::UPx2);
    battle->Handle(BattleServer::TEAM::BLUE, faster);
    while (battle->IsReplay()) {
        core::Clock::Advance(core::TimeSpan::FromSeconds(kSecondsATick));
        battle->Tick();
    }
    battle.reset();
    fuzz::BattleField::Get().Deliver(viewer.shown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    fuzz::BattleField::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FileSet set = fuzz::SplitFiles({data, size}, "replay");
    const auto raw = set.files.find("replay");
    const core::Bytes file = raw != set.files.end() ? raw->second : Sealed(set.files);
    const std::filesystem::path path = fuzz::ScratchFolder() / "replay";
    if (!core::WriteFileAtomically(path, file)) return 0;
    PVPServer::CMgrReplayFile replay;
    replay.GetReplayListInfo(path);
    if (replay.GetReplayTeamInfo(path)) {
        for (const auto team : {BattleServer::TEAM::BLUE, BattleServer::TEAM::RED})
            replay.GetAllUseUnitList(team);
        Play(replay);
    }
    return 0;
}
