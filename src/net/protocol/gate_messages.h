// The gate server's messages, which log a player in and name the game server.
#pragma once

#include "net/packet/packet_unit.h"

namespace Protocol::CGatePacket {

using namespace NetworkLib;

/// First request after the gate link opens; sent by the gate proxy.
struct C_A_REQ_HASH_TOKEN : Message<SUP::C_A, 101> {
    NET_MESSAGE(C_A_REQ_HASH_TOKEN);
};

/// Answer; on success the client stores the player's platform member number (or, when the platform
/// gives none, the device's unique id) as its login id and sends `C_A_LOGIN`.
struct A_C_REQ_HASH_TOKEN : Message<SUP::A_C, 102> {
    NET_MESSAGE(A_C_REQ_HASH_TOKEN);
};

/// Gate login.
struct C_A_LOGIN : Message<SUP::C_A, 103> {
    int nSvcID = 0;
    std::string strPubID;
    std::string strPubToken;
    int nPubType = 6;
    std::string strVpaCode;
    std::string strCountryCode;
    int16_t sMarketType = 0;
    std::string strClientVer;
    uint8_t bDevideType = 0;

    NET_MESSAGE(C_A_LOGIN, nSvcID, strPubID, strPubToken, nPubType, strVpaCode, strCountryCode,
                sMarketType, strClientVer, bDevideType);
};

/// Login answer. On success the client keeps `PubIdx` (the publisher-side user index) and
/// `LoginKey`, marks itself logged in and opens the game-server connection at `strUrl`.
struct A_C_LOGIN : Message<SUP::A_C, 104> {
    int nSvcID = 0;
    std::string strPubID;
    std::string strPubToken;
    int nPubType = 6;
    uint64_t PubIdx = 0;
    uint64_t LoginKey = 0;
    int16_t sServerId = 0;
    std::string strUrl;
    std::string strVpaCode;
    bool bIssueMsg = false;
    std::string strMsg;

    NET_MESSAGE(A_C_LOGIN, nSvcID, strPubID, strPubToken, nPubType, PubIdx, LoginKey, sServerId,
                strUrl, strVpaCode, bIssueMsg, strMsg);
};

/// Reserved: the client does not use it.
struct C_A_CONNECT : Message<SUP::C_A, 105> {
    std::string strData;
    NET_MESSAGE(C_A_CONNECT, strData);
};

/// Reserved: the client does not use it.
struct A_C_CONNECT : Message<SUP::A_C, 106> {
    std::string strData;
    NET_MESSAGE(A_C_CONNECT, strData);
};

/// Reserved: the client does not use it.
struct C_A_TEST_SPEED : Message<SUP::C_A, 107> {
    std::string strData;
    NET_MESSAGE(C_A_TEST_SPEED, strData);
};

/// Reserved: the client does not use it.
struct A_C_TEST_SPEED : Message<SUP::A_C, 108> {
    std::string strData;
    NET_MESSAGE(A_C_TEST_SPEED, strData);
};

}  // namespace Protocol::CGatePacket
