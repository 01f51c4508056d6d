// The requests about friends and the chat.
#include "connection/game_proxy.h"
#include "net/protocol/game/chat_server_messages.h"
#include "net/protocol/game/friend_messages.h"

using namespace Protocol::CGamePacket;
using namespace NetDefine;

void NiProxy_C2G::Request_C_G_FRIEND_ENTER() { Send(C_G_FRIEND_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_RANK_ENTER() { Send(C_G_FRIEND_RANK_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_CHECK(ObjectId user) {
    C_G_FRIEND_CHECK request;
    // The user's id goes into `oiFrIdx` here but into `FrUserIdx` or `UserIdx` in other requests,
    // so the field has to be checked for each message type.
    request.oiFrIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_DEL(ObjectId user) {
    C_G_FRIEND_DEL request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ENTER() { Send(C_G_FRIEND_REQ_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_REQ_SEARCH(const std::string& member_code) {
    C_G_FRIEND_REQ_SEARCH request;
    // The search takes a member code as text. The requests that add, accept or cancel take the
    // user's `ObjectId` instead, so a code cannot be passed to them directly.
    request.strVPA = member_code;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ADD(ObjectId user) {
    C_G_FRIEND_REQ_ADD request;
    request.oiFriendUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ACCEPT(ObjectId user) {
    C_G_FRIEND_REQ_ACCEPT request;
    // Accepting and cancelling fill the same field with the same kind of id and differ only in the
    // message type.
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_CANCEL(ObjectId user) {
    C_G_FRIEND_REQ_CANCEL request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND(ObjectId user) {
    C_G_FRIEND_PRESENT_SEND request;
    request.FrUserIdx = user;
    Send(request);
}

// The requests for all friends have message types of their own without fields, so no list is built
// here and no loop over the single request is needed.
void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND_ALL() { Send(C_G_FRIEND_PRESENT_SEND_ALL()); }

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV(ObjectId user) {
    C_G_FRIEND_PRESENT_RECV request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV_ALL() { Send(C_G_FRIEND_PRESENT_RECV_ALL()); }

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_REQ_FROM(ObjectId user) {
    C_G_FRIEND_MATCH_REQ_FROM request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_RES_FROM(PVP_PERMISSION answer,
                                                    const G_C_FRIEND_MATCH_REQ_TO& invitation) {
    C_G_FRIEND_MATCH_RES_FROM request;
    // The answer travels as one byte, so the values of `PVP_PERMISSION` have to fit in 0 to 255.
    request.bPermission = static_cast<uint8_t>(answer);
    // The answer echoes the match details of the invitation, so the caller has to keep the
    // invitation until the player decides. The contents are copied into the request's own object,
    // and both `FrMatch` pointers are dereferenced, so neither may be null.
    request.FrMatch->Copy(*invitation.FrMatch);
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_CANCEL() { Send(C_G_FRIEND_MATCH_CANCEL()); }

void NiProxy_C2G::Request_C_G_CHAT_SERVER_INFO(int channel) {
    C_G_CHAT_SERVER_INFO request;
    request.nChatChannel = channel;
    Send(request);
}

// The message type ends in `_REQ`, unlike this method's name, which matters when searching for its
// uses.
void NiProxy_C2G::Request_C_G_CHAT_CLAN_UPDATE() { Send(C_G_CHAT_CLAN_UPDATE_REQ()); }
