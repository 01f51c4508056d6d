// The game server's messages for the tutorial.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Reserved: the client does not use it.
struct C_G_TUTORIAL_INFO : Message<SUP::C_G, 651> {
    NET_MESSAGE(C_G_TUTORIAL_INFO);
};

/// Reserved: the client does not use it.
struct G_C_TUTORIAL_INFO : Message<SUP::G_C, 652> {
    List<CTutoInfo> listTutoInfo;
    NET_MESSAGE(G_C_TUTORIAL_INFO, listTutoInfo);
};

/// A tutorial step done (`nTutoID` a `TUTORIAL_INDEX`); one sender form adds a stage record's id,
/// another the nickname (for the nickname step, 4).
struct C_G_TUTORIAL_EVENT : Message<SUP::C_G, 653> {
    int nTutoID = 0;
    ObjectId oiChapterIdx;
    std::string strNickName;

    NET_MESSAGE(C_G_TUTORIAL_EVENT, nTutoID, oiChapterIdx, strNickName);
};

/// The step's rewards and results.
struct G_C_TUTORIAL_EVENT : Message<SUP::G_C, 654> {
    int nTutoID = 0;
    List<CInvenCardInfo> listCard;
    List<CInvenCardInfo> listCubeCard;
    ObjectId oiChapterIdx;
    Shared<G_C_SINGLE_AUTO_REG> SingleAutoReg = New<G_C_SINGLE_AUTO_REG>();
    std::string strNickName;
    Shared<CInvenCardInfo> CardInfo = New<CInvenCardInfo>();
    Shared<CGoodsAddInfo> GoodsInfo = New<CGoodsAddInfo>();

    NET_MESSAGE(G_C_TUTORIAL_EVENT, nTutoID, listCard, listCubeCard, oiChapterIdx, SingleAutoReg,
                strNickName, CardInfo, GoodsInfo);
};

}  // namespace Protocol::CGamePacket
