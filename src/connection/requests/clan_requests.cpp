// The requests about clans.
#include "connection/game_proxy.h"
#include "net/protocol/game/clan_messages.h"

using namespace Protocol::CGamePacket;

void NiProxy_C2G::Request_C_G_CLAN_ENTER() { Send(C_G_CLAN_ENTER()); }

void NiProxy_C2G::Request_C_G_CLAN_RECOMMEND() { Send(C_G_CLAN_RECOMMEND()); }

void NiProxy_C2G::Request_C_G_CLAN_RANK_LIST() { Send(C_G_CLAN_RANK_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_SEARCH(const std::string& name) {
    C_G_CLAN_SEARCH request;
    // The same field carries the name in the search, the name check and the creation; the message
    // type decides what is done with it.
    request.strClanName = name;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_INFO(ObjectId clan) {
    C_G_CLAN_INFO request;
    request.ClanIdx = clan;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_JOIN_REQ(ObjectId clan) {
    C_G_CLAN_JOIN_REQ request;
    // The clan is named by its id, not by its name as in the search.
    request.ClanIdx = clan;
    Send(request);
}

// Cancelling names no clan, so the caller need not keep the id that it passed to
// `Request_C_G_CLAN_JOIN_REQ`.
void NiProxy_C2G::Request_C_G_CLAN_JOIN_CANCEL() { Send(C_G_CLAN_JOIN_CANCEL()); }

// Sends the name alone. `Request_C_G_CLAN_CREATE` sends it again in full, so creating does not
// depend on a check having gone before.
void NiProxy_C2G::Request_C_G_CLAN_NAME_CHECK(const std::string& name) {
    C_G_CLAN_NAME_CHECK request;
    request.strClanName = name;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_CREATE(const std::string& name, int mark, uint8_t join_condition,
                                          const std::string& notice) {
    C_G_CLAN_CREATE request;
    request.strClanName = name;
    request.nMarkId = mark;
    // The condition is already a byte here and is passed on as it is, without a cast from an enum.
    request.bJoinCondition = join_condition;
    // The notice goes into `strMsg`, the same field that `Request_C_G_CLAN_MODI_MSG` fills later
    // to replace it.
    request.strMsg = notice;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_MEMBER_LIST() { Send(C_G_CLAN_MEMBER_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_HISTORY() { Send(C_G_CLAN_HISTORY()); }

void NiProxy_C2G::Request_C_G_CLAN_ATTENDANCE() { Send(C_G_CLAN_ATTENDANCE()); }

void NiProxy_C2G::Request_C_G_CLAN_MISSION_REWARD() { Send(C_G_CLAN_MISSION_REWARD()); }

// Carries no clan id, like the attendance, history and delete requests; only the requests that
// look at or join a clan name one.
void NiProxy_C2G::Request_C_G_CLAN_QUIT() { Send(C_G_CLAN_QUIT()); }

void NiProxy_C2G::Request_C_G_CLAN_REQ_LIST() { Send(C_G_CLAN_REQ_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_REQ_RESULT(ObjectId user, bool accept) {
    C_G_CLAN_REQ_RESULT request;
    request.UserIdx = user;
    // One message carries both answers: `accept` false sends the refusal for the same user.
    request.result = accept;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_KICK(ObjectId user) {
    C_G_CLAN_KICK request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_DELEGATE(ObjectId user) {
    C_G_CLAN_DELEGATE request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_APPOINT(ObjectId user, bool promote) {
    C_G_CLAN_APPOINT request;
    request.UserIdx = user;
    // The flag gives the direction, so there is no separate message for the opposite of a
    // promotion.
    request.bPromote = promote;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_MODI_MSG(const std::string& notice) {
    C_G_CLAN_MODI_MSG request;
    request.strMsg = notice;
    Send(request);
}

// The notice and the join condition are changed by separate messages, so an edit of both takes two
// calls.
void NiProxy_C2G::Request_C_G_CLAN_MODI_JOIN_COND(uint8_t join_condition) {
    C_G_CLAN_MODI_JOIN_COND request;
    request.bJoinCondition = join_condition;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_DELETE() { Send(C_G_CLAN_DELETE()); }
