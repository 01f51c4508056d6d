// The game server's messages for friends, presents and friend matches.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/shop_records.h"
#include "net/protocol/game/social_records.h"
#include "net/protocol/match_records.h"

namespace Protocol::CGamePacket {

using CMatchPacket::CFriendMatch;

/// Search a player by the platform member code typed in.
struct C_G_FRIEND_REQ_SEARCH : Message<SUP::C_G, 701> {
    std::string strVPA;
    NET_MESSAGE(C_G_FRIEND_REQ_SEARCH, strVPA);
};

/// The players found.
struct G_C_FRIEND_REQ_SEARCH : Message<SUP::G_C, 702> {
    List<CFriendRecommand> listSearchedUser;
    NET_MESSAGE(G_C_FRIEND_REQ_SEARCH, listSearchedUser);
};

/// Send a friend request.
struct C_G_FRIEND_REQ_ADD : Message<SUP::C_G, 703> {
    ObjectId oiFriendUserIdx;
    NET_MESSAGE(C_G_FRIEND_REQ_ADD, oiFriendUserIdx);
};

/// The new pending request.
struct G_C_FRIEND_REQ_ADD : Message<SUP::G_C, 704> {
    Shared<CFriendWait> FriendWait = New<CFriendWait>();
    NET_MESSAGE(G_C_FRIEND_REQ_ADD, FriendWait);
};

/// Open the friend-request tab.
struct C_G_FRIEND_REQ_ENTER : Message<SUP::C_G, 705> {
    NET_MESSAGE(C_G_FRIEND_REQ_ENTER);
};

/// Recommended players and pending requests.
struct G_C_FRIEND_REQ_ENTER : Message<SUP::G_C, 706> {
    List<CFriendRecommand> listFriendRecommand;
    List<CFriendWait> listFriendWait;

    NET_MESSAGE(G_C_FRIEND_REQ_ENTER, listFriendRecommand, listFriendWait);
};

/// Accept a friend request.
struct C_G_FRIEND_REQ_ACCEPT : Message<SUP::C_G, 707> {
    ObjectId UserIdx;
    NET_MESSAGE(C_G_FRIEND_REQ_ACCEPT, UserIdx);
};

/// Accepted.
struct G_C_FRIEND_REQ_ACCEPT : Message<SUP::G_C, 708> {
    ObjectId UserIdx;
    NET_MESSAGE(G_C_FRIEND_REQ_ACCEPT, UserIdx);
};

/// Refuse a friend request.
struct C_G_FRIEND_REQ_CANCEL : Message<SUP::C_G, 709> {
    ObjectId UserIdx;
    NET_MESSAGE(C_G_FRIEND_REQ_CANCEL, UserIdx);
};

/// Refused.
struct G_C_FRIEND_REQ_CANCEL : Message<SUP::G_C, 710> {
    ObjectId UserIdx;
    NET_MESSAGE(G_C_FRIEND_REQ_CANCEL, UserIdx);
};

/// Open the friend list.
struct C_G_FRIEND_ENTER : Message<SUP::C_G, 711> {
    NET_MESSAGE(C_G_FRIEND_ENTER);
};

/// The friends.
struct G_C_FRIEND_ENTER : Message<SUP::G_C, 712> {
    List<CFriend> listFriend;
    NET_MESSAGE(G_C_FRIEND_ENTER, listFriend);
};

/// Remove a friend.
struct C_G_FRIEND_DEL : Message<SUP::C_G, 713> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_DEL, FrUserIdx);
};

/// Removed; the client asks for the friend list again.
struct G_C_FRIEND_DEL : Message<SUP::G_C, 714> {
    ObjectId FrUserIdx;
    NET_MESSAGE(G_C_FRIEND_DEL, FrUserIdx);
};

/// Reserved: the client does not use it.
struct C_G_FRIEND_RANK_ENTER : Message<SUP::C_G, 715> {
    NET_MESSAGE(C_G_FRIEND_RANK_ENTER);
};

/// The friend ranking.
struct G_C_FRIEND_RANK_ENTER : Message<SUP::G_C, 716> {
    List<CFriendRank> listFriendRank;
    NET_MESSAGE(G_C_FRIEND_RANK_ENTER, listFriendRank);
};

/// Reserved: the client does not use it.
struct C_G_FRIEND_INFO : Message<SUP::C_G, 717> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_INFO, FrUserIdx);
};

/// Reserved: the client does not use it.
struct G_C_FRIEND_INFO : Message<SUP::G_C, 718> {
    ObjectId FrUserIdx;
    List<int> listRefCardID;

    NET_MESSAGE(G_C_FRIEND_INFO, FrUserIdx, listRefCardID);
};

/// Invite a friend to a friendly match.
struct C_G_FRIEND_MATCH_REQ_FROM : Message<SUP::C_G, 719> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_MATCH_REQ_FROM, FrUserIdx);
};

