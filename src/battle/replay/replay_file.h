// Records a battle's messages and writes them as a replay file, and reads such files back. The
// format is described in docs/replay-format.md.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "battle/room/battle_room.h"
#include "battle/types.h"
#include "core/bytes.h"
#include "core/json_bounds.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game/pvp_records.h"

namespace PVPServer {

struct CReplayTeamInfo : CNetObjTypeBase {
    PArray<PMatchTeamInfo> m_arrMatchTeamInfo;
    NET_RECORD(CReplayTeamInfo, m_arrMatchTeamInfo);
};

/// What the replay information screen shows. Blue comes first in both lists.
struct CReplayUserAndTeamInfo {
    List<Protocol::CGamePacket::ReplayUserInfo> m_arrUserInfo;
    PArray<PMatchTeamInfo> m_arrMatchTeamInfo;
};

/// A finished recording, which any thread can pack into a replay file: packing the body of a long
/// battle takes seconds.
struct CReplayRecording {
    std::string header;
    /// The body's lines: its opening, the messages of the battle, and the result.
    std::string opening;
    std::shared_ptr<const std::string> messages;
    std::string result;
    core::Bytes key, iv;

    core::Bytes Pack() const;
};

/// The recording and the replay that was read are kept apart, so watching one cannot alter it.
class CMgrReplayFile {
public:
    static constexpr int FILE_VALID = 0x0C05E1C6;
    static constexpr int kVersion = 1;
    // A file is refused beyond what one battle can record, so that a stranger's file costs the
    // reader no more than five of the heaviest honest ones. The client keeps the replay of any
    // battle whose result names one; which battles those are is the battle server's choice, and
    // the sandbox names one only for matches. A match ends after five minutes of play, 3,000
    // ticks. In the heaviest honest one both teams play the cheapest unit as soon as they may and
    // none falls, so that each field grows to the 250 units that a match's energy buys, and every
    // unit fights all the time: 4,869 messages, 7,009,183 values and 294,710 records in 43.8 MB
    // of text (`honest::BusyMatch` in the tests; matches between the game's own computer players
    // record 1.1 to 1.5 million values). The bounds are five times that. The messages allowed
    // are ten a tick for all of the twenty minutes after which any room ends itself. A match
    // kept going past its time limit, as the developer's unlimited time does, can record more,
    // and its file is refused. Each object, object member and array element is a value. Each
    // object that is an array element is a record, which the reader makes whatever the object
    // holds: an empty one costs it some 150 bytes for two values, where an honest record costs
    // 130 bytes for 24, so that records bound what a file of empty ones takes.
    static constexpr size_t kMaxMessages = size_t{BattleServer::CBattleRoom::kMaxUpdates} * 10;
    static constexpr size_t kMaxValues = 35'000'000;
    static constexpr size_t kMaxRecords = 1'500'000;
    /// The most that a body may expand to: five times the heaviest honest match's text, which
    /// takes about six bytes a value.
    static constexpr size_t kMaxBodySize = size_t{224} << 20;
    /// A parsed line can take a hundred times its size.
    static constexpr size_t kMaxLineSize = size_t{1} << 20;

    /// Starts a new recording.
    void SetLoadStartPacket(std::shared_ptr<PVP_C_MATCH_LOAD_START> packet);
    /// Keeps a message of the battle itself while recording. The result is the last one. Each
    /// message is written out as it comes, charged to the work budget open, so that the end of a
    /// battle has only the packing left. A recording that would hold more than the reader takes
    /// is given up, and that battle leaves no replay.
    void SetPacket(const PacketPtr& o) { SetPacket(o, LineFor(*o)); }
    /// The line that keeping `o` would write, charged to the work budget open, or nothing when
    /// it writes none. The battle link pays for it before it acts on the message, so that a
    /// budget spent on it leaves the message untaken rather than shown and not recorded.
    std::optional<std::string> LineFor(const CPacketUnit& o) const;
    /// `SetPacket` with the line that `LineFor` gave for `o`, which it then makes no more.
    void SetPacket(const PacketPtr& o, std::optional<std::string> line);
    /// The recording, ready to be packed, or nothing while it has no result.
    std::optional<CReplayRecording> GetRecording() const;
    /// The recording as a file, or nothing while it has no result.
    std::optional<core::Bytes> GetZipEncryptReplayJsonData() const;

