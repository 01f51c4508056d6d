#include "sandbox/features/campaign.h"

#include "core/random.h"
#include "net/protocol/game/account_messages.h"
#include "sandbox/features/energy.h"
#include "sandbox/features/matchmaking.h"
#include "sandbox/servers/battle_server.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

constexpr int kMaxAutoRuns = 5;
constexpr int kPercent = 100;

struct CampaignState : CNetObjTypeBase {
    static constexpr char kKey[] = "campaign";
    /// The day for which the stages' drop counts hold.
    int day = 0;
    List<int> star_rewards_taken;
    NET_RECORD(CampaignState, day, star_rewards_taken);
};

CChapterInfo* RecordOf(const Account& me, int stage) {
    return FindBy(me.stages, &CChapterInfo::nStage, stage);
}

CChapterInfo& RecordById(const Account& me, ObjectId id) {
    return Required(FindBy(me.stages, &CChapterInfo::oiChapterIdx, id),
                    ErrorNum::NOT_EXIST_CHAPTER);
}

const CRefPveReward& RewardOf(StagePlace place) {
    return Required(StageRow(place).m_refPveReward, ErrorNum::INVALID_STAGE);
}

void RefillDropsDaily(Account& me) {
    if (std::exchange(me.State<CampaignState>().day, Today()) == Today()) return;
    for (const auto& record : me.stages) record->bDropDayCount = record->bMaxDropDayCount;
}

/// The first stage that the player has not won, or the last one.
StagePlace Frontier(const Account& me) {
    const std::vector<StagePlace> stages = CampaignStages();
    for (const StagePlace place : stages) {
        if (!RecordOf(me, place.stage)) return place;
    }
    return stages.back();
}

int StarsIn(const Account& me, int chapter) {
    int stars = 0;
    for (const auto& record : me.stages)
        stars += record->nChapter == chapter ? record->bStarScore : 0;
    return stars;
}

/// Gold and experience, and the stage's card by chance while today's drops last. Null for no card.
Shared<CInvenCardInfo> GrantWin(Account& me, CChapterInfo& record, WinTerms terms) {
    const CRefPveReward& reward = RewardOf({record.nChapter, record.nStage});
    GainGoods(me, ToInt(GOODS_TYPE::GOLD), reward.m_nGold);
    GainExperience(me, reward.m_nExp, terms.levels_give_energy);
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::PVE});

    const bool is_lucky =
        terms.card_is_certain || core::Random::Shared().Next(kPercent) < reward.m_nDropPer;
    if (!is_lucky || record.bDropDayCount == 0 || reward.m_nUnitID == 0) return nullptr;
    --record.bDropDayCount;
    return AsGain(*GainCard(me, reward.m_nUnitID, 1));
}

void DescribeCard(const CInvenCardInfo& card, PInvenCardInfo& into) {
    into.oiCardIdx = card.oiCardIdx;
    into.nRefID = card.nRefID;
    into.arrDeck.assign(card.sDeck.begin(), card.sDeck.end());
    into.bEnhance = card.bEnhance;
    into.sCount = card.sCount;
}

void SettleStage(StagePlace place, Account& me, PVP_C_MATCH_RESULT& result) {
    if (result.bGameResult != GAME_RESULT::WIN) return;
    RefillDropsDaily(me);
    const bool is_first_win = !RecordOf(me, place.stage);
    const size_t cards_before = me.cards.size();
    CChapterInfo& record =
        RecordStars(me, place, std::max(1, result.bStar1 + result.bStar2 + result.bStar3));
    if (const auto card = GrantWin(me, record, {.card_is_certain = is_first_win}))
        DescribeCard(*card, result.RewardCardInfo);
    result.bNewCard = me.cards.size() > cards_before;
    result.ulGold = RewardOf(place).m_nGold;
    result.sPveWinCount = 1;
    result.ChapterInfo.oiChapterIdx = record.oiChapterIdx;
    result.ChapterInfo.bStarScore = record.bStarScore;
    result.ChapterInfo.bDropDayCount = record.bDropDayCount;
    result.ChapterInfo.bMaxDropDayCount = record.bMaxDropDayCount;
}

