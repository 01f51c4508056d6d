// The match server's records, which also travel in the client's friend-match messages.
#pragma once

#include "net/packet/record.h"

namespace Protocol::CMatchPacket {

using namespace NetworkLib;

/// One player of a match.
struct CMatchUser : CNetObjTypeBase {
    /// Id of the game server the player is on.
    int16_t sSvrId = 0;
    ObjectId UserIdx;
    std::string strNickName;
    int nProfileId = 0;
    std::string strClanName;
    int nClanMarkId = 0;
    int16_t sLevel = 0;
    int nPvpPoint = 0;
    int16_t sPvpWin = 0;
    int16_t sPvpLoss = 0;
    int16_t sPvpTie = 0;

    void Copy(const CMatchUser& mu) { *this = mu; }

    NET_RECORD(CMatchUser, sSvrId, UserIdx, strNickName, nProfileId, strClanName, nClanMarkId,
               sLevel, nPvpPoint, sPvpWin, sPvpLoss, sPvpTie);
};

/// A friend-match invitation from `ReqUser` to `ResUser`.
struct CFriendMatch : CNetObjTypeBase {
    Shared<CMatchUser> ReqUser = New<CMatchUser>();
    Shared<CMatchUser> ResUser = New<CMatchUser>();

    void Copy(const CFriendMatch& fm) {
        ReqUser->Copy(*fm.ReqUser);
        ResUser->Copy(*fm.ResUser);
    }

    NET_RECORD(CFriendMatch, ReqUser, ResUser);
};

}  // namespace Protocol::CMatchPacket
