// Finding, founding, joining and running a clan, and its weekly mission.
#include "core/text.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/clan_messages.h"
#include "sandbox/features/clan_book.h"
#include "sandbox/features/profile.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

using History = CLAN_HISTORY_TYPE;

// Needed to open the clan screen as well as to found or join a clan.
constexpr int kMinLevel = 10;
constexpr int kFoundingGold = 20000;
// Tested only when a player is admitted, so a full clan can still take applications.
constexpr size_t kMaxMembers = 50;
// Lengths are as `core::TextLength` counts them, and both ends are allowed: 2 and 12 pass, 1 and
// 13 are refused.
constexpr int kMinNameLength = 2;
constexpr int kMaxNameLength = 12;

constexpr int kMissionDays = 7;
// The target is for the clan as a whole: the wins of its members are added up against it.
constexpr int kMissionWins = 5;
constexpr int kMissionCube = 14401;

/// One member's share of the mission, which is to win matches.
struct MissionState : CNetObjTypeBase {
    static constexpr char kKey[] = "clan_mission";
    // The day number divided by `kMissionDays`. When it differs from the current week, the other
    // fields are out of date.
    int week = 0;
    int wins = 0;
    // Kept for each member, so one member's claim leaves the reward open to the others.
    bool rewarded = false;
    NET_RECORD(MissionState, week, wins, rewarded);
};

/// The sender's clan, if they have at least that standing in it.
Clan& OwnClan(const Account& me, Standing at_least = Standing::MEMBER) {
    // An applicant's account already points at the clan applied to, so finding a clan by `ClanIdx`
    // does not prove membership. This check must come first.
    Require(IsInClan(me.user), ErrorNum::NOT_CLAN_MEMBER);
    Require(Seniority(StandingOf(me)) >= Seniority(at_least), ErrorNum::NOT_CLAN_AUTHORITY);
    return Required(FindClan(me.user.ClanIdx), ErrorNum::NOT_EXIST_CLAN);
}

/// A clan mate of lower standing than the sender's.
Account& Junior(const Account& me, ObjectId id) {
    Account& other = Accounts::Get(id);
    // `IsInClan` is needed beside the matching id, because an applicant to the same clan carries
    // that id too.
    Require(IsInClan(other.user) && other.user.ClanIdx == me.user.ClanIdx,
            ErrorNum::NOT_CLAN_MEMBER_TARGET);
    // Strictly lower, which rules out peers and also senders who name themselves.
    Require(Seniority(StandingOf(other)) < Seniority(StandingOf(me)), ErrorNum::NOT_CLAN_AUTHORITY);
    return other;
}

// A pending application counts as a standing, so a waiting player has to withdraw before applying
// elsewhere or founding a clan.
void RequireFreeToJoin(const Account& me) {
    Require(me.user.sLevel >= kMinLevel, ErrorNum::NOT_ENOUGH_LEVEL);
    Require(StandingOf(me) == Standing::NONE, ErrorNum::EXIST_JOIN_CLAN);
}

void RequireFreeName(const std::string& name) {
    const int length = core::TextLength(name);
    Require(length >= kMinNameLength && length <= kMaxNameLength, ErrorNum::INVALID_CLANNAME_SIZE);
    Require(!FindClan(name), ErrorNum::EXIST_SAME_CLANNAME);
}

// Takes the raw byte from a request. `kClanJoinConditions` is the first value refused, so no value
// outside the known conditions reaches a clan's record.
CLAN_JOIN_COND CheckedCondition(uint8_t condition) {
    Require(condition < kClanJoinConditions, ErrorNum::INVALID_PARAM);
    return CLAN_JOIN_COND{condition};
}

List<CClanSummary> AllSummaries() {
    List<CClanSummary> summaries;
    for (const auto& clan : Clans()) summaries.push_back(clan->Summarise());
    return summaries;
}

List<CClanMemberInfo> MemberRows(const Clan& clan) {
    List<CClanMemberInfo> rows;
    for (const Account* member : clan.Members()) {
        // `emplace_back` hands back the stored entry, so the clan fields set below land in the row
        // already in the list.
        CClanMemberInfo& row = *rows.emplace_back(PlayerRow<CClanMemberInfo>(*member));
        row.ClanIdx = clan.info.ClanIdx;
        row.nMemPvpPoint = member->user.nPvpPoint;
        row.bUserClanState = member->user.bUserClanState;
    }
    return rows;
}

List<CReqUser> ApplicantRows(const Clan& clan) {
    List<CReqUser> rows;
    for (const Account* applicant : clan.Applicants())
        rows.push_back(PlayerRow<CReqUser>(*applicant));
    return rows;
}

