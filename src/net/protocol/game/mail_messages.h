// The game server's messages for the three mailboxes and attendance.
#pragma once

#include "core/clock.h"
#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"
#include "net/protocol/game/social_records.h"

namespace Protocol::CGamePacket {

/// Open the reward mailbox.
struct C_G_POST_REWARD_ENTER : Message<SUP::C_G, 751> {
    NET_MESSAGE(C_G_POST_REWARD_ENTER);
};

/// The reward mails.
struct G_C_POST_REWARD_ENTER : Message<SUP::G_C, 752> {
    List<CPostReward> listPostReward;
    NET_MESSAGE(G_C_POST_REWARD_ENTER, listPostReward);
};

/// Read a reward mail.
struct C_G_POST_REWARD_OPEN : Message<SUP::C_G, 753> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_REWARD_OPEN, PostIdx);
};

/// The mail, its receive time and contents.
struct G_C_POST_REWARD_OPEN : Message<SUP::G_C, 754> {
    Shared<CPostReward> PostReward = New<CPostReward>();
    core::DateTime dtRecvTime = core::Clock::Now();
    std::string strContents;

    NET_MESSAGE(G_C_POST_REWARD_OPEN, PostReward, dtRecvTime, strContents);
};

/// Take a reward mail's attachments.
struct C_G_POST_REWARD_RECV : Message<SUP::C_G, 755> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_REWARD_RECV, PostIdx);
};

/// Cards and goods gained, the cube opened (`nCubeRefId`) and its cards.
struct G_C_POST_REWARD_RECV : Message<SUP::G_C, 756> {
    ObjectId PostIdx;
    List<CInvenCardAddInfo> listCard;
    List<CGoodsAddInfo> listGoods;
    int nCubeRefId = 0;
    List<CInvenCardInfo> listCubeCard;

    NET_MESSAGE(G_C_POST_REWARD_RECV, PostIdx, listCard, listGoods, nCubeRefId, listCubeCard);
};

/// Take all reward mails.
struct C_G_POST_REWARD_ALL_RECV : Message<SUP::C_G, 757> {
    NET_MESSAGE(C_G_POST_REWARD_ALL_RECV);
};

/// The mails taken, cards and goods gained.
struct G_C_POST_REWARD_ALL_RECV : Message<SUP::G_C, 758> {
    List<ObjectId> listPostIdx;
    List<CInvenCardAddInfo> listCard;
    List<CGoodsAddInfo> listGoods;

    NET_MESSAGE(G_C_POST_REWARD_ALL_RECV, listPostIdx, listCard, listGoods);
};

/// Open the purchase mailbox.
struct C_G_POST_CASH_ENTER : Message<SUP::C_G, 771> {
    NET_MESSAGE(C_G_POST_CASH_ENTER);
};

/// The purchase mails.
struct G_C_POST_CASH_ENTER : Message<SUP::G_C, 772> {
    List<CPostCash> listPostCash;
    NET_MESSAGE(G_C_POST_CASH_ENTER, listPostCash);
};

/// Read a purchase mail.
struct C_G_POST_CASH_OPEN : Message<SUP::C_G, 773> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_CASH_OPEN, PostIdx);
};

/// The mail and its contents.
struct G_C_POST_CASH_OPEN : Message<SUP::G_C, 774> {
    Shared<CPostCash> PostCash = New<CPostCash>();
    std::string strContents;

    NET_MESSAGE(G_C_POST_CASH_OPEN, PostCash, strContents);
};

/// Take a purchase mail's content.
struct C_G_POST_CASH_RECV : Message<SUP::C_G, 775> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_CASH_RECV, PostIdx);
};

struct G_C_POST_CASH_RECV : Message<SUP::G_C, 776> {
    ObjectId PostIdx;
    List<CInvenCardAddInfo> listCard;
    List<CGoodsAddInfo> listGoods;
    int nCubeRefId = 0;
    List<CInvenCardInfo> listCubeCard;

    NET_MESSAGE(G_C_POST_CASH_RECV, PostIdx, listCard, listGoods, nCubeRefId, listCubeCard);
};

/// Take all purchase mails.
struct C_G_POST_CASH_ALL_RECV : Message<SUP::C_G, 777> {
    NET_MESSAGE(C_G_POST_CASH_ALL_RECV);
};

struct G_C_POST_CASH_ALL_RECV : Message<SUP::G_C, 778> {
    List<ObjectId> listPostIdx;
    List<CInvenCardAddInfo> listCard;
    List<CGoodsAddInfo> listGoods;

    NET_MESSAGE(G_C_POST_CASH_ALL_RECV, listPostIdx, listCard, listGoods);
};

/// Open the friend mailbox.
struct C_G_POST_FRIEND_ENTER : Message<SUP::C_G, 791> {
    NET_MESSAGE(C_G_POST_FRIEND_ENTER);
};

/// The friend notes.
struct G_C_POST_FRIEND_ENTER : Message<SUP::G_C, 792> {
    List<CPostFriend> listPostFriend;
    NET_MESSAGE(G_C_POST_FRIEND_ENTER, listPostFriend);
};

/// Read a friend note.
struct C_G_POST_FRIEND_OPEN : Message<SUP::C_G, 793> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_FRIEND_OPEN, PostIdx);
};

/// The note and its contents.
struct G_C_POST_FRIEND_OPEN : Message<SUP::G_C, 794> {
    Shared<CPostFriend> PostFriend = New<CPostFriend>();
    std::string strContents;

    NET_MESSAGE(G_C_POST_FRIEND_OPEN, PostFriend, strContents);
};

/// Delete a friend note.
struct C_G_POST_FRIEND_DELETE : Message<SUP::C_G, 795> {
    ObjectId PostIdx;
    NET_MESSAGE(C_G_POST_FRIEND_DELETE, PostIdx);
};

/// Deleted.
struct G_C_POST_FRIEND_DELETE : Message<SUP::G_C, 796> {
    ObjectId PostIdx;
    NET_MESSAGE(G_C_POST_FRIEND_DELETE, PostIdx);
};

/// Delete all friend notes.
struct C_G_POST_FRIEND_ALL_DELETE : Message<SUP::C_G, 797> {
    NET_MESSAGE(C_G_POST_FRIEND_ALL_DELETE);
};

/// The notes left.
struct G_C_POST_FRIEND_ALL_DELETE : Message<SUP::G_C, 798> {
    List<CPostFriend> listPostFriend;
    NET_MESSAGE(G_C_POST_FRIEND_ALL_DELETE, listPostFriend);
};

/// Send a note to a friend.
struct C_G_POST_FRIEND_SEND : Message<SUP::C_G, 799> {
    ObjectId FrUserIdx;
    std::string strTitle;
    std::string strContents;

    NET_MESSAGE(C_G_POST_FRIEND_SEND, FrUserIdx, strTitle, strContents);
};

/// Sent.
struct G_C_POST_FRIEND_SEND : Message<SUP::G_C, 800> {
    ObjectId FrUserIdx;
    NET_MESSAGE(G_C_POST_FRIEND_SEND, FrUserIdx);
};

/// Reserved: the client does not use it.
struct C_G_ATTENDANCE_ENTER : Message<SUP::C_G, 841> {
    NET_MESSAGE(C_G_ATTENDANCE_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_ATTENDANCE_ENTER : Message<SUP::G_C, 842> {
    int16_t sCompleteCount = 0;
    NET_MESSAGE(G_C_ATTENDANCE_ENTER, sCompleteCount);
};

}  // namespace Protocol::CGamePacket
