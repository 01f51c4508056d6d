#include "sandbox/features/ranking.h"

#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/tutorial.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

// Elo's formula: the most that one match moves, and the gap at which the odds are ten to one.
constexpr double kMaxPointChange = 48;
constexpr double kTenfoldGap = 400;
constexpr int kFirstSeasonYear = 2025;
constexpr int kMonthsPerYear = 12;

/// A season that the player played a ranked match in, and the league they stood in after the last.
struct SeasonPlayed : CNetObjTypeBase {
    int season = 0;
    uint8_t league = 0;
    NET_RECORD(SeasonPlayed, season, league);
};

struct LadderState : CNetObjTypeBase {
    static constexpr char kKey[] = "ladder";
    List<CPvpRewardItem> cubes;
    /// Oldest first. A season's reward is for those who played in it, once it has ended, and once,
    /// by the league that it ended in; only the last of them may still be running.
    List<SeasonPlayed> unpaid;
    /// Records stored before `unpaid` kept the last two seasons played and the last one paid; they
    /// are moved into it when read.
    int season_played = 0;
    int season_rewarded = 0;
    int season_played_before = 0;
    NET_RECORD(LadderState, cubes, unpaid, season_played, season_rewarded, season_played_before);
};

int Season() {
    const DateTime now = Clock::Now();
    return std::max(1, (now.Year() - kFirstSeasonYear) * kMonthsPerYear + now.Month());
}

DateTime SeasonEnd() {
    const DateTime now = Clock::Now();
    return {now.Year() + now.Month() / kMonthsPerYear, now.Month() % kMonthsPerYear + 1, 1};
}

/// The player's seasons, those of an older record included. Such a record did not keep the league
/// that its seasons ended in, so the one that the player stands in pays them.
LadderState& Ladder(const Account& me) {
    auto& ladder = me.State<LadderState>();
    if (ladder.season_played == 0) return ladder;
    for (const int season : {ladder.season_played_before, ladder.season_played}) {
        if (season <= ladder.season_rewarded) continue;
        auto& played = ladder.unpaid.AddNew();
        played.season = season;
        played.league = me.user.bLeague;
    }
    ladder.season_played = ladder.season_rewarded = ladder.season_played_before = 0;
    return ladder;
}

/// The oldest ended season whose reward is still due, or null.
const SeasonPlayed* SeasonDue(const LadderState& ladder) {
    const auto& unpaid = ladder.unpaid;
    return !unpaid.empty() && unpaid.front()->season < Season() ? unpaid.front().get() : nullptr;
}

bool HasSeasonReward(const Account& me) { return SeasonDue(Ladder(me)) != nullptr; }

/// The season now is the last one played in, with the league that the player stands in.
void RecordSeasonPlayed(Account& me) {
    auto& unpaid = Ladder(me).unpaid;
    if (unpaid.empty() || unpaid.back()->season != Season()) unpaid.AddNew().season = Season();
    unpaid.back()->league = me.user.bLeague;
}

Shared<CRankInfo> RankRow(const Account& account) {
    const auto row = New<CRankInfo>();
    row->oiUserIdx = account.Id();
    row->strNickName = account.user.strNickName;
    row->strClanName = ShownClanName(account.user);
    row->nClanMarkId = ShownClanMark(account.user);
    row->nProfileId = account.user.nProfileID;
    row->nPvpPoint = account.user.nPvpPoint;
    row->nRank = RankOf(account);
    return row;
}

void GrantWin(Account& me, PVP_C_MATCH_RESULT& result) {
    PayWinner(me, result);
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::PVP_WIN});

    auto& cubes = me.State<LadderState>().cubes;
    if (core::Count(cubes) >= PVP_REWARD::SLOT_COUNT) return;
    const auto league = Table<CTablePVPReward>().GetRewardByLeague(me.user.bLeague);
    const CPvpRewardInfo drawn = league->GetRewardItem();
    CPvpRewardItem& cube = cubes.AddNew();
    cube.rewardIdx = ObjectId::GenerateNewId();
    cube.League = me.user.bLeague;
    cube.nItemID = result.nRewardItemID = drawn.RewardItemID;
    cube.sWaitTime = result.sWaitTime = static_cast<int16_t>(drawn.OpenWaitTime);
}

CPvpRewardItem& CubeOf(const Account& me, ObjectId id) {
    return Required(FindBy(me.State<LadderState>().cubes, &CPvpRewardItem::rewardIdx, id),
                    ErrorNum::NOT_EXIST_REWARD);
}

double MinutesLeft(const CPvpRewardItem& cube) {
    return cube.bActive ? (cube.dtOpenTime - Clock::Now()).TotalMinutes() : cube.sWaitTime;
}

void OnHubEntry(Account& me, const C_G_PVP_ENTER& request, G_C_PVP_ENTER& reply) {
    StartSecondCubeLessonIfDue(me);
    reply.dPing = request.dPing;
    reply.nSeasonNum = Season();
    reply.dtInitRemain = SeasonEnd();
    reply.MyRankInfo = RankRow(me);
    for (const Account* account : Accounts::All()) reply.listRankInfo.push_back(RankRow(*account));
    reply.listRewardItem = me.State<LadderState>().cubes;
}

void OnUnlockCube(Account& me, const C_G_PVP_ACTIVATE_REWARD& request,
                  G_C_PVP_ACTIVATE_REWARD& reply) {
    const auto& cubes = me.State<LadderState>().cubes;
    for (const auto& cube : cubes) {
        Require(!cube->bActive || MinutesLeft(*cube) <= 0, ErrorNum::EXIST_ACTIVATED_REWARD);
    }
    CPvpRewardItem& cube = CubeOf(me, request.rewardIdx);
    Require(!std::exchange(cube.bActive, true), ErrorNum::UNABLE_ACTIVATE_PVP_REWARD);
    cube.dtOpenTime = WholeSeconds(Clock::Now().AddMinutes(cube.sWaitTime));
    reply.rewardIdx = request.rewardIdx;
    reply.listRewardItem = cubes;
}

