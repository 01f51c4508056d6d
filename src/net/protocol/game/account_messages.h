// The game server's messages for login, lobby entry, keep-alive, push switches and badges.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Game-server login, the first message on the game-server connection.
struct C_G_LOGIN : Message<SUP::C_G, 101> {
    int nSvcID = 0;
    std::string strPubID;
    int nPubType = 6;
    uint64_t PubIdx = 0;
    uint64_t LoginKey = 0;
    uint8_t bDevideType = 0;
    std::string strDeviceNum;
    std::string strOSVer;
    std::string strCountryCode;
    int16_t sMarketType = 0;
    std::string strClientVer;
    int nSNSType = -1;
    List<PushOption> listPushOption;
    bool bForceTuto = false;

    NET_MESSAGE(C_G_LOGIN, nSvcID, strPubID, nPubType, PubIdx, LoginKey, bDevideType, strDeviceNum,
                strOSVer, strCountryCode, sMarketType, strClientVer, nSNSType, listPushOption,
                bForceTuto);
};

/// Login answer.
struct G_C_LOGIN : Message<SUP::G_C, 102> {
    std::string strPubID;
    ObjectId oiUserIdx;
    bool bTutorial = false;
    std::string strNickName;
    std::string strSvrUrl;
    uint64_t LoginKey = 0;
    bool bForceTuto = false;
    int nGameReconnectKey = 0;

    NET_MESSAGE(G_C_LOGIN, strPubID, oiUserIdx, bTutorial, strNickName, strSvrUrl, LoginKey,
                bForceTuto, nGameReconnectKey);
};

/// Logout, sent when the client shuts its connections.
struct C_G_LOGOUT : Message<SUP::C_G, 103> {
    NET_MESSAGE(C_G_LOGOUT);
};

/// Logout answer; only its error number is logged.
struct G_C_LOGOUT : Message<SUP::G_C, 104> {
    NET_MESSAGE(G_C_LOGOUT);
};

/// Reserved: the client does not use it.
struct C_G_REQ_LOGOUT : Message<SUP::C_G, 105> {
    NET_MESSAGE(C_G_REQ_LOGOUT);
};

/// The server ends the login: the client closes its connections and shows a popup with the text of
/// `sError`, which here is the reason, not a failure of a request.
struct G_C_REQ_LOGOUT : Message<SUP::G_C, 106> {
    NET_MESSAGE(G_C_REQ_LOGOUT);
};

/// Reserved: the client does not use it.
struct C_G_REQ_RELOGIN : Message<SUP::C_G, 107> {
    NET_MESSAGE(C_G_REQ_RELOGIN);
};

/// The server asks the client to log in again; `sInfo` is logged; with `sError` 0 the client runs
/// its re-login.
struct G_C_REQ_RELOGIN : Message<SUP::G_C, 108> {
    int16_t sInfo = 0;
    NET_MESSAGE(G_C_REQ_RELOGIN, sInfo);
};

/// Create the player with a nickname.
struct C_G_CHARACTER_CREATE : Message<SUP::C_G, 109> {
    std::string strNickName;
    NET_MESSAGE(C_G_CHARACTER_CREATE, strNickName);
};

/// Creation answer: user id, nickname, whether the nickname was taken (`bDuplicateNickName`) and
/// the reconnect key; on success the nickname popup closes and the lobby loads.
struct G_C_CHARACTER_CREATE : Message<SUP::G_C, 110> {
    ObjectId oiUserIdx;
    std::string strNickName;
    bool bDuplicateNickName = false;
    int nGameReconnectKey = 0;

    NET_MESSAGE(G_C_CHARACTER_CREATE, oiUserIdx, strNickName, bDuplicateNickName,
                nGameReconnectKey);
};

/// Delete the player.
struct C_G_CHARACTER_REMOVE : Message<SUP::C_G, 111> {
    NET_MESSAGE(C_G_CHARACTER_REMOVE);
};

/// Deletion answer.
struct G_C_CHARACTER_REMOVE : Message<SUP::G_C, 112> {
    NET_MESSAGE(G_C_CHARACTER_REMOVE);
};

/// Enter the lobby; `bNewCard` from the caller.
struct C_G_MAIN_ENTER : Message<SUP::C_G, 113> {
    uint8_t bGameMode = 0;
    uint8_t bGameResult = 0;
    bool bNewCard = false;
    int16_t sPveWinCount = 0;

    NET_MESSAGE(C_G_MAIN_ENTER, bGameMode, bGameResult, bNewCard, sPveWinCount);
};

