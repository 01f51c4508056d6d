// The game server's messages for profiles and nicknames.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/pvp_records.h"

namespace Protocol::CGamePacket {

/// Ask for another player's profile.
struct C_G_PLAYER_INFO : Message<SUP::C_G, 1101> {
    ObjectId UserIdx;
    NET_MESSAGE(C_G_PLAYER_INFO, UserIdx);
};

/// The profile.
struct G_C_PLAYER_INFO : Message<SUP::G_C, 1102> {
    Shared<CPlayerInfo> PlayerInfo = New<CPlayerInfo>();
    NET_MESSAGE(G_C_PLAYER_INFO, PlayerInfo);
};

/// Change the profile picture.
struct C_G_PLAYER_PROFILE_CHANGE : Message<SUP::C_G, 1103> {
    int nProfileID = 0;
    NET_MESSAGE(C_G_PLAYER_PROFILE_CHANGE, nProfileID);
};

/// The new profile picture.
struct G_C_PLAYER_PROFILE_CHANGE : Message<SUP::G_C, 1104> {
    int nProfileID = 0;
    NET_MESSAGE(G_C_PLAYER_PROFILE_CHANGE, nProfileID);
};

/// Change the nickname, using the nickname item when `bItemUse`.
struct C_G_PLAYER_NICKNAME_CHANGE : Message<SUP::C_G, 1105> {
    std::string strNickName;
    bool bItemUse = false;

    NET_MESSAGE(C_G_PLAYER_NICKNAME_CHANGE, strNickName, bItemUse);
};

/// The new nickname, diamonds left, the next nickname item and the item stack after use.
struct G_C_PLAYER_NICKNAME_CHANGE : Message<SUP::G_C, 1106> {
    std::string strNickName;
    bool bItemUse = false;
    uint64_t ulDia = 0;
    int nRefNextNickNameInitItem = 0;
    Shared<CInvenItemInfo> InvenItem;

    NET_MESSAGE(G_C_PLAYER_NICKNAME_CHANGE, strNickName, bItemUse, ulDia, nRefNextNickNameInitItem,
                InvenItem);
};

}  // namespace Protocol::CGamePacket