/// The invitation as sent.
struct G_C_FRIEND_MATCH_REQ_FROM : Message<SUP::G_C, 720> {
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();
    NET_MESSAGE(G_C_FRIEND_MATCH_REQ_FROM, FrMatch);
};

/// Reserved: the client does not use it.
struct C_G_FRIEND_MATCH_REQ_TO : Message<SUP::C_G, 721> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_MATCH_REQ_TO, FrUserIdx);
};

/// An invitation received from a friend.
struct G_C_FRIEND_MATCH_REQ_TO : Message<SUP::G_C, 722> {
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();
    NET_MESSAGE(G_C_FRIEND_MATCH_REQ_TO, FrMatch);
};

/// The answer to an invitation (`bPermission` a `PVP_PERMISSION`: UNABLE 0, ACCEPT 1, REFUSE 2)
/// with a copy of the invitation.
struct C_G_FRIEND_MATCH_RES_FROM : Message<SUP::C_G, 723> {
    uint8_t bPermission = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(C_G_FRIEND_MATCH_RES_FROM, bPermission, FrMatch);
};

/// The answer as sent.
struct G_C_FRIEND_MATCH_RES_FROM : Message<SUP::G_C, 724> {
    uint8_t bPermission = 0;
    NET_MESSAGE(G_C_FRIEND_MATCH_RES_FROM, bPermission);
};

/// Reserved: the client does not use it.
struct C_G_FRIEND_MATCH_RES_TO : Message<SUP::C_G, 725> {
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();
    NET_MESSAGE(C_G_FRIEND_MATCH_RES_TO, FrMatch);
};

/// The friend's answer to the player's invitation.
struct G_C_FRIEND_MATCH_RES_TO : Message<SUP::G_C, 726> {
    uint8_t bPermission = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(G_C_FRIEND_MATCH_RES_TO, bPermission, FrMatch);
};

/// Cancel a friendly match.
struct C_G_FRIEND_MATCH_CANCEL : Message<SUP::C_G, 727> {
    NET_MESSAGE(C_G_FRIEND_MATCH_CANCEL);
};

/// Cancelled.
struct G_C_FRIEND_MATCH_CANCEL : Message<SUP::G_C, 728> {
    NET_MESSAGE(G_C_FRIEND_MATCH_CANCEL);
};

/// Send a present to one friend.
struct C_G_FRIEND_PRESENT_SEND : Message<SUP::C_G, 729> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_PRESENT_SEND, FrUserIdx);
};

/// Sent.
struct G_C_FRIEND_PRESENT_SEND : Message<SUP::G_C, 730> {
    ObjectId FrUserIdx;
    bool bSendPresent = false;

    NET_MESSAGE(G_C_FRIEND_PRESENT_SEND, FrUserIdx, bSendPresent);
};

/// Take a friend's present.
struct C_G_FRIEND_PRESENT_RECV : Message<SUP::C_G, 731> {
    ObjectId FrUserIdx;
    NET_MESSAGE(C_G_FRIEND_PRESENT_RECV, FrUserIdx);
};

/// Taken, with the goods gained.
struct G_C_FRIEND_PRESENT_RECV : Message<SUP::G_C, 732> {
    ObjectId FrUserIdx;
    bool bRecvPresent = false;
    List<CGoodsAddInfo> listGoods;

    NET_MESSAGE(G_C_FRIEND_PRESENT_RECV, FrUserIdx, bRecvPresent, listGoods);
};

/// Send presents to all friends.
struct C_G_FRIEND_PRESENT_SEND_ALL : Message<SUP::C_G, 733> {
    NET_MESSAGE(C_G_FRIEND_PRESENT_SEND_ALL);
};

/// The friends served.
struct G_C_FRIEND_PRESENT_SEND_ALL : Message<SUP::G_C, 734> {
    List<CFriendPresentSend> listSend;
    NET_MESSAGE(G_C_FRIEND_PRESENT_SEND_ALL, listSend);
};

/// Take all presents.
struct C_G_FRIEND_PRESENT_RECV_ALL : Message<SUP::C_G, 735> {
    NET_MESSAGE(C_G_FRIEND_PRESENT_RECV_ALL);
};

/// Goods gained and the friends whose presents were taken.
struct G_C_FRIEND_PRESENT_RECV_ALL : Message<SUP::G_C, 736> {
    List<CGoodsAddInfo> listGoods;
    List<CFriendPresentRecv> listRecv;

    NET_MESSAGE(G_C_FRIEND_PRESENT_RECV_ALL, listGoods, listRecv);
};

/// Ask whether a player is a friend (chat profile button).
struct C_G_FRIEND_CHECK : Message<SUP::C_G, 737> {
    ObjectId oiFrIdx;
    NET_MESSAGE(C_G_FRIEND_CHECK, oiFrIdx);
};

/// The answer.
struct G_C_FRIEND_CHECK : Message<SUP::G_C, 738> {
    bool bIsFriend = false;
    NET_MESSAGE(G_C_FRIEND_CHECK, bIsFriend);
};

}  // namespace Protocol::CGamePacket