// Every way into a clan as a plain member passes through here, which is what keeps the limit: a
// player can become the 50th member but not the 51st. The history entry is left to the caller,
// since joining and being accepted are different events.
void Admit(Clan& clan, Account& player) {
    Require(clan.Members().size() < kMaxMembers, ErrorNum::OVER_CLAN_MEMCNT);
    SetStanding(player, clan, Standing::MEMBER);
}

// The mission

MissionState& MissionOf(const Account& member) {
    // The state is brought up to date whenever it is read, so no weekly job has to reset it.
    auto& mission = member.State<MissionState>();
    // Whole-number division gives days 14 to 20 week 2. On day 21 the result is 3, and the old
    // wins and claim are cleared.
    if (mission.week != Today() / kMissionDays) mission = {};
    // A reset leaves `week` at 0, so it has to be stamped again, or the next call would clear the
    // wins just counted.
    mission.week = Today() / kMissionDays;
    return mission;
}

// Progress is added up from the present members on each call and never stored. Wins are kept with
// the account, so a member who leaves takes them out of the total.
Shared<CClanMission> DescribeMission(const Account& me, const Clan& clan) {
    const auto mission = New<CClanMission>();
    // A scripted member counts as one win. Two of them and a player with 4 wins make 6, which is
    // then capped to 5.
    for (const Account* member : clan.Members())
        mission->nPoint += member->scripted ? 1 : MissionOf(*member).wins;
    mission->nMaxPoint = kMissionWins;
    mission->nPoint = std::min(mission->nPoint, kMissionWins);
    mission->ClanMissionIdx = clan.info.ClanIdx;
    // The next mission opens on the date this one closes. On day 20 the remainder is 6, so that is
    // 1 day ahead; on day 21 the remainder is 0, so it is 7 days ahead.
    mission->dtCurMissionCloseTIme = mission->dtNextMissionOpenTIme =
        Clock::Now().Date().AddDays(kMissionDays - Today() % kMissionDays);
    // The claim is tested first, because the total usually still stands at the target after
    // claiming, and would otherwise offer the reward again.
    mission->bClanMissionState =
        ToInt(MissionOf(me).rewarded           ? CLAN_MISSION_STATE::DONE
              : mission->nPoint < kMissionWins ? CLAN_MISSION_STATE::PART
                                               : CLAN_MISSION_STATE::RECEIVE);
    // One cube a member, and the next mission brings another.
    mission->nRewardNum = MissionOf(me).rewarded ? 1 : 0;
    mission->nRewardMaxNum = mission->nCurRewardCnt = 1;
    mission->bCurRewardType = mission->bNextRewardType = ToInt(ITEM_BASE::ITEM);
    mission->nCurRewardRefID = mission->nNextRewardRefID = kMissionCube;
    return mission;
}

void OnMissionReward(Account& me, const C_G_CLAN_MISSION_REWARD&, G_C_CLAN_MISSION_REWARD& reply) {
    // Asks the same function that fills the screen, so a claim passes exactly when the client is
    // shown `RECEIVE`. An unfinished mission and a second claim are both refused here.
    Require(DescribeMission(me, OwnClan(me))->bClanMissionState == CLAN_MISSION_STATE::RECEIVE,
            ErrorNum::UNABLE_CLAN_MISSION_REWARD);
    MissionOf(me).rewarded = true;
    reply.nRewardType = ToInt(ITEM_BASE::ITEM);
    reply.listCubeCard = OpenCubeItem(me, reply.nItemID = kMissionCube);
    reply.bClanMissionState = ToInt(CLAN_MISSION_STATE::DONE);
}

// Hears of deeds of all kinds, and counts match wins made while in a clan. `MissionOf` starts a
// new week first if one is due, so the win goes to the right week.
void CountWin(Account& me, Deed& deed) {
    if (deed.kind == ACHIEVE_MISSION_TYPE::PVP_WIN && IsInClan(me.user)) ++MissionOf(me).wins;
}

// Looking around

void OnEntry(Account& me, const C_G_CLAN_ENTER&, G_C_CLAN_ENTER& reply) {
    Require(me.user.sLevel >= kMinLevel, ErrorNum::NOT_ENOUGH_LEVEL);
    reply.bUserClanState = me.user.bUserClanState;
    // Also finds the clan of a player who is still waiting to be let in.
    Clan* clan = FindClan(me.user.ClanIdx);
    if (!clan) {
        reply.listClanRecommend = AllSummaries();
        return;
    }
    reply.MyClanInfo = clan->Describe();
    // An applicant is shown the clan applied to as the only recommendation, and gets no mission.
    if (IsInClan(me.user)) {
        reply.MissionInfo = DescribeMission(me, *clan);
    } else {
        reply.listClanRecommend = {clan->Summarise()};
    }
}