MatchPlan PlanStage(Account& me, GAME_MODE mode, StagePlace place) {
    const CRefStage& stage = StageRow(place);
    Require(RecordOf(me, place.stage) || place == Frontier(me), ErrorNum::INVALID_STAGE);
    MatchPlan plan{.mode = mode, .place = place, .sides = {SideOf(me), {{}, ScriptDeck(stage)}}};
    if (mode == GAME_MODE::SINGLE) {
        Require(Energy(me) >= stage.m_nCost, ErrorNum::NOT_ENOUGH_ACTION);
        plan.admit = [cost = stage.m_nCost](Account& player) { SpendEnergy(player, cost); };
    }
    plan.settle = [place, mode](Account& player, PVP_C_MATCH_RESULT& result) {
        result.ChapterInfo.nChapter = place.chapter;
        result.ChapterInfo.nStage = place.stage;
        if (mode == GAME_MODE::SINGLE) SettleStage(place, player, result);
    };
    return plan;
}

void OnRegister(Account& me, const C_G_SINGLE_REG& request, G_C_SINGLE_REG& reply) {
    const GAME_MODE mode{request.bGameMode};
    if (mode == GAME_MODE::SINGLE_TRAINING) {
        StartStageBattle(me, {.mode = mode,
                              .place = RandomArena(),
                              .sides = {SideOf(me), SideOf(ScriptedOpponentFor(me))}});
    } else {
        Require(mode == GAME_MODE::SINGLE || mode == GAME_MODE::SINGLE_PRACTICE,
                ErrorNum::INVALID_PARAM);
        StartStageBattle(me, PlanStage(me, mode, {request.nChapter, request.nStage}));
        // The lobby reopens on the stage last played, or on the one after it.
        me.user.nCurChapter = request.nChapter;
        me.user.nCurStage = request.nStage;
    }
    reply.nChapter = request.nChapter;
    reply.nStage = request.nStage;
    reply.bGameMode = request.bGameMode;
}

void OnAutoBattle(Account& me, const C_G_SINGLE_AUTO_REG& request, G_C_SINGLE_AUTO_REG& reply) {
    RefillDropsDaily(me);
    const CChapterInfo& record = RecordById(me, request.oiChapterIdx);
    Require(record.bStarScore >= kMaxStars, ErrorNum::INVALID_STAGE);
    Require(request.sCount > 0 && request.sCount <= kMaxAutoRuns, ErrorNum::INVALID_PARAM);
    Require(request.bIgnoreDayDropItem || record.bDropDayCount > 0, ErrorNum::NOT_ENOUGH_DAY_ITEM);
    SpendEnergy(me, request.sCount * StageRow({record.nChapter, record.nStage}).m_nCost);
    PlayAutomatically(me, request.oiChapterIdx, request.sCount, reply);
    reply.bIgnoreDayDropItem = request.bIgnoreDayDropItem;
    PushEnergy(me);
}

void OnResetDrops(Account& me, const C_G_SINGLE_DROP_ENABLE_INIT& request,
                  G_C_SINGLE_DROP_ENABLE_INIT& reply) {
    CChapterInfo& record = RecordById(me, request.oiChapterIdx);
    const CRefItem_Reset& reset = ResetRow(ITEM_PRODUCT_TYPE::AUTO_GAME_INIT);
    reply.ulDia = Pay(me, MONEY_KIND::DIA, reset.m_nBuyPrice)->ulMoney;
    reply.oiChapterIdx = record.oiChapterIdx;
    reply.bDropDayCount = record.bDropDayCount = record.bMaxDropDayCount;
    reply.nRefNextAutoGameInitItem = reset.m_nRefID;
}

void OnChapterEntry(Account& me, const C_G_CHAPTER_ENTER&, G_C_CHAPTER_ENTER& reply) {
    reply.nCurChapter = me.user.nCurChapter;
    reply.nCurStage = me.user.nCurStage;
    reply.listChapterInfo = me.stages;
}

void OnStarRewards(Account& me, const C_G_CHAPTER_REWARD_INFO& request,
                   G_C_CHAPTER_REWARD_INFO& reply) {
    reply.nRefChapterID = request.nRefChapterID;
    for (const int id : me.State<CampaignState>().star_rewards_taken) {
        const auto reward = Table<CTablePVEStarReward>().Find(id);
        if (reward && reward->m_nChapterID == request.nRefChapterID)
            reply.listRefRewardID.push_back(id);
    }
}

