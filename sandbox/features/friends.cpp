/*
 * Keeps each player's friends, friend requests and notes, and carries daily energy presents
 * between friends. All of it lives in the account's `FriendState`, and a friendship is stored
 * twice, once on each side, so `Befriend` and `OnRemove` change both accounts together. A request
 * waits with the player who received it until it is accepted or refused, while scripted players
 * accept at once. The badges are worked out from the same requests and notes.
 */
#include "sandbox/features/friends.h"

#include <ranges>

#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/ranking.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

// Not applied to scripted players, whom any number of players may befriend.
constexpr size_t kMaxFriends = 30;
constexpr size_t kMaxRecommended = 6;
constexpr int kEnergyPerPresent = 5;

// One side's view of a friendship. The other account holds its own, with its own presents.
struct Friendship : CNetObjTypeBase {
    ObjectId other;
    /// One present a day may go to each friend.
    int present_sent_day = 0;
    // A flag and not a count: presents left untaken for several days are still worth one.
    bool present_waiting = false;
    NET_RECORD(Friendship, other, present_sent_day, present_waiting);
};

// Adds the text to what the client's list shows, so the list can be sent without it.
struct Note : CPostFriend {
    std::string contents;
    NET_RECORD(Note, PostIdx, strNickName, strTitle, dtRecvTime, bRead, contents);
};

struct FriendState : CNetObjTypeBase {
    static constexpr char kKey[] = "friends";
    List<Friendship> friends;
    /// Who has asked to be this player's friend.
    List<ObjectId> requests;
    List<Note> notes;
    NET_RECORD(FriendState, friends, requests, notes);
};

FriendState& StateOf(const Account& account) { return account.State<FriendState>(); }

// Doubles as the check that the two are friends, since it refuses when there is no entry.
Friendship& FriendshipOf(const Account& me, ObjectId other) {
    return Required(FindBy(StateOf(me).friends, &Friendship::other, other),
                    ErrorNum::NOT_EXIST_FRIEND);
}

// Does not look for an existing friendship. `OnRequest` tests for one, and `OnAccept` can rely on
// there being none, because requests in both directions are cleared here.
void Befriend(Account& me, Account& other) {
    // Both limits are tested before either list changes, so a refusal never leaves a friendship on
    // one side only.
    Require(StateOf(me).friends.size() < kMaxFriends, ErrorNum::OVER_FRIEND_COUNT);
    Require(other.scripted || StateOf(other).friends.size() < kMaxFriends,
            ErrorNum::OVER_FRIEND_COUNT_OTHER);
    // The first pass writes my side and the second the other's, with the roles swapped.
    for (const auto& [one, two] : {std::pair(&me, &other), std::pair(&other, &me)}) {
        std::erase(StateOf(*one).requests, two->Id());
        Friendship& friendship = StateOf(*one).friends.AddNew();
        friendship.other = two->Id();
        // A scripted friend comes with a first present ready to take.
        friendship.present_waiting = two->scripted;
        PushBadges(*one);
    }
}

// Lists and requests

void OnFriendList(Account& me, const C_G_FRIEND_ENTER&, G_C_FRIEND_ENTER& reply) {
    for (const auto& friendship : StateOf(me).friends) {
        const Account& other = Accounts::Get(friendship->other);
        CFriend& row = *reply.listFriend.emplace_back(PlayerRow<CFriend>(other));
        row.nPvpPoint = other.user.nPvpPoint;
        // Compares days, so the mark lapses by itself when the day changes.
        row.bSendPresent = friendship->present_sent_day == Today();
        row.bRecvPresent = friendship->present_waiting;
    }
}

