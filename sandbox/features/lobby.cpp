// Entering the lobby, and the requests that belong to no other feature.
#include "net/protocol/game_messages.h"
#include "sandbox/features/energy.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"

namespace sandbox {
namespace {

void OnLobbyEntry(Account& me, const C_G_MAIN_ENTER&, G_C_MAIN_ENTER& reply) {
    Raise(me, reply);
    reply.UserInfo = CopyOf(me.user);
    reply.bInvenCardInfo = reply.bInvenItemInfo = reply.bChapterInfo = true;
    reply.listInvenCard = me.cards;
    reply.listInvenItem = me.items;
    reply.listChapterInfo = me.stages;
    PushEnergy(me);
    PushBadges(me);
}

void OnPing(Account&, const C_G_PING_ECHO& request, G_C_PING_ECHO& reply) {
    reply.dPing = request.dPing;
}

// Badges are worked out afresh each time, and a reply to this would be answered in turn.
void OnBadgesReported(Account&, const C_G_NOTICE&) {}
// Nothing is pushed to devices from here.
void OnPushOptions(Account&, const C_G_PUSH_OPTION&, G_C_PUSH_OPTION&) {}

void OnDeveloperCommand(Account&, const C_G_CHEAT_MESSAGE&, G_C_CHEAT_MESSAGE&) {
    throw Refusal(ErrorNum::NOT_YET_AVAILABLE);
}

void OnRemoveCharacter(Account&, const C_G_CHARACTER_REMOVE&, G_C_CHARACTER_REMOVE&) {
    throw Refusal(ErrorNum::NOT_YET_AVAILABLE);
}

/// The invitation is pushed when a stage is registered for, so there is never one to ask for.
void OnAskForInvitation(Account&, const C_G_SINGLE_CONNECT_START&, G_C_SINGLE_CONNECT_START&) {
    throw Refusal(ErrorNum::NOT_EXIST_GAME);
}

void OnAskForClanChat(Account& me, const C_G_CHAT_CLAN_UPDATE_REQ&,
                      G_C_CHAT_CLAN_UPDATE_REQ& reply) {
    reply.NewClanIdx = me.user.ClanIdx;
}

const GameHandlers kHandlers(OnLobbyEntry, OnPing, OnBadgesReported, OnPushOptions,
                             OnDeveloperCommand, OnRemoveCharacter, OnAskForInvitation,
                             OnAskForClanChat);

}  // namespace
}  // namespace sandbox