void OnRecommend(Account&, const C_G_CLAN_RECOMMEND&, G_C_CLAN_RECOMMEND& reply) {
    reply.listClanRecommend = AllSummaries();
}

void OnSearch(Account&, const C_G_CLAN_SEARCH& request, G_C_CLAN_SEARCH& reply) {
    reply.ClanSummaryInfo =
        Required(FindClan(request.strClanName), ErrorNum::NOT_EXIST_CLAN).Summarise();
}

// Open to any player and any clan, unlike `OnMembers`, which shows only the sender's own.
void OnInfo(Account&, const C_G_CLAN_INFO& request, G_C_CLAN_INFO& reply) {
    const Clan& clan = Required(FindClan(request.ClanIdx), ErrorNum::NOT_EXIST_CLAN);
    reply.ClanInfo = clan.Describe();
    reply.listMemberInfo = MemberRows(clan);
}

void OnRanking(Account& me, const C_G_CLAN_RANK_LIST&, G_C_CLAN_RANK_LIST& reply) {
    // Tested first because `OwnClan` refuses outsiders, who should still get the ranking.
    if (IsInClan(me.user)) reply.MyClanSummary = OwnClan(me).Summarise();
    reply.listClanRanking = AllSummaries();
}

void OnMembers(Account& me, const C_G_CLAN_MEMBER_LIST&, G_C_CLAN_MEMBER_LIST& reply) {
    reply.listMemberInfo = MemberRows(OwnClan(me));
}

void OnHistory(Account& me, const C_G_CLAN_HISTORY&, G_C_CLAN_HISTORY& reply) {
    reply.listHistory = OwnClan(me).history;
}

void OnAttendance(Account& me, const C_G_CLAN_ATTENDANCE&, G_C_CLAN_ATTENDANCE& reply) {
    reply.nClanPoint = OwnClan(me).Describe()->nClanPvpPoint;
    reply.bClanAttendance = true;
}

// Coming and going

void OnCheckName(Account&, const C_G_CLAN_NAME_CHECK& request, G_C_CLAN_NAME_CHECK& reply) {
    // Reserves nothing: the name can be taken between this answer and the founding.
    RequireFreeName(reply.strClanName = request.strClanName);
}

void OnFound(Account& me, const C_G_CLAN_CREATE& request, G_C_CLAN_CREATE& reply) {
    RequireFreeToJoin(me);
    // Checked again, whatever `OnCheckName` answered earlier.
    RequireFreeName(request.strClanName);
    reply.ulGold = Pay(me, MONEY_KIND::GOLD, kFoundingGold)->ulMoney;
    const Clan& clan = FoundClan(me, request.strClanName, request.nMarkId,
                                 CheckedCondition(request.bJoinCondition), request.strMsg);
    reply.ClanInfo = clan.Describe();
    // So that a lone founder has an application to answer, and then a member to lead.
    for (Account* other : Accounts::All()) {
        // Returns at the first free scripted player, so a founding brings at most one application,
        // and none if they all have a clan or are waiting for one.
        if (other->scripted && StandingOf(*other) == Standing::NONE)
            return SetStanding(*other, clan, Standing::WAIT);
    }
}

void OnApply(Account& me, const C_G_CLAN_JOIN_REQ& request, G_C_CLAN_JOIN_REQ& reply) {
    RequireFreeToJoin(me);
    Clan& clan = Required(FindClan(request.ClanIdx), ErrorNum::NOT_EXIST_CLAN);
    // Applies whatever the join condition is, so even a clan that decides by hand sees only
    // applicants with enough points. Having exactly the number asked for is enough.
    Require(me.user.nPvpPoint >= PointsToJoin(CLAN_JOIN_COND{clan.info.bJoinCondition}),
            ErrorNum::NOT_ENOUGH_PVPPOINT);
    // With `PERM` the player only waits, and nothing goes into the history until someone accepts.
    // Any other condition admits at once.
    if (clan.info.bJoinCondition == CLAN_JOIN_COND::PERM) {
        SetStanding(me, clan, Standing::WAIT);
    } else {
        // Comes before the note, so that a full clan's refusal leaves no entry in the history.
        Admit(clan, me);
        clan.Note(History::JOIN, me.user.strNickName);
    }
    reply.bUserClanState = me.user.bUserClanState;
    reply.ClanInfo = clan.Describe();
}

