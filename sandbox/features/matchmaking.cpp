/*
 * Pairs players whose searches are equal and sends both sides of a match their invitation. A
 * ranked request starts a due tutorial lesson or goes to Search, which pairs the player with one
 * already waiting or leaves an entry with a timer in the shared map. When the timer runs out,
 * EndLoneSearch starts a match with a scripted opponent or pushes a failure. Cancelling, going
 * offline and searching again all remove the entry.
 */
#include "sandbox/features/matchmaking.h"

#include "core/settings.h"
#include "net/protocol/game/challenge_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "sandbox/features/ranking.h"
#include "sandbox/features/tutorial.h"
#include "sandbox/servers/battle_server.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"

namespace sandbox {
namespace {

constexpr int kDefaultSearchMs = 6000;

// The timer lives in the entry, so erasing the entry drops it too.
struct Searcher {
    int challenge = 0;
    Timer patience;
};

// Keyed by player, so each has one search at most. As an equal search is paired at once, no two
// entries have the same challenge.
std::map<ObjectId, Searcher> searchers;

G_C_PVP_CONNECT_START Introduction(const Account& me, const Account& opponent, ObjectId key,
                                   GAME_MODE mode) {
    auto start = Invitation<G_C_PVP_CONNECT_START>(me.Id(), key, mode);
    const CUserInfo& other = opponent.user;
    start.oiClanIdx = me.user.ClanIdx;
    start.strClanName = ShownClanName(me.user);
    start.nClanMarkId = ShownClanMark(me.user);
    start.nPvpRank = RankOf(me);
    start.oiOtherUserIdx = other.oiUserIdx;
    start.strOtherNickName = other.strNickName;
    start.nOtherProfileId = other.nProfileID;
    start.strOtherClanName = ShownClanName(other);
    start.nOtherClanMarkId = ShownClanMark(other);
    start.sOtherLevel = other.sLevel;
    start.nOtherPvpPoint = other.nPvpPoint;
    start.sOtherPvpWin = other.sPvpWin;
    start.sOtherPvpLoss = other.sPvpLoss;
    start.sOtherPvpTie = other.sPvpTie;
    start.nOtherPvpRank = RankOf(opponent);
    // The share of all accounts, scripted ones included, down to this rank: rank 3 of 50 gives 6.
    start.dOtherPvpRankPer = 100.0 * start.nOtherPvpRank / core::Count(Accounts::All());
    return start;
}

void StartRankedMatch(Account& blue, Account& red) {
    // Both scores are taken before the match, so settling one player doesn't change the odds for
    // the other. The comparison below picks the opponent's: true is index 1, red's points, for
    // blue, and false is index 0, blue's points, for red.
    const std::array points{blue.user.nPvpPoint, red.user.nPvpPoint};
    StartPvpMatch(
        {.mode = GAME_MODE::PVP,
         .pvp_mode = red.scripted ? PVP_MODE::AI : PVP_MODE::NORMAL,
         .place = RandomArena(),
         .sides = {SideOf(blue), SideOf(red)},
         .settle = [points, blue_id = blue.Id()](Account& player, PVP_C_MATCH_RESULT& result) {
             SettleRankedMatch(points[player.Id() == blue_id], player, result);
         }});
}

/// The reply to the search comes a second time, with an error.
template <typename Reply>
void PushFailure(const Account& player) {
    Reply failure;
    failure.sError = ErrorNum::FAIL_PVP_MATCH;
    Push(player, failure);
}

void EndLoneSearch(Account& player, int challenge, void (*on_paired)(Account&, Account&)) {
    // The search is over before either outcome, so nobody can be paired with this player any more.
    CancelSearch(player);
    if (core::Settings::Current().Integer("sandbox.scripted_opponents", 1) != 0)
        return on_paired(player, ScriptedOpponentFor(player));
    challenge == 0 ? PushFailure<G_C_PVP_MATCH_REG>(player)
                   : PushFailure<G_C_CHALLENGE_MATCH_REG>(player);
}

void OnSearch(Account& me, const C_G_PVP_MATCH_REG&, G_C_PVP_MATCH_REG&) {
    // A lesson takes the place of the search, and no entry is made.
    if (auto lesson = PlanPvpLesson(me)) return StartPvpMatch(std::move(*lesson));
    Search(me, 0, StartRankedMatch);
}

void OnCancel(Account& me, const C_G_PVP_MATCH_CANCEL&, G_C_PVP_MATCH_CANCEL&) { CancelSearch(me); }

void StopSearching(Account& me, WentOffline&) { CancelSearch(me); }

const GameHandlers kHandlers(OnSearch, OnCancel);
const Listener kOnOffline(StopSearching);

}  // namespace

Account& ScriptedOpponentFor(const Account& player) {
    std::vector<Account*> candidates = Accounts::All();
    std::erase_if(candidates, [](const Account* account) { return !account->scripted; });
    // Must come before the minimum, which is undefined for an empty range.
    Require(!candidates.empty(), ErrorNum::FAIL_PVP_MATCH);
    // For a player with 1000 points, 940 is 60 away and beats 1100, which is 100 away. On a tie
    // the first in the list wins.
    return *std::ranges::min(candidates, {}, [&](const Account* account) {
        return std::abs(account->user.nPvpPoint - player.user.nPvpPoint);
    });
}

void StartPvpMatch(MatchPlan plan) {
    const Account& blue = Accounts::Get(plan.sides[0].player);
    const Account& red = Accounts::Get(plan.sides[1].player);
    // Opened first, because both invitations carry the key of the open battle.
    const ObjectId key = BattleHost::Instance().Open(plan);
    for (const auto& [me, opponent] : {std::pair(&blue, &red), std::pair(&red, &blue)}) {
        G_C_PVP_CONNECT_START start = Introduction(*me, *opponent, key, plan.mode);
        start.bPvpTuto = plan.pvp_mode == PVP_MODE::TUTORIAL;
        start.bPvpAI = plan.pvp_mode == PVP_MODE::AI;
        Push(*me, start);
    }
}

void Search(const Account& player, int challenge, void (*on_paired)(Account&, Account&)) {
    const ObjectId id = player.Id();
    // Without this, a player who repeats a search would find their own entry and be paired with
    // themselves.
    CancelSearch(player);
    for (const auto& [other, searcher] : searchers) {
        if (searcher.challenge != challenge) continue;
        // Looked up before the entry is erased, since the key belongs to that entry. Erasing also
        // ends the iteration, so the loop must return here. The one who waited becomes blue.
        Account& waiting = Accounts::Get(other);
        CancelSearch(waiting);
        return on_paired(waiting, Accounts::Get(id));
    }
    const std::chrono::milliseconds patience(
        core::Settings::Current().Integer("sandbox.search_ms", kDefaultSearchMs));
    // The callback keeps the id and looks the account up again when the time is over.
    searchers[id] = {challenge, EventLoop::After(patience, [id, challenge, on_paired] {
                         EndLoneSearch(Accounts::Get(id), challenge, on_paired);
                     })};
}

void CancelSearch(const Account& player) { searchers.erase(player.Id()); }

}  // namespace sandbox
