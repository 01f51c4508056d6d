/*
 * Keeps the most recent battle recordings on disk with a matching list in the shared store, and
 * answers the client's requests to browse and watch them. ArchiveReplay writes the file first and
 * lists it afterwards, so an entry appears only once its file is in place. OnList gives the client
 * a base address for the files, while OnWatch just counts the view and confirms the request.
 */
#include "sandbox/features/replays.h"

#include "battle/replay/replay_file.h"
#include "core/files.h"
#include "net/protocol/game/replay_messages.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/servers/game_server.h"

namespace sandbox {
namespace {

constexpr size_t kKeptReplays = 20;

struct HallOfFame : CNetObjTypeBase {
    static constexpr char kKey[] = "replays";
    /// Newest first.
    List<ReplayInfo> replays;
    NET_RECORD(HallOfFame, replays);
};

std::filesystem::path replay_folder;

void OnList(Account&, const C_G_REPLAY_RANKER_LIST&, G_C_REPLAY_RANKER_LIST& reply) {
    reply.strReplayUrl = Addresses::Url(kReplayPath);
    reply.listReplayInfo = Store::Common<HallOfFame>().replays;
}

void OnWatch(Account&, const C_G_REPLAY_START& request, G_C_REPLAY_START& reply) {
    // An id that has dropped off the list gets the same reply, with no view counted.
    auto* listed =
        FindBy(Store::Common<HallOfFame>().replays, &ReplayInfo::ReplayIdx, request.oiReplayIdx);
    if (listed) ++listed->nViewCount;
    reply.bRanker = request.bRanker;
    reply.oiReplayIdx = request.oiReplayIdx;
    reply.nVer = PVPServer::CMgrReplayFile::kVersion;
}

const GameHandlers kHandlers(OnList, OnWatch);

}  // namespace

void SetReplayFolder(const std::filesystem::path& folder) { replay_folder = folder; }

const std::filesystem::path& ReplayFolder() { return replay_folder; }

void ArchiveReplay(const std::string& name, core::ByteSpan file) {
    if (!core::WriteFileAtomically(replay_folder / name, file)) return;
    const auto summary = PVPServer::CMgrReplayFile().GetReplayListInfo(replay_folder / name);
    if (!summary) return;
    auto& replays = Store::Common<HallOfFame>().replays;
    replays.insert(replays.begin(), summary);
    if (replays.size() <= kKeptReplays) return;
    std::error_code ignored;
    // The file name is rebuilt from the id, so this has to come before pop_back, which discards
    // the entry.
    remove(replay_folder / replays.back()->ReplayIdx.ToString(), ignored);
    replays.pop_back();
}

}  // namespace sandbox