/// A scripted master has come round to an application by the player's next visit to the lobby.
void LetScriptedMasterAccept(Account& me, G_C_MAIN_ENTER&) {
    if (StandingOf(me) != Standing::WAIT) return;
    // Can be dereferenced because a waiting player's clan exists: `Dissolve` releases the
    // applicants before the clan goes.
    Clan& clan = *FindClan(me.user.ClanIdx);
    // `Members` returns a list of its own, so admitting the player inside the loop does not
    // disturb it.
    for (const Account* member : clan.Members()) {
        // `Admit` would throw for a full clan and spoil the entry to the lobby. Testing here
        // leaves the application pending until a later visit.
        if (!member->scripted || StandingOf(*member) != Standing::MASTER ||
            clan.Members().size() >= kMaxMembers)
            continue;
        Admit(clan, me);
        clan.Note(History::ACCEPT, member->user.strNickName, me.user.strNickName);
    }
}

void OnWithdraw(Account& me, const C_G_CLAN_JOIN_CANCEL&, G_C_CLAN_JOIN_CANCEL&) {
    // Full members are refused here and have to go through `OnQuit`.
    Require(StandingOf(me) == Standing::WAIT, ErrorNum::NOT_CLAN_JOIN_WAIT);
    SetStanding(me, *FindClan(me.user.ClanIdx), Standing::NONE);
}

void Dissolve(const Clan& clan) {
    for (Account* account : Accounts::All()) {
        // Matches applicants as well as members. One left waiting would point at a clan that is
        // gone, and the code that dereferences `FindClan` for waiting players would fail.
        if (account->user.ClanIdx == clan.info.ClanIdx) SetStanding(*account, clan, Standing::NONE);
    }
    // Compares addresses, since `clan` is itself the entry being removed. Callers must not use
    // their reference afterwards.
    std::erase_if(Clans(), [gone = &clan](const auto& held) { return held.get() == gone; });
}

/// No screen dissolves a clan or hands it over, so a master's way out is to be the last to leave.
void OnQuit(Account& me, const C_G_CLAN_QUIT&, G_C_CLAN_QUIT& reply) {
    Clan& clan = OwnClan(me);
    // Copied first, because the clan may be dissolved on the next line.
    reply.strClanName = clan.info.strClanName;
    // Has to come before the test for the master, who could otherwise never leave. Any applicants
    // are released along with the last member.
    if (clan.Members().size() == 1) return Dissolve(clan);
    Require(StandingOf(me) != Standing::MASTER, ErrorNum::UNABLE_CLAN_MASTER_QUIT);
    SetStanding(me, clan, Standing::NONE);
    clan.Note(History::QUIT, me.user.strNickName);
}

// Works with any number of members, all of whom lose their standing.
void OnDissolve(Account& me, const C_G_CLAN_DELETE&, G_C_CLAN_DELETE& reply) {
    const Clan& clan = OwnClan(me, Standing::MASTER);
    reply.strClanName = clan.info.strClanName;
    Dissolve(clan);
}

// Running it

void OnApplicants(Account& me, const C_G_CLAN_REQ_LIST&, G_C_CLAN_REQ_LIST& reply) {
    reply.listReqUser = ApplicantRows(OwnClan(me, Standing::ELDER));
}

void OnDecide(Account& me, const C_G_CLAN_REQ_RESULT& request, G_C_CLAN_REQ_RESULT& reply) {
    Clan& clan = OwnClan(me, Standing::ELDER);
    Account& applicant = Accounts::Get(request.UserIdx);
    // Refuses a player who applied elsewhere, withdrew, or was already answered by another
    // officer.
    Require(Holds(clan.Applicants(), &applicant), ErrorNum::NOT_EXIST_CLAN_REQ);
    // An acceptance can still fail if the clan is full, and the application then stays. A
    // rejection leaves no trace in the history.
    if (request.result) {
        Admit(clan, applicant);
        clan.Note(History::ACCEPT, me.user.strNickName, applicant.user.strNickName);
    } else {
        SetStanding(applicant, clan, Standing::NONE);
    }
    // Built after the decision, so the player just dealt with is no longer in it.
    reply.listReqUser = ApplicantRows(clan);
}

void OnExpel(Account& me, const C_G_CLAN_KICK& request, G_C_CLAN_KICK& reply) {
    Clan& clan = OwnClan(me, Standing::ELDER);
    // Together with the rank asked for above, this lets officers expel only those below them, and
    // the master can never be expelled.
    Account& member = Junior(me, request.UserIdx);
    SetStanding(member, clan, Standing::NONE);
    clan.Note(History::KICK, me.user.strNickName, reply.strNickName = member.user.strNickName);
    reply.dtLimitKickTime = Clock::Now();
}

