// The game server's records: friend and mail.
#pragma once

#include "core/clock.h"
#include "net/packet/record.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// One friend.
struct CFriend : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    int nProfileID = 0;
    int nPvpPoint = 0;
    std::string strClanName;
    int nClanMarkId = 0;
    /// A present has been sent to this friend.
    bool bSendPresent = false;
    /// A present from this friend waits to be taken.
    bool bRecvPresent = false;
    bool bConnect = false;
    core::DateTime dtDisConTime = core::Clock::Now();

    core::TimeSpan GetGapTime() const { return core::Clock::Now() - dtDisConTime; }

    NET_RECORD(CFriend, UserIdx, strNickName, nProfileID, nPvpPoint, strClanName, nClanMarkId,
               bSendPresent, bRecvPresent, bConnect, dtDisConTime);
};

/// A player offered as a friend.
struct CFriendRecommand : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    int nProfileID = 0;
    std::string strClanName;
    int nClanMarkId = 0;
    bool bConnect = false;
    core::DateTime dtDisConTime = core::Clock::Now();

    core::TimeSpan GetGapTime() const { return core::Clock::Now() - dtDisConTime; }

    NET_RECORD(CFriendRecommand, UserIdx, strNickName, nProfileID, strClanName, nClanMarkId,
               bConnect, dtDisConTime);
};

/// A pending friend request.
struct CFriendWait : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    int nProfileID = 0;
    std::string strClanName;
    int nClanMarkId = 0;
    /// Request flag; true unless the server sends otherwise.
    bool bReq = true;
    bool bConnect = false;
    core::DateTime dtDisConTime = core::Clock::Now();

    core::TimeSpan GetGapTime() const { return core::Clock::Now() - dtDisConTime; }

    NET_RECORD(CFriendWait, UserIdx, strNickName, nProfileID, strClanName, nClanMarkId, bReq,
               bConnect, dtDisConTime);
};

/// One row of the friend ranking.
struct CFriendRank : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    int nRank = 0;

    NET_RECORD(CFriendRank, UserIdx, strNickName, nRank);
};

/// A friend to whom a present was sent.
struct CFriendPresentSend : CNetObjTypeBase {
    /// The friend's user id.
    ObjectId FrUserIdx;
    bool bSendPresent = false;

    NET_RECORD(CFriendPresentSend, FrUserIdx, bSendPresent);
};

/// A friend whose present was taken.
struct CFriendPresentRecv : CNetObjTypeBase {
    /// The friend's user id.
    ObjectId FrUserIdx;
    bool bRecvPresent = false;

    NET_RECORD(CFriendPresentRecv, FrUserIdx, bRecvPresent);
};

/// One attachment of a mail.
struct CPostItemInfo : CNetObjTypeBase {
    /// Kind: 1 card, 2 item, 3 goods (a `REWARD_GOODS_TYPE`).
    uint8_t bGoodsType = 0;
    /// Reference id of the card, item or goods.
    int nRefID = 0;
    int nQuantity = 0;

    NET_RECORD(CPostItemInfo, bGoodsType, nRefID, nQuantity);
};

/// One mail of the reward mailbox.
struct CPostReward : CNetObjTypeBase {
    ObjectId PostIdx;
    /// True: title, sender and contents are plain text.
    bool bIsString = false;
    std::string strNickName;
    std::string strTitle;
    bool bRead = false;
    /// Seconds until the mail expires.
    int nRestSecond = 0;
    List<CPostItemInfo> listPostItem;

    NET_RECORD(CPostReward, PostIdx, bIsString, strNickName, strTitle, bRead, nRestSecond,
               listPostItem);
};

/// One mail of the purchase mailbox.
struct CPostCash : CNetObjTypeBase {
    ObjectId PostIdx;
    bool bIsString = false;
    std::string strNickName;
    std::string strTitle;
    bool bRead = false;
    core::DateTime dtRecvTime;
    List<CPostItemInfo> listPostItem;

    NET_RECORD(CPostCash, PostIdx, bIsString, strNickName, strTitle, bRead, dtRecvTime,
               listPostItem);
};

/// One note of the friend mailbox.
struct CPostFriend : CNetObjTypeBase {
    ObjectId PostIdx;
    std::string strNickName;
    std::string strTitle;
    core::DateTime dtRecvTime = core::Clock::Now();
    bool bRead = false;

    NET_RECORD(CPostFriend, PostIdx, strNickName, strTitle, dtRecvTime, bRead);
};

}  // namespace Protocol::CGamePacket
