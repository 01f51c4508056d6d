// A message of the gate, game or chat server: its event's name on the first line, then its JSON
// text. A game server's reply goes the whole way that the game takes it: handed to the main thread
// as the game link hands its events, decoded by its route and handed to its handler, in a lobby set
// up once for the run, with the sample tables, the game manager and every lobby window, in frames.
// So the work after the decode is searched too: the player cache, the grants and the screens that
// the reply fills, over a series of replies. A name line "NAME*COUNT" hands the frame that many
// copies at once, as a server may send them back to back, and the frame takes what it affords,
// by a smaller budget than the game's, until the link has caught up or is dropped as flooded.
// The gate's and the chat server's messages, and the replies that leave the lobby, are decoded
// only, since their handlers open connections or scenes.
#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/game_manager.h"
#include "app/options.h"
#include "connection/game_connection.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/build_info.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/main_thread.h"
#include "core/parse.h"
#include "core/socket_io_packet.h"
#include "data/client/table_loader.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/socket_io_link.h"
#include "fuzz_lobby_replies.h"
#include "handlers/game_handlers.h"
#include "platform/sdk/account.h"
#include "platform/sdk/native_sdk.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

/// A game server that takes every request and answers none: the fuzzer answers.
struct SilentServer : CltNet::CCltSocketIONet {
    void SendPacket(NetworkLib::CPacketUnit&) override {}
};

/// A platform that takes the analytics events and keeps none, since its journal is no part of
/// what the fuzzer searches; the events are charged to the reply all the same.
struct QuietPlatform : VPA::NativeSdk {
    void ExecuteMethod(const std::string&, const std::string&, const std::string&) override {}
};

constexpr double kFrameSeconds = 1.0 / 30;
/// The most copies of a reply that an input hands a frame at once: more than the frame can take
/// of the cheapest reply, so that the lane is left behind and dropped.
constexpr int kMostCopies = 1'000;
/// The lane's budget: a frame takes one reply whatever it may cost, more of them while an eighth of
/// a reply's budget is left, and the first frame that leaves copies waiting drops the link. Under
/// the sanitizers a unit of work charged takes ten to thirty times what it takes in the game, some
/// 70 ms a Mi, so that one reply that spends its whole budget (0.2 s in the game) takes about 2 s,
/// and the frames that the game's budget lets a flooded link have would take some 13 s of honestly
/// charged work. With this budget the copies before the last one that a frame takes come to an
/// eighth of a reply's budget at most, so an input spends a reply's budget and an eighth, some
/// 2.5 s, at most; a frame of the cheapest replies, unreadable ones that each show an error popup,
/// takes some 240 of them in 0.3 s. `scripts/fuzz` gives this target a time limit that holds that.
constexpr core::MainThread::Budget kLaneBudget{
    .frame_work = MessageWork::kLobbyEvent + MessageWork::kLobbyReply / 8, .frames_behind = 0};

/// The event's name, and how many copies of it come at once.
std::pair<std::string, int> NameAndCopies(const std::string& line) {
    const size_t star = line.rfind('*');
    if (star == std::string::npos) return {line, 1};
    const auto copies = core::TryParse<int>(line.substr(star + 1));
    return {line.substr(0, star), std::clamp(copies.value_or(1), 1, kMostCopies)};
}

/// Hands the frames `copies` of the reply as the game link does, and runs frames until they are
/// taken or the link is dropped.
void ReceiveInFrames(const std::string& name, const std::string& text, int copies) {
    int taken = 0;
    bool flooded = false;
    const auto link =
        std::make_shared<core::MainThread::Lane>([&] { flooded = true; }, kLaneBudget);
    const uint64_t weight =
        core::SocketIoPacket::Event(name, text).Encode().size() + engine::SocketIoLink::kEventCost;
    for (int copy = 0; copy < copies; ++copy) {
        core::MainThread::Post(link, weight + MessageWork::kLobbyEvent, [&, weight] {
            ++taken;
            core::MainThread::Spend(weight);
            // A reply that ends the session closes the connection, which the next one finds
            // again.
            if (!CiNetworkMgr::webClient)
                CiNetworkMgr::webClient = std::make_shared<SilentServer>();
            NiStub_G2C::Dispatch(name, text);
        });
    }
    while (taken < copies && !flooded) {
        core::Clock::Advance(core::TimeSpan::FromSeconds(kFrameSeconds));
        engine::World::RunFrame();
    }
}

void LoadSampleTables() {
    const auto pack = core::ReadFile(core::BuildFolder() / "content/server/aos/ccs.pak");
    if (!pack) return;
    const core::ArchiveFiles texts = CiTableLoader::OpenPack(*pack, "ccs.pak");
    CiTableLoader::ReadTexts(texts);
    CiTableLoader::Link(texts);
}

void SetUpLobby() {
    engine::Device::SetFolders(fuzz::ScratchFolder() / "data", fuzz::ScratchFolder() / "cache");
    core::Clock::SetManual(true);
    QD::OPTION::INFO::Language = "en";
    LoadSampleTables();
    VPA::VPAccount::Instance().Attach(std::make_unique<QuietPlatform>());
    NiStub_G2C::Clear();
    engine::Instantiate("shell/game_manager");
    const std::filesystem::path windows = core::SourceFolder() / "content/resources/lobby/windows";
    for (const auto& entry : std::filesystem::directory_iterator(windows)) {
        if (entry.path().extension() == ".yaml")
            engine::Instantiate("lobby/windows/" + entry.path().stem().string(),
                                MeGM::Instance()->go_UIRoot.get());
    }
    engine::World::RunFrame();
}

/// The game server's replies that leave the lobby: for the title screen, a scene of their own or
/// a battle, which the battle and replay targets search.
constexpr std::string_view kLeavingTheLobby[] = {
    "G_C_LOGIN",
    "G_C_CHARACTER_CREATE",
    "G_C_OPENNING_TUTORIAL",
    "G_C_REQ_LOGOUT",
    "G_C_REQ_RELOGIN",
    "G_C_REPLAY_START",
    "G_C_PVP_CONNECT_START",
    "G_C_SINGLE_CONNECT_START",
    "G_C_CHALLENGE_CONNECT_START",
};

bool IsHandledHere(const std::string& name) {
    return name.starts_with("G_C_") &&
           std::ranges::find(kLeavingTheLobby, name) == std::end(kLeavingTheLobby);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    SetUpLobby();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [line, text] = fuzz::SplitFirstLine({data, size});
    const auto [name, copies] = NameAndCopies(line);
    const NetworkLib::PacketPtr message = NetworkLib::CreateFrom(fuzz::kLobbyReplies, name);
    if (!message) return 0;
    if (!IsHandledHere(name)) {
        CltNet::CCltSocketIONet link;
        // The link logs and drops a message whose handler throws anything at all.
        try {
            link.Decode(std::string(core::AsText(text)), *message);
        } catch (const std::exception&) {
        }
        return 0;
    }
    ReceiveInFrames(name, std::string(core::AsText(text)), copies);
    return 0;
}