void HandOver(Clan& clan, Account& master, Account& heir) {
    // The check that matters for `OnHandOver`, which asks only for membership. In `OnAppoint` only
    // a master can get this far, since the target must already stand just below master.
    Require(StandingOf(master) == Standing::MASTER, ErrorNum::NOT_CLAN_MASTER);
    SetStanding(heir, clan, Standing::MASTER);
    // The old master stays in the clan, one rank down.
    SetStanding(master, clan, Standing::SUBMASTER);
    clan.Note(History::DELEGATE, heir.user.strNickName);
}

/// One step up or down: above submaster the clan is handed over, and below member is out.
void OnAppoint(Account& me, const C_G_CLAN_APPOINT& request, G_C_CLAN_APPOINT& reply) {
    Clan& clan = OwnClan(me, Standing::ELDER);
    Account& member = Junior(me, reply.UserIdx = request.UserIdx);
    reply.strUserName = member.user.strNickName;
    reply.bPrevUserClanState = member.user.bUserClanState;
    // Seniority is also the index into `kClanRanks`. Demoting someone at 1 gives 0, which is
    // outside the clan and is noted as a kick.
    const int seniority = Seniority(StandingOf(member)) + (request.bPromote ? 1 : -1);
    if (seniority == Seniority(Standing::MASTER)) {
        HandOver(clan, me, member);
    } else {
        // Nobody can raise another to their own rank: an officer at 3 may lift a member from 1 to
        // 2, but not from 2 to 3. A demotion always passes, since the target was lower to begin
        // with.
        Require(seniority < Seniority(StandingOf(me)), ErrorNum::UNABLE_CLAN_PROMOTE);
        SetStanding(member, clan, kClanRanks.at(seniority));
        clan.Note(request.bPromote ? History::PROMOTE
                  : seniority > 0  ? History::DEMOTE
                                   : History::KICK,
                  me.user.strNickName, member.user.strNickName);
    }
    // Read again after the change, so it is right for a handover too.
    reply.bCurUserClanState = member.user.bUserClanState;
}

void OnHandOver(Account& me, const C_G_CLAN_DELEGATE& request, G_C_CLAN_DELEGATE& reply) {
    // Refuses applicants, members of other clans, and the master's own id.
    Account& heir = Junior(me, reply.MasterUserIdx = request.UserIdx);
    HandOver(OwnClan(me), me, heir);
    // The sender's new standing, as `HandOver` has just changed it.
    reply.bUserClanState = me.user.bUserClanState;
    reply.strMasterNickName = heir.user.strNickName;
}

void OnChangeNotice(Account& me, const C_G_CLAN_MODI_MSG& request, G_C_CLAN_MODI_MSG& reply) {
    // Assigned from right to left: the clan's notice is replaced, and the reply repeats it.
    reply.strMsg = OwnClan(me, Standing::SUBMASTER).info.strMsg = request.strMsg;
}

void OnChangeCondition(Account& me, const C_G_CLAN_MODI_JOIN_COND& request,
                       G_C_CLAN_MODI_JOIN_COND& reply) {
    // Checked before the clan is touched, so a bad value leaves the old condition in place.
    reply.bJoinCondition = ToInt(CheckedCondition(request.bJoinCondition));
    OwnClan(me, Standing::SUBMASTER).info.bJoinCondition = reply.bJoinCondition;
}

void LightClanBadge(Account& me, Badges& badges) {
    const bool decides = Seniority(StandingOf(me)) >= Seniority(Standing::ELDER);
    // `decides` must stay on the left: for a player without a clan it is false, and `OwnClan`,
    // which would throw, is not called.
    badges.Set(NEW_NOTICE::CLAN, decides && !OwnClan(me).Applicants().empty());
}

const GameHandlers kHandlers(OnMissionReward, OnEntry, OnRecommend, OnSearch, OnInfo, OnRanking,
                             OnMembers, OnHistory, OnAttendance, OnCheckName, OnFound, OnApply,
                             OnWithdraw, OnQuit, OnDissolve, OnApplicants, OnDecide, OnExpel,
                             OnAppoint, OnHandOver, OnChangeNotice, OnChangeCondition);
const Listener kOnDeed(CountWin);
const Listener kOnLobbyEntry(LetScriptedMasterAccept);
const Listener kOnBadges(LightClanBadge);

}  // namespace
}  // namespace sandbox
