// The requests about mail.
#include "connection/game_proxy.h"
#include "net/protocol/game/mail_messages.h"

using namespace Protocol::CGamePacket;

// Reward, cash and friend mail have parallel sets of requests with separate message types. A
// mail's id does not say which set it belongs to, so the caller has to pick the request that
// matches the list it came from.
void NiProxy_C2G::Request_C_G_POST_REWARD_ENTER() { Send(C_G_POST_REWARD_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_REWARD_OPEN(ObjectId mail) {
    C_G_POST_REWARD_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_REWARD_RECV(ObjectId mail) {
    C_G_POST_REWARD_RECV request;
    // Receiving carries the same id as opening; only the message type differs.
    request.PostIdx = mail;
    Send(request);
}

// Sends no ids, so the client does not say which mails it has listed.
void NiProxy_C2G::Request_C_G_POST_REWARD_ALL_RECV() { Send(C_G_POST_REWARD_ALL_RECV()); }

void NiProxy_C2G::Request_C_G_POST_CASH_ENTER() { Send(C_G_POST_CASH_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_CASH_OPEN(ObjectId mail) {
    C_G_POST_CASH_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_CASH_RECV(ObjectId mail) {
    C_G_POST_CASH_RECV request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_CASH_ALL_RECV() { Send(C_G_POST_CASH_ALL_RECV()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_ENTER() { Send(C_G_POST_FRIEND_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_OPEN(ObjectId mail) {
    C_G_POST_FRIEND_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_FRIEND_DELETE(ObjectId mail) {
    C_G_POST_FRIEND_DELETE request;
    // Friend mail is deleted, singly or all at once, where the other two kinds are received.
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_FRIEND_ALL_DELETE() { Send(C_G_POST_FRIEND_ALL_DELETE()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_SEND(ObjectId user, const std::string& title,
                                               const std::string& contents) {
    C_G_POST_FRIEND_SEND request;
    // The only request here that takes a user's id rather than a mail's: the mail does not exist
    // yet.
    request.FrUserIdx = user;
    request.strTitle = title;
    request.strContents = contents;
    Send(request);
}