/// The lobby's start data.
struct G_C_MAIN_ENTER : Message<SUP::G_C, 114> {
    Shared<CUserInfo> UserInfo = New<CUserInfo>();
    Shared<CCahtServerInfo> ChatServerInfo = New<CCahtServerInfo>();
    bool bInvenCardInfo = false;
    bool bInvenItemInfo = false;
    bool bChapterInfo = false;
    bool bTutorialCmpl = false;
    List<CInvenCardInfo> listInvenCard;
    List<CInvenItemInfo> listInvenItem;
    List<CChapterInfo> listChapterInfo;
    List<CTutoInfo> listTutoInfo;
    List<core::DateTime> listFreeCubeTime;
    core::DateTime FreeCubeWinTime;
    core::DateTime PvpRewardOpenTime;
    List<CZVB_Finish> listRestoreResult;
    bool bMonthPackage = false;
    int nMPRemainDate = 0;
    bool bProvidedToday = false;
    bool bIsFirstLogin = false;
    bool bIsFirstClanJoin = false;
    bool bIsFirstLeagueEntry = false;
    int nMonthPackageCond = 0;

    NET_MESSAGE(G_C_MAIN_ENTER, UserInfo, ChatServerInfo, bInvenCardInfo, bInvenItemInfo,
                bChapterInfo, bTutorialCmpl, listInvenCard, listInvenItem, listChapterInfo,
                listTutoInfo, listFreeCubeTime, FreeCubeWinTime, PvpRewardOpenTime,
                listRestoreResult, bMonthPackage, nMPRemainDate, bProvidedToday, bIsFirstLogin,
                bIsFirstClanJoin, bIsFirstLeagueEntry, nMonthPackageCond);
};

/// A developer command typed into the lobby's hidden input.
struct C_G_CHEAT_MESSAGE : Message<SUP::C_G, 115> {
    std::string strCheatMsg;
    NET_MESSAGE(C_G_CHEAT_MESSAGE, strCheatMsg);
};

/// The command echoed; on success the game restarts.
struct G_C_CHEAT_MESSAGE : Message<SUP::G_C, 116> {
    std::string strCheatMsg;
    NET_MESSAGE(G_C_CHEAT_MESSAGE, strCheatMsg);
};

/// Reconnection to the game server is the Socket.IO connection's own, with the query values set
/// from `G_C_LOGIN`.
struct C_G_RECONNECT : Message<SUP::C_G, 117> {
    NET_MESSAGE(C_G_RECONNECT);
};

/// The server's answer after a reconnection; the game connection handles it itself and renews the
/// reconnect query values from `oiUserIdx` and `nGameReconnectKey`.
struct G_C_RECONNECT : Message<SUP::G_C, 118> {
    ObjectId oiUserIdx;
    int nGameReconnectKey = 0;

    NET_MESSAGE(G_C_RECONNECT, oiUserIdx, nGameReconnectKey);
};

/// Select the active deck (0 to 2).
struct C_G_CARD_MAIN_DECK_SAVE : Message<SUP::C_G, 119> {
    int16_t sMainDeck = 0;
    NET_MESSAGE(C_G_CARD_MAIN_DECK_SAVE, sMainDeck);
};

/// The active deck.
struct G_C_CARD_MAIN_DECK_SAVE : Message<SUP::G_C, 120> {
    int16_t sMainDeck = 0;
    NET_MESSAGE(G_C_CARD_MAIN_DECK_SAVE, sMainDeck);
};

/// Ping: `dPing` is the client's unscaled time in seconds at sending (set with `SetPing`).
struct C_G_PING_ECHO : Message<SUP::C_G, 121> {
    double dPing = 0;

    void SetPing(float fPing) { dPing = fPing; }

    NET_MESSAGE(C_G_PING_ECHO, dPing);
};

/// Ping echo: `dPing` comes back unchanged; the client sets its last ping to half the time since
/// then.
struct G_C_PING_ECHO : Message<SUP::G_C, 122> {
    double dPing = 0;

    float GetPing() const { return static_cast<float>(dPing); }

    NET_MESSAGE(G_C_PING_ECHO, dPing);
};

/// Keep-alive answer, sent by the game connection for every `G_C_KEEP_ALIVE` without an error.
struct C_G_KEEP_ALIVE : Message<SUP::C_G, 123> {
    NET_MESSAGE(C_G_KEEP_ALIVE);
};

/// Keep-alive from the server; handled by the game connection itself.
struct G_C_KEEP_ALIVE : Message<SUP::G_C, 124> {
    NET_MESSAGE(G_C_KEEP_ALIVE);
};

/// Sent when `G_C_LOGIN` says the player must play it.
struct C_G_OPENNING_TUTORIAL : Message<SUP::C_G, 125> {
    NET_MESSAGE(C_G_OPENNING_TUTORIAL);
};

/// Reserved: the client does not use it.
struct G_C_OPENNING_TUTORIAL : Message<SUP::G_C, 126> {
    NET_MESSAGE(G_C_OPENNING_TUTORIAL);
};

