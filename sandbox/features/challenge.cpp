// Challenge runs: matches until three are lost or enough are won, then the reward of the highest
// step reached. A run that ends before its first step has nothing to pay, and ends there.
#include "net/protocol/game/challenge_messages.h"
#include "sandbox/features/matchmaking.h"
#include "sandbox/servers/battle_server.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

constexpr int16_t kStillRunning = -1;

struct Run : CNetObjTypeBase {
    static constexpr char kKey[] = "challenge";
    /// 0 between runs.
    int challenge = 0;
    int16_t wins = 0;
    int16_t losses = 0;
    NET_RECORD(Run, challenge, wins, losses);
};

const CRefChallenge& ChallengeRow(int id) {
    return Required(Table<CTableChallenge>().Find(id), ErrorNum::NOT_EXIST_CHALLENGE);
}

bool IsOver(const Run& run) {
    return run.losses >= DS::CHALLENGE_LOSS_COUNT ||
           run.wins >= ChallengeRow(run.challenge).m_nRequireWinCount;
}

/// The highest step reached, if any.
const ChallengeRewardItem* RewardOf(const Run& run) {
    const ChallengeRewardItem* reached = nullptr;
    for (const ChallengeRewardItem& step : ChallengeRow(run.challenge).m_listProvideItem) {
        if (step.m_nProvideTime <= run.wins) reached = &step;
    }
    return reached;
}

/// The player's run, after ending one that is over with nothing to pay.
Run& CurrentRun(Account& me) {
    Run& run = me.State<Run>();
    if (run.challenge != 0 && IsOver(run) && !RewardOf(run)) run = {};
    return run;
}

void CountMatch(Account& player, PVP_C_MATCH_RESULT& result) {
    Run& run = player.State<Run>();
    if (result.bGameResult == GAME_RESULT::WIN) ++run.wins;
    if (result.bGameResult == GAME_RESULT::LOSS) ++run.losses;
    CurrentRun(player);
}

void StartMatch(Account& blue, Account& red) {
    const ObjectId key = BattleHost::Instance().Open({.mode = GAME_MODE::PVP_CHALLENGE,
                                                      .place = RandomArena(),
                                                      .sides = {SideOf(blue), SideOf(red)},
                                                      .settle = CountMatch});
    for (const auto& [me, opponent] : {std::pair(&blue, &red), std::pair(&red, &blue)}) {
        auto start =
            Invitation<G_C_CHALLENGE_CONNECT_START>(me->Id(), key, GAME_MODE::PVP_CHALLENGE);
        start.oiOtherUserIdx = opponent->Id();
        start.strOtherNickName = opponent->user.strNickName;
        start.strOtherClanName = ShownClanName(opponent->user);
        start.nOtherClanMarkId = ShownClanMark(opponent->user);
        start.nChallengeID = blue.State<Run>().challenge;
        Push(*me, start);
    }
}

void OnEntry(Account& me, const C_G_CHALLENGE_ENTER&, G_C_CHALLENGE_ENTER& reply) {
    reply.nProcRefID = CurrentRun(me).challenge;
    for (const auto& [id, row] : Table<CTableChallenge>().dicChallenge()) {
        CChallengeMode& offer = reply.listChallenge.AddNew();
        offer.nRefID = id;
        offer.nCost = row->m_nCost;
    }
}

void OnStartOrResume(Account& me, const C_G_CHALLENGE_PROC& request, G_C_CHALLENGE_PROC& reply) {
    Run& run = CurrentRun(me);
    if (run.challenge == 0)
        Pay(me, MONEY_KIND::DIA, ChallengeRow(run.challenge = request.nRefID).m_nCost);
    reply.nRefID = run.challenge;
    reply.Dia = GainGoods(me, ToInt(GOODS_TYPE::DIA), 0);
    reply.sWinCount = run.wins;
    reply.sLossCount = run.losses;
    reply.bLeague = me.user.bLeague;
    reply.bRewardProc = IsOver(run);
    reply.sProvideTime =
        IsOver(run) ? static_cast<int16_t>(RewardOf(run)->m_nProvideTime) : kStillRunning;
}

void OnReward(Account& me, const C_G_CHALLENGE_REWARD&, G_C_CHALLENGE_REWARD& reply) {
    const Run run = std::exchange(CurrentRun(me), {});
    Require(run.challenge != 0 && IsOver(run), ErrorNum::NOT_EXIST_REWARD);
    const ChallengeRewardItem& step = *RewardOf(run);
    const Granted granted =
        Grant(me, step.m_nRewardType, step.m_nProvideItem, step.m_nProvideQuantity);
    reply.nRefID = run.challenge;
    reply.nRewardType = step.m_nRewardType;
    reply.Goods = granted.goods;
    reply.Card = granted.card;
    reply.listCubeCard = granted.cube_cards;
}

void OnSearch(Account& me, const C_G_CHALLENGE_MATCH_REG&, G_C_CHALLENGE_MATCH_REG&) {
    const Run& run = CurrentRun(me);
    Require(!IsOver(run), ErrorNum::EXIST_CHALLENGE_REWARD);
    Search(me, run.challenge, StartMatch);
}

void OnCancel(Account& me, const C_G_CHALLENGE_MATCH_CANCEL&, G_C_CHALLENGE_MATCH_CANCEL&) {
    CancelSearch(me);
}

const GameHandlers kHandlers(OnEntry, OnStartOrResume, OnReward, OnSearch, OnCancel);

}  // namespace
}  // namespace sandbox
