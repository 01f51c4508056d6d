// Invitations to a friend match, from the request to the start of the battle.
#include "net/protocol/game/friend_messages.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/matchmaking.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"

namespace sandbox {
namespace {

/// Who is invited, by who invites.
std::map<ObjectId, ObjectId> invitations;

// Searches the pairs, since the map is keyed by host alone and a guest must be found too. A player
// has a part in at most one invitation, so the first match is the only one.
auto InvitationOf(ObjectId player) {
    return std::ranges::find_if(invitations, [&](const auto& pair) {
        return pair.first == player || pair.second == player;
    });
}

Shared<CFriendMatch> Pairing(const Account& host, const Account& guest) {
    const auto pairing = New<CFriendMatch>();
    // The host must go into `ReqUser`, because `OnAnswer` looks the invitation up by that id.
    for (const auto& [user, into] :
         {std::pair(&host.user, pairing->ReqUser), std::pair(&guest.user, pairing->ResUser)}) {
        into->UserIdx = user->oiUserIdx;
        into->strNickName = user->strNickName;
        into->nProfileId = user->nProfileID;
        into->strClanName = ShownClanName(*user);
        into->nClanMarkId = ShownClanMark(*user);
        into->sLevel = user->sLevel;
        into->nPvpPoint = user->nPvpPoint;
        into->sPvpWin = user->sPvpWin;
        into->sPvpLoss = user->sPvpLoss;
        into->sPvpTie = user->sPvpTie;
    }
    return pairing;
}

// Counts taking part, whatever the result.
void CountMatch(Account& player, PVP_C_MATCH_RESULT&) {
    Raise(player, Deed{ACHIEVE_MISSION_TYPE::FRIEND_BATTLE});
}

void Answer(const Account& host, const Account& guest, PVP_PERMISSION permission) {
    G_C_FRIEND_MATCH_RES_TO answer;
    answer.bPermission = ToInt(permission);
    answer.FrMatch = Pairing(host, guest);
    // Sent before the match is started, so the host hears the answer first.
    Push(host, answer);
    if (permission != PVP_PERMISSION::ACCEPT) return;
    StartPvpMatch({.mode = GAME_MODE::PVP_FRIEND,
                   .place = RandomArena(),
                   .sides = {SideOf(host), SideOf(guest)},
                   .settle = CountMatch});
}

/// Ends the invitation that the player has a part in, and tells the other side.
void Withdraw(const Account& me) {
    const auto invitation = InvitationOf(me.Id());
    // Having no invitation is normal here, as this is also called before inviting and on going
    // offline.
    if (invitation == invitations.end()) return;
    // Copied out before the erasure, which makes the iterator invalid.
    const ObjectId other = invitation->first == me.Id() ? invitation->second : invitation->first;
    invitations.erase(invitation);
    Push(Accounts::Get(other), G_C_FRIEND_MATCH_CANCEL{});
}

void OnInvite(Account& me, const C_G_FRIEND_MATCH_REQ_FROM& request,
              G_C_FRIEND_MATCH_REQ_FROM& reply) {
    const Account& guest = Accounts::Get(request.FrUserIdx);
    const bool are_clan_mates =
        IsInClan(me.user) && IsInClan(guest.user) && me.user.ClanIdx == guest.user.ClanIdx;
    Require(&guest != &me && (AreFriends(me, guest.Id()) || are_clan_mates),
            ErrorNum::NOT_EXIST_FRIEND);
    // Keeps the player to one invitation. It also comes before the guest is tested, so inviting
    // the same friend again does not find them busy with the old invitation.
    Withdraw(me);
    reply.FrMatch = Pairing(me, guest);
    // Scripted players accept at once, so nothing is stored.
    if (guest.scripted) return Answer(me, guest, PVP_PERMISSION::ACCEPT);
    // The host gets the refusal as an answer, and the guest hears nothing.
    if (!IsOnline(guest) || InvitationOf(guest.Id()) != invitations.end())
        return Answer(me, guest, PVP_PERMISSION::UNABLE);

    invitations[me.Id()] = guest.Id();
    G_C_FRIEND_MATCH_REQ_TO invitation;
    invitation.FrMatch = reply.FrMatch;
    Push(guest, invitation);
}

void OnAnswer(Account& me, const C_G_FRIEND_MATCH_RES_FROM& request,
              G_C_FRIEND_MATCH_RES_FROM& reply) {
    const PVP_PERMISSION permission{reply.bPermission = request.bPermission};
    const auto invitation = invitations.find(request.FrMatch->ReqUser->UserIdx);
    // The invitation may have been withdrawn in the meantime, or be meant for someone else.
    // Declining it is then harmless, but accepting is an error.
    if (invitation == invitations.end() || invitation->second != me.Id()) {
        return Require(permission != PVP_PERMISSION::ACCEPT, ErrorNum::NOT_EXIST_GAME);
    }
    // `extract` removes the entry and yields the host's id in one step, so the invitation is gone
    // before a match starts.
    Answer(Accounts::Get(invitations.extract(invitation).key()), me, permission);
}

void OnCancel(Account& me, const C_G_FRIEND_MATCH_CANCEL&, G_C_FRIEND_MATCH_CANCEL&) {
    Withdraw(me);
}

void WithdrawOnLeaving(Account& me, WentOffline&) { Withdraw(me); }

const GameHandlers kHandlers(OnInvite, OnAnswer, OnCancel);
const Listener kOnOffline(WithdrawOnLeaving);

}  // namespace
}  // namespace sandbox