void OnRequestList(Account& me, const C_G_FRIEND_REQ_ENTER&, G_C_FRIEND_REQ_ENTER& reply) {
    for (const ObjectId id : StateOf(me).requests)
        reply.listFriendWait.push_back(PlayerRow<CFriendWait>(Accounts::Get(id)));
    // Newest first, which puts real players before scripted ones.
    const std::vector<Account*> everyone = Accounts::All();
    for (const Account* other : everyone | std::views::reverse) {
        // Leaves out the player, existing friends, and anyone with a request pending in either
        // direction.
        const bool is_known = other == &me || AreFriends(me, other->Id()) ||
                              Holds(StateOf(me).requests, other->Id()) ||
                              Holds(StateOf(*other).requests, me.Id());
        if (!is_known && reply.listFriendRecommand.size() < kMaxRecommended) {
            reply.listFriendRecommand.push_back(PlayerRow<CFriendRecommand>(*other));
        }
    }
}

void OnSearch(Account& me, const C_G_FRIEND_REQ_SEARCH& request, G_C_FRIEND_REQ_SEARCH& reply) {
    for (const Account* other : Accounts::All()) {
        // The code has to match exactly, and an empty search finds nobody.
        if (other == &me || request.strVPA.empty() || other->member_code != request.strVPA)
            continue;
        reply.listSearchedUser.push_back(PlayerRow<CFriendRecommand>(*other));
    }
    Require(!reply.listSearchedUser.empty(), ErrorNum::NOT_EXIST_FRIEND);
}

void OnRequest(Account& me, const C_G_FRIEND_REQ_ADD& request, G_C_FRIEND_REQ_ADD& reply) {
    Account& other = Accounts::Get(request.oiFriendUserIdx);
    Require(&other != &me, ErrorNum::INVALID_FRIEND);
    Require(!AreFriends(me, other.Id()), ErrorNum::EXIST_FRIEND_IDX);
    // The other player has already asked, so the answer is to accept that request instead of
    // sending one back.
    Require(!Holds(StateOf(me).requests, other.Id()), ErrorNum::EXIST_REQ_FROM_OTHER);
    reply.FriendWait = PlayerRow<CFriendWait>(other);
    if (other.scripted) return Befriend(me, other);
    // Asking again gets the same reply but is not stored twice. The limits on friends are not
    // tested until the request is accepted.
    if (!Holds(StateOf(other).requests, me.Id())) StateOf(other).requests.push_back(me.Id());
    PushBadges(other);
}

void OnAccept(Account& me, const C_G_FRIEND_REQ_ACCEPT& request, G_C_FRIEND_REQ_ACCEPT& reply) {
    Require(Holds(StateOf(me).requests, request.UserIdx), ErrorNum::NOT_EXIST_FR_REQ);
    // Removes the request as well. If either list is full it throws before that, and the request
    // stays for another try.
    Befriend(me, Accounts::Get(reply.UserIdx = request.UserIdx));
}

void OnRefuse(Account& me, const C_G_FRIEND_REQ_CANCEL& request, G_C_FRIEND_REQ_CANCEL& reply) {
    // `std::erase` returns how many it removed, so 0 means there was no such request.
    Require(std::erase(StateOf(me).requests, reply.UserIdx = request.UserIdx),
            ErrorNum::NOT_EXIST_FR_REQ);
    PushBadges(me);
}

void OnRemove(Account& me, const C_G_FRIEND_DEL& request, G_C_FRIEND_DEL& reply) {
    // The id is copied into the reply before the entry it came from is erased.
    Account& other = Accounts::Get(reply.FrUserIdx = FriendshipOf(me, request.FrUserIdx).other);
    // Both sides must go, or one player would still list the other. Presents not yet taken are
    // lost with them.
    std::erase_if(StateOf(me).friends, [&](const auto& f) { return f->other == other.Id(); });
    std::erase_if(StateOf(other).friends, [&](const auto& f) { return f->other == me.Id(); });
}

void OnCheck(Account& me, const C_G_FRIEND_CHECK& request, G_C_FRIEND_CHECK& reply) {
    reply.bIsFriend = AreFriends(me, request.oiFrIdx);
}

void OnRanking(Account& me, const C_G_FRIEND_RANK_ENTER&, G_C_FRIEND_RANK_ENTER& reply) {
    for (const auto& friendship : StateOf(me).friends) {
        const Account& other = Accounts::Get(friendship->other);
        // Rows keep the order of the friend list. Each carries its rank but is not sorted by it.
        CFriendRank& row = reply.listFriendRank.AddNew();
        row.UserIdx = other.Id();
        row.strNickName = other.user.strNickName;
        row.nRank = RankOf(other);
    }
}

