// The requests about the account, the lobby and players' profiles.
#include "connection/game_proxy.h"
#include "core/log.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/player_messages.h"

using namespace Protocol::CGamePacket;

// A request without fields is sent as a temporary; the others fill in a local first.
void NiProxy_C2G::Request_C_G_LOGOUT() { Send(C_G_LOGOUT()); }

void NiProxy_C2G::Request_C_G_CHARACTER_CREATE(const std::string& nickname) {
    C_G_CHARACTER_CREATE request;
    request.strNickName = nickname;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHARACTER_REMOVE() { Send(C_G_CHARACTER_REMOVE()); }

void NiProxy_C2G::Request_C_G_MAIN_ENTER(bool new_card) {
    // Written before the send, so this line in the log does not prove that the message left: it is
    // dropped while there is no connection.
    core::LogInfo("[Send] : Request_C_G_MAIN_ENTER");
    C_G_MAIN_ENTER request;
    request.bNewCard = new_card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLIENT_ACTIVITY(bool is_paused) {
    C_G_CLIENT_ACTIVITY request;
    // The message has the opposite sense to the parameter: paused (true) goes out as `bOn` false.
    request.bOn = !is_paused;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PUSH_OPTION() {
    C_G_PUSH_OPTION request;
    // The list holds all five switches as they stand now, changed or not, so the caller need not
    // track which one was touched.
    request.listChangedPushOpt = GetPushOption();
    Send(request);
}

void NiProxy_C2G::Request_C_G_SNS_ACCOUNT(int type) {
    C_G_SNS_ACCOUNT request;
    request.nSNSType = type;
    Send(request);
}

void NiProxy_C2G::Request_C_G_Notice(const List<CNewNotice>& notices) {
    C_G_NOTICE request;
    request.listNotice = notices;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PING_ECHO(float send_time) {
    C_G_PING_ECHO request;
    // The caller's time goes out as given; no clock is read here.
    request.dPing = send_time;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHEAT_MESSAGE(const std::string& command) {
    C_G_CHEAT_MESSAGE request;
    // The command goes out as plain text and is not interpreted on the client.
    request.strCheatMsg = command;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_INFO(ObjectId user) {
    C_G_PLAYER_INFO request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_PROFILE_CHANGE(int profile) {
    C_G_PLAYER_PROFILE_CHANGE request;
    request.nProfileID = profile;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_NICKNAME_CHANGE(const std::string& nickname, bool use_item) {
    C_G_PLAYER_NICKNAME_CHANGE request;
    request.strNickName = nickname;
    // The flag travels with the name, so one message serves a change with the item and one
    // without.
    request.bItemUse = use_item;
    Send(request);
}