void OnTakeStarReward(Account& me, const C_G_CHAPTER_REWARD_START& request,
                      G_C_CHAPTER_REWARD_START& reply) {
    const auto& reward = Required(Table<CTablePVEStarReward>().Find(request.nRefRewardID),
                                  ErrorNum::NOT_EXIST_REWARD);
    auto& taken = me.State<CampaignState>().star_rewards_taken;
    Require(!Holds(taken, reward.m_nRefID), ErrorNum::EXIST_REWARD);
    Require(StarsIn(me, reward.m_nChapterID) >= reward.m_bNecessaryCondition,
            ErrorNum::NOT_ENOUGH_SCORE);
    taken.push_back(reply.nRefRewardID = reward.m_nRefID);
    reply.nGoodsType = ToInt(reward.m_RewardType);
    const Granted granted =
        Grant(me, reply.nGoodsType, reward.m_nRewardIndex, reward.m_nSupplyNumber);
    reply.CardInfo = granted.card;
    reply.ItemInfo = granted.item;
    reply.GoodsInfo = granted.goods;
    PushBadges(me);
}

void PrepareLobby(Account& me, G_C_MAIN_ENTER&) { RefillDropsDaily(me); }

void LightStarBadges(Account& me, Badges& badges) {
    for (int badge = ToInt(NEW_NOTICE::STAR_CH1); badge <= ToInt(NEW_NOTICE::STAR_CH4); ++badge) {
        const int chapter = kFirstChapter + badge - ToInt(NEW_NOTICE::STAR_CH1);
        const auto is_waiting = [&](const auto& reward) {
            return reward->m_nChapterID == chapter &&
                   StarsIn(me, chapter) >= reward->m_bNecessaryCondition &&
                   !Holds(me.State<CampaignState>().star_rewards_taken, reward->m_nRefID);
        };
        badges.Set(NEW_NOTICE{badge},
                   std::ranges::any_of(Table<CTablePVEStarReward>().dicPveStarReward().Values(),
                                       is_waiting));
    }
}

const GameHandlers kHandlers(OnRegister, OnAutoBattle, OnResetDrops, OnChapterEntry, OnStarRewards,
                             OnTakeStarReward);
const Listener kOnLobbyEntry(PrepareLobby);
const Listener kOnBadges(LightStarBadges);

}  // namespace

CChapterInfo& RecordStars(Account& account, StagePlace place, int stars) {
    CChapterInfo* record = RecordOf(account, place.stage);
    if (!record) {
        record = &account.stages.AddNew();
        record->oiChapterIdx = ObjectId::GenerateNewId();
        record->nChapter = place.chapter;
        record->nStage = place.stage;
        record->bDropDayCount = record->bMaxDropDayCount =
            static_cast<uint8_t>(RewardOf(place).m_nDropDayCount);
    }
    record->bStarScore = std::max<uint8_t>(record->bStarScore, stars);
    return *record;
}

void StartStageBattle(const Account& account, MatchPlan plan) {
    const GAME_MODE mode = plan.mode;
    const ObjectId key = BattleHost::Instance().Open(std::move(plan));
    Push(account, Invitation<G_C_SINGLE_CONNECT_START>(account.Id(), key, mode));
}

void PlayAutomatically(Account& account, ObjectId stage_record, int runs, G_C_SINGLE_AUTO_REG& into,
                       WinTerms terms) {
    CChapterInfo& record = RecordById(account, stage_record);
    const CUserInfo& user = account.user;
    for (int i = 0; i < runs; ++i) {
        CAutoGame& run = into.listAutoGame.AddNew();
        if (const auto card = GrantWin(account, record, terms)) run.listCardInfo.push_back(card);
        into.ulGold = run.ulGold = user.ulGold;
        into.sLevel = run.sLevel = user.sLevel;
        into.nExp = run.nExp = user.nExp;
    }
    Raise(account, Deed{ACHIEVE_MISSION_TYPE::PVE_AUTO, runs});
    into.oiChapterIdx = stage_record;
    into.bDropDayCount = record.bDropDayCount;
    into.bMaxDropDayCount = record.bMaxDropDayCount;
    into.sActionCount = static_cast<int16_t>(Energy(account));
    into.sCount = static_cast<int16_t>(runs);
}

}  // namespace sandbox