// Presents

bool SendPresent(Account& me, Friendship& friendship) {
    // `std::exchange` stores today and returns the day before it was changed. If that was 100 and
    // today is 101, the present goes out; a second call gets 101 back and returns false.
    if (std::exchange(friendship.present_sent_day, Today()) == Today()) return false;
    // A real friend's present is marked on their side of the friendship. A scripted friend returns
    // the favour at once, so the mark goes on the sender's own side.
    Account& other = Accounts::Get(friendship.other);
    (other.scripted ? friendship : FriendshipOf(other, me.Id())).present_waiting = true;
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::FRIEND_GIFT});
    return true;
}

Shared<CGoodsAddInfo> OpenPresents(Account& me, int count) {
    // Taking a present when none is waiting ends here, before anything is given.
    Require(count > 0, ErrorNum::NOT_EXIST_PRESENT);
    // Three presents bring 15 energy in a single gain.
    return GainGoods(me, ToInt(GOODS_TYPE::PVE_ACTION), count * kEnergyPerPresent);
}

void OnSendPresent(Account& me, const C_G_FRIEND_PRESENT_SEND& request,
                   G_C_FRIEND_PRESENT_SEND& reply) {
    reply.bSendPresent = SendPresent(me, FriendshipOf(me, reply.FrUserIdx = request.FrUserIdx));
    // Only the single send treats a second present in a day as an error. `OnSendPresents` reports
    // it for each friend and carries on.
    Require(reply.bSendPresent, ErrorNum::EXIST_FRIEND_PRESENT_SEND);
}

void OnSendPresents(Account& me, const C_G_FRIEND_PRESENT_SEND_ALL&,
                    G_C_FRIEND_PRESENT_SEND_ALL& reply) {
    for (const auto& friendship : StateOf(me).friends) {
        CFriendPresentSend& sent = reply.listSend.AddNew();
        sent.FrUserIdx = friendship->other;
        sent.bSendPresent = SendPresent(me, *friendship);
    }
}

void OnTakePresent(Account& me, const C_G_FRIEND_PRESENT_RECV& request,
                   G_C_FRIEND_PRESENT_RECV& reply) {
    Friendship& friendship = FriendshipOf(me, reply.FrUserIdx = request.FrUserIdx);
    // Clears the flag and passes on its old value, which counts as 1 or 0. With 0, `OpenPresents`
    // refuses.
    reply.listGoods.push_back(OpenPresents(me, std::exchange(friendship.present_waiting, false)));
}

void OnTakePresents(Account& me, const C_G_FRIEND_PRESENT_RECV_ALL&,
                    G_C_FRIEND_PRESENT_RECV_ALL& reply) {
    for (const auto& friendship : StateOf(me).friends) {
        // Only friends with a present waiting are listed, so the length of the list is the number
        // of presents to open.
        if (std::exchange(friendship->present_waiting, false))
            reply.listRecv.AddNew().FrUserIdx = friendship->other;
    }
    reply.listGoods.push_back(OpenPresents(me, core::Count(reply.listRecv)));
}

// Notes

void Deliver(Account& to, const Account& from, const std::string& title,
             const std::string& contents) {
    // The limit is on the receiver's box, and is tested before anything is added.
    Require(core::Count(StateOf(to).notes) < POST_VALUE::POST_MAX_COUNT, ErrorNum::OVER_POST_COUNT);
    Note& note = StateOf(to).notes.AddNew();
    // Opening and deleting find the note by this id.
    note.PostIdx = ObjectId::GenerateNewId();
    note.strNickName = from.user.strNickName;
    note.strTitle = title;
    note.contents = contents;
    PushBadges(to);
}