void OnOpenCube(Account& me, const C_G_PVP_REWARD& request, G_C_PVP_REWARD& reply) {
    const CPvpRewardItem& cube = CubeOf(me, request.rewardIdx);
    const int price = std::max(0, core::CeilToInt(MinutesLeft(cube) / PVP_REWARD::EXCHANGE_RATE));
    Require(request.bPayDia || price == 0, ErrorNum::NOT_REWARD_TIME);
    reply.ulDia = Pay(me, MONEY_KIND::DIA, price)->ulMoney;
    reply.listCardInfo = OpenCubeItem(me, cube.nItemID);

    auto& cubes = me.State<LadderState>().cubes;
    std::erase_if(cubes, [&](const auto& held) { return held->rewardIdx == request.rewardIdx; });
    reply.rewardIdx = request.rewardIdx;
    reply.bPayDia = request.bPayDia;
    reply.listRewardItem = cubes;
}

// One season at a time, so that the badge stays lit while another one is due.
void OnSeasonReward(Account& me, const C_G_PVP_SEASON_REWARD&, G_C_PVP_SEASON_REWARD&) {
    auto& ladder = Ladder(me);
    const SeasonPlayed& due = Required(SeasonDue(ladder), ErrorNum::NOT_EXIST_REWARD);
    const auto& league =
        Required(Table<CTablePVPReward>().GetRewardByLeague(due.league), ErrorNum::INVALID_RANK);
    const auto& row = Required(Table<CTablePVPSeasonReward>().Find(league.m_nSeasonRewardID),
                               ErrorNum::NOT_EXIST_REWARD);
    ladder.unpaid.erase(ladder.unpaid.begin());
    SendMail(me, Mailbox::Rewards, Letter::SeasonReward,
             {{row.m_nType1, row.m_nSeasonRewardID1, row.m_nQuantity1},
              {row.m_nType2, row.m_nSeasonRewardID2, row.m_nQuantity2},
              {row.m_nType3, row.m_nSeasonRewardID3, row.m_nQuantity3}});
    PushBadges(me);
}

void AddCubeAlarm(Account& me, G_C_MAIN_ENTER& entry) {
    entry.PvpRewardOpenTime = SERVER_TIME::ZeroTime();
    for (const auto& cube : me.State<LadderState>().cubes) {
        if (cube->bActive) entry.PvpRewardOpenTime = cube->dtOpenTime;
    }
}

void LightSeasonBadge(Account& me, Badges& badges) {
    badges.Set(NEW_NOTICE::SEASON, HasSeasonReward(me));
}

const GameHandlers kHandlers(OnHubEntry, OnUnlockCube, OnOpenCube, OnSeasonReward);
const Listener kOnLobbyEntry(AddCubeAlarm);
const Listener kOnBadges(LightSeasonBadge);

}  // namespace

uint8_t LeagueOf(int points) {
    return static_cast<uint8_t>(Table<CTablePVPReward>().GetLeagueByPvpPoint(points, true));
}

void SetPvpPoints(Account& account, int points) {
    CUserInfo& user = account.user;
    user.nPvpPoint = std::max(points, 0);
    user.nTopPvpPoint = std::max(user.nTopPvpPoint, points);
    const int highest_kept = Table<CTablePVPReward>().GetLeagueByPvpPoint(points, false);
    user.bLeague = std::max<uint8_t>(LeagueOf(points), std::min<int>(user.bLeague, highest_kept));
}

int RankOf(const Account& account) {
    return 1 + std::ranges::count_if(Accounts::All(), [&](const Account* other) {
               return other->user.nPvpPoint > account.user.nPvpPoint;
           });
}

void PayWinner(Account& winner, PVP_C_MATCH_RESULT& result) {
    const auto league = Table<CTablePVPReward>().GetRewardByLeague(winner.user.bLeague);
    GainGoods(winner, ToInt(GOODS_TYPE::GOLD), league->m_nWinGold);
    GainExperience(winner, league->m_nWinExp);
    result.ulGold = league->m_nWinGold;
}

void SettleRankedMatch(int opponent_points, Account& player, PVP_C_MATCH_RESULT& result) {
    CUserInfo& user = player.user;
    const CUserInfo before = user;
    const bool won = result.bGameResult == GAME_RESULT::WIN;
    const bool tied = result.bGameResult == GAME_RESULT::TIE;
    ++(won ? user.sPvpWin : tied ? user.sPvpTie : user.sPvpLoss);
    // A match of a new season leaves the rewards of the earlier ones due.
    RecordSeasonPlayed(player);
    Raise(player, Deed{ACHIEVE_MISSION_TYPE::PVP});
    if (won) GrantWin(player, result);
    if (tied) return;

    const double expected =
        1 / (1 + std::pow(10, (opponent_points - user.nPvpPoint) / kTenfoldGap));
    const int change =
        std::max(1, core::RoundToInt(kMaxPointChange * (won ? 1 - expected : expected)));
    SetPvpPoints(player, user.nPvpPoint + (won ? change : -change));
    RecordSeasonPlayed(player);
    result.ResultInfo.nGetPvpPoint = user.nPvpPoint - before.nPvpPoint;
    if (user.bLeague == before.bLeague) return;
    result.bLeaguePromotion =
        ToInt(won ? PVP_LEAGUE_PROMOTION::PROMOTE : PVP_LEAGUE_PROMOTION::DEMOTE);
}

}  // namespace sandbox