    // Files come from strangers. For a bad one these log why, give null and change nothing.
    /// Reads the header alone, which replaces the version, the id and the winner.
    Shared<Protocol::CGamePacket::ReplayInfo> GetReplayListInfo(
        const std::filesystem::path& strFile);
    /// Loads the whole replay, on the calling thread.
    std::shared_ptr<CReplayUserAndTeamInfo> GetReplayTeamInfo(const std::filesystem::path& strFile);

    /// Where the body of the replay loaded last stands.
    enum class BodyState { Ready, Reading, Broken };
    /// Loads the header, as `GetReplayTeamInfo` does, and reads the body on a thread of its own,
    /// since unpacking and parsing the body of a long battle take seconds: the same bounds hold
    /// there. The loaded messages are empty ones until `TakeBody` gives `Ready`. A body still
    /// being read for an earlier call is given up, and what that call loaded is let go on the new
    /// thread, where its size costs no frame.
    std::shared_ptr<CReplayUserAndTeamInfo> SelectReplay(const std::filesystem::path& strFile);
    /// Puts the body of `SelectReplay` in place once it has been read, and never waits for it. A
    /// body that cannot be read is logged, and the replay stays `Broken` until the next one.
    BodyState TakeBody();

    int nVer() const { return header_.m_nVer; }
    const ObjectId& ReplayIdx() const { return header_.m_ReplayIdx; }
    TEAM GetReplayWinTeam() const { return static_cast<TEAM>(header_.m_ReplayInfo->bWinTeam); }

    // The loaded replay. The messages are empty ones until a file has been read.
    /// What lies between the load-start and the result.
    const std::vector<PacketPtr>& listPacket() const { return body_.m_listPacket; }
    std::shared_ptr<PVP_C_MATCH_LOAD_START> GetLoadStartPacket() const {
        return body_.m_LoadStartPacket;
    }
    std::shared_ptr<PVP_C_MATCH_RESULT> GetReplayResult() const { return body_.m_MatchResult; }
    /// The reference id of each card that the team played, in order.
    std::vector<int> GetAllUseUnitList(TEAM teamFlag) const;

private:
    struct Header {
        int m_nVer = 0;
        ObjectId m_ReplayIdx;
        Shared<Protocol::CGamePacket::ReplayInfo> m_ReplayInfo =
            New<Protocol::CGamePacket::ReplayInfo>();
        CReplayTeamInfo m_ReplayTeamInfo;
    };
    struct Body {
        std::shared_ptr<PVP_C_MATCH_LOAD_START> m_LoadStartPacket =
            std::make_shared<PVP_C_MATCH_LOAD_START>();
        std::vector<PacketPtr> m_listPacket;
        std::shared_ptr<PVP_C_MATCH_RESULT> m_MatchResult = std::make_shared<PVP_C_MATCH_RESULT>();
    };

    /// What the thread that reads a body gives: the body, with the version and the id that it
    /// names, or why it cannot be read.
    struct BodyRead {
        std::optional<Body> body;
        int version = 0;
        ObjectId id;
        std::string error;
    };

    bool Read(const std::filesystem::path& strFile, bool bHeader);
    /// Ends a body's reading under way, for a body read at once.
    void StopReadingBody();
    static Header ParseHeader(std::string_view text);
    /// The body's opening line replaces the version and the id. Parsing ends with an error once
    /// `stop` is requested.
    static Body ParseBody(std::string_view text, int& version, ObjectId& id,
                          std::stop_token stop = {});
    static BodyRead ReadBody(core::ByteSpan encrypted, const core::Bytes& key,
                             const core::Bytes& iv, std::stop_token stop);

    /// Whether `o` is written to the recording as it comes.
    bool Records(const CPacketUnit& o) const;
    void GiveUpRecording(std::string_view why);

    bool m_bPacketSet = false;
    std::shared_ptr<PVP_C_MATCH_LOAD_START> recorded_start_;
    /// The lines of the messages between the load-start and the result. Once a recording has
    /// ended, a new one starts a new text, so that a packing under way reads one that no longer
    /// changes.
    std::shared_ptr<std::string> recorded_;
    size_t recorded_messages_ = 0;
    core::JsonTally recorded_tally_;
    PacketPtr recorded_result_;
    Header header_;
    Body body_;
    BodyState body_state_ = BodyState::Ready;
    std::filesystem::path body_file_;
    std::future<BodyRead> body_read_;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread body_reader_;
};

}  // namespace PVPServer