void OnSendNote(Account& me, const C_G_POST_FRIEND_SEND& request, G_C_POST_FRIEND_SEND& reply) {
    // Notes go only to friends, since `FriendshipOf` refuses anyone else.
    Account& other = Accounts::Get(reply.FrUserIdx = FriendshipOf(me, request.FrUserIdx).other);
    if (!other.scripted) return Deliver(other, me, request.strTitle, request.strContents);
    // The scripted friend's answer goes straight into the sender's own box, so it is that box
    // which must have room. The note itself is not kept.
    Deliver(me, other, "Re: " + request.strTitle, "Thanks for writing! See you on the field.");
}

void OnNoteList(Account& me, const C_G_POST_FRIEND_ENTER&, G_C_POST_FRIEND_ENTER& reply) {
    // Copies only the `CPostFriend` part. The text is sent when the note is opened.
    for (const auto& note : StateOf(me).notes)
        reply.listPostFriend.push_back(CopyOf<CPostFriend>(*note));
}

void OnReadNote(Account& me, const C_G_POST_FRIEND_OPEN& request, G_C_POST_FRIEND_OPEN& reply) {
    Note& note = Required(FindBy(StateOf(me).notes, &Note::PostIdx, request.PostIdx),
                          ErrorNum::NOT_EXIST_POST);
    // Set before the copy is made, so the reply already shows the note as read.
    note.bRead = true;
    reply.PostFriend = CopyOf<CPostFriend>(note);
    reply.strContents = note.contents;
    PushBadges(me);
}

void OnDeleteNote(Account& me, const C_G_POST_FRIEND_DELETE& request,
                  G_C_POST_FRIEND_DELETE& reply) {
    reply.PostIdx = request.PostIdx;
    // The number of notes erased serves as the test that there was one.
    Require(std::erase_if(StateOf(me).notes,
                          [&](const auto& note) { return note->PostIdx == request.PostIdx; }),
            ErrorNum::NOT_EXIST_POST);
    PushBadges(me);
}

// Unlike deleting one note, this succeeds on an empty box.
void OnDeleteNotes(Account& me, const C_G_POST_FRIEND_ALL_DELETE&, G_C_POST_FRIEND_ALL_DELETE&) {
    StateOf(me).notes.clear();
    PushBadges(me);
}

/// A newcomer finds a friend, a present, a note and a request waiting.
void IntroduceScriptedPlayers(Account& me, Welcomed&) {
    std::vector<Account*> scripted = Accounts::All();
    // Works on a copy of the account list, so nothing is taken from the accounts themselves.
    std::erase_if(scripted, [](const Account* account) { return !account->scripted; });
    // Two are needed, since the friend and the player who asks must differ. With fewer, the
    // newcomer gets none of this.
    if (scripted.size() < 2) return;
    // Brings the waiting present too, as the friend is scripted.
    Befriend(me, *scripted.back());
    Deliver(me, *scripted.back(), "Hello!",
            "Open my profile in your friend list if you would like a match.");
    // Left unanswered, so that the newcomer has a request to accept or refuse.
    StateOf(me).requests.push_back(scripted[scripted.size() - 2]->Id());
}

void LightFriendBadges(Account& me, Badges& badges) {
    const FriendState& state = StateOf(me);
    badges.Set(NEW_NOTICE::FRIEND, !state.requests.empty());
    // Lit as long as at least one note is unread.
    badges.Set(NEW_NOTICE::POST, FindBy(state.notes, &Note::bRead, false));
}

const GameHandlers kHandlers(OnFriendList, OnRequestList, OnSearch, OnRequest, OnAccept, OnRefuse,
                             OnRemove, OnCheck, OnRanking, OnSendPresent, OnSendPresents,
                             OnTakePresent, OnTakePresents, OnSendNote, OnNoteList, OnReadNote,
                             OnDeleteNote, OnDeleteNotes);
const Listener kOnWelcome(IntroduceScriptedPlayers);
const Listener kOnBadges(LightFriendBadges);

}  // namespace

// Looks at one side only, which is enough because friendships are added and removed on both sides
// together.
bool AreFriends(const Account& account, ObjectId other) {
    return FindBy(StateOf(account).friends, &Friendship::other, other);
}

}  // namespace sandbox
