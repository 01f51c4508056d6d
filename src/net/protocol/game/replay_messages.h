// The game server's messages for stored replays.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/pvp_records.h"

namespace Protocol::CGamePacket {

/// Ask to watch a stored replay: `bRanker` (the client always sends false) and the replay's id,
/// parsed from the replay file's name.
struct C_G_REPLAY_START : Message<SUP::C_G, 1051> {
    bool bRanker = false;
    ObjectId oiReplayIdx;

    NET_MESSAGE(C_G_REPLAY_START, bRanker, oiReplayIdx);
};

/// Allowed: the replay's id and the replay format version `nVer`; the battle connection then plays
/// the file locally.
struct G_C_REPLAY_START : Message<SUP::G_C, 1052> {
    bool bRanker = false;
    int nVer = 0;
    ObjectId oiReplayIdx;

    NET_MESSAGE(G_C_REPLAY_START, bRanker, nVer, oiReplayIdx);
};

/// Ask for the top players' replays.
struct C_G_REPLAY_RANKER_LIST : Message<SUP::C_G, 1053> {
    NET_MESSAGE(C_G_REPLAY_RANKER_LIST);
};

/// The address under which replays are downloaded and the replay summaries.
struct G_C_REPLAY_RANKER_LIST : Message<SUP::G_C, 1054> {
    std::string strReplayUrl;
    /// Empty when the key is missing; a null in the reply reads as null, which means no list.
    List<ReplayInfo> listReplayInfo;

    NET_MESSAGE(G_C_REPLAY_RANKER_LIST, strReplayUrl, listReplayInfo);
};

}  // namespace Protocol::CGamePacket