/// The five push switches, sent when the settings screen closes.
struct C_G_PUSH_OPTION : Message<SUP::C_G, 127> {
    List<PushOption> listChangedPushOpt;
    NET_MESSAGE(C_G_PUSH_OPTION, listChangedPushOpt);
};

/// Push switches saved.
struct G_C_PUSH_OPTION : Message<SUP::G_C, 128> {
    NET_MESSAGE(G_C_PUSH_OPTION);
};

/// Test id.
struct C_G_TEST1 : Message<SUP::C_G, 129> {
    NET_MESSAGE(C_G_TEST1);
};

/// Test id.
struct G_C_TEST1 : Message<SUP::G_C, 130> {
    List<uint8_t> testid = nullptr;
    int jj = 0;
    std::string strObjID;

    ObjectId ObjID() const { return ObjectId::Parse(strObjID); }

    NET_MESSAGE(G_C_TEST1, testid, jj, strObjID);
};

/// Test id.
struct C_G_TEST2 : Message<SUP::C_G, 131> {
    NET_MESSAGE(C_G_TEST2);
};

/// Test id.
struct G_C_TEST2 : Message<SUP::G_C, 132> {
    NET_MESSAGE(G_C_TEST2);
};

/// The client's lobby badges, sent after every `G_C_NOTICE` with the badge list that results from
/// it.
struct C_G_NOTICE : Message<SUP::C_G, 133> {
    List<CNewNotice> listNotice;
    NET_MESSAGE(C_G_NOTICE, listNotice);
};

/// Lobby badges set by the server; stored and shown, then answered with `C_G_NOTICE`.
struct G_C_NOTICE : Message<SUP::G_C, 134> {
    List<CNewNotice> listNotice;
    NET_MESSAGE(G_C_NOTICE, listNotice);
};

/// The application went to the background (`bOn` false) or came back (true); sent only while a
/// game connection exists.
struct C_G_CLIENT_ACTIVITY : Message<SUP::C_G, 135> {
    bool bOn = false;
    NET_MESSAGE(C_G_CLIENT_ACTIVITY, bOn);
};

/// Reserved: the client does not use it.
struct G_C_CLIENT_ACTIVITY : Message<SUP::G_C, 136> {
    bool bOn = false;
    NET_MESSAGE(G_C_CLIENT_ACTIVITY, bOn);
};

/// Test id.
struct C_G_HM_TEST : Message<SUP::C_G, 137> {
    NET_MESSAGE(C_G_HM_TEST);
};

/// Test id.
struct G_C_HM_TEST : Message<SUP::G_C, 138> {
    NET_MESSAGE(G_C_HM_TEST);
};

/// Test id with a token and an id text.
struct C_G_HM_TOKEN_TEST : Message<SUP::C_G, 139> {
    std::string token;
    std::string pid;

    NET_MESSAGE(C_G_HM_TOKEN_TEST, token, pid);
};

/// Test id.
struct G_C_HM_TOKEN_TEST : Message<SUP::G_C, 140> {
    NET_MESSAGE(G_C_HM_TOKEN_TEST);
};

/// Reserved: the client does not use it.
struct C_G_RECONNECT_LOGIN : Message<SUP::C_G, 141> {
    ObjectId oiUserIdx;
    int nGameReconnectKey = 0;

    NET_MESSAGE(C_G_RECONNECT_LOGIN, oiUserIdx, nGameReconnectKey);
};

/// Reserved: the client does not use it.
struct G_C_RECONNECT_LOGIN : Message<SUP::G_C, 142> {
    ObjectId oiUserIdx;
    int nGameReconnectKey = 0;

    NET_MESSAGE(G_C_RECONNECT_LOGIN, oiUserIdx, nGameReconnectKey);
};

/// Reserved: the client does not use it.
struct C_G_CONNECT : Message<SUP::C_G, 143> {
    NET_MESSAGE(C_G_CONNECT);
};

/// Reserved: the client does not use it.
struct G_C_CONNECT : Message<SUP::G_C, 144> {
    NET_MESSAGE(G_C_CONNECT);
};

/// The social account linked on the platform (`SNS_TYPE`: NONE -1, FACEBOOK 101, TWITTER 102,
/// GOOGLE 103, GUEST 9999).
struct C_G_SNS_ACCOUNT : Message<SUP::C_G, 145> {
    int nSNSType = -1;
    NET_MESSAGE(C_G_SNS_ACCOUNT, nSNSType);
};

/// Link saved.
struct G_C_SNS_ACCOUNT : Message<SUP::G_C, 146> {
    NET_MESSAGE(G_C_SNS_ACCOUNT);
};

}  // namespace Protocol::CGamePacket
