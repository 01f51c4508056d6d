// The replies about stages: their battles, auto battles and star rewards.
#include "app/game_manager.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/campaign/auto_results.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/campaign/star_rewards.h"
#include "net/protocol/game_messages.h"
#include "platform/analyzer.h"
#include "ui/notice_badge.h"
#include "ui/popups/gain_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;

namespace {

/// "The auto battles have stopped", with the name of the error that stopped them.
constexpr int kTextAutoBattlesStopped = 313719;
constexpr float kAutoBattlesStoppedSeconds = 3;

/// The values of a star reward's `nGoodsType`.
enum RewardKind { kCardReward = 1, kItemReward = 2, kGoodsReward = 3 };

/// Reports a record that the cache lacks, and gives null.
Shared<CChapterInfo> StageOfReply(ObjectId id) {
    const auto stage = NiStub_G2C::GetInvenStage(id);
    if (!stage) {
        core::LogError("[에러] : 잘못된 챕터 아이디.");
        NiStub_G2C::ShowError_Simple(ErrorNum::NOT_EXIST_CHAPTER);
    }
    return stage;
}

// Lack of energy is tested before the general check, which would otherwise catch it, and becomes
// an offer to buy some. Success needs nothing here: the connection is made by the handler of
// G_C_SINGLE_CONNECT_START.
void Response_G_C_SINGLE_REG(G_C_SINGLE_REG& reply) {
    if (reply.sError == ErrorNum::NOT_ENOUGH_ACTION) {
        NL_YN::Instance()->Show({NL_YN::Q_BUY_ENERGY});
        HideWaitIndicator();
    } else if (!Succeeded(reply)) {
        NiStub_G2C::ShowError_Simple(reply.sError);
    }
}
REGISTER_REPLY(G_C_SINGLE_REG, .own_errors = true);

void Response_G_C_SINGLE_CONNECT_START(const Shared<G_C_SINGLE_CONNECT_START>& reply) {
    // Set before connecting, so that whatever runs during the connection already finds it.
    NiStub_G2C::WhereAmI = QD::StayWhere::LastPlayedChapter;
    CiNetworkMgr::Connect_Single(reply);
}
REGISTER_REPLY(G_C_SINGLE_CONNECT_START);

// The two shortages get a brief text that names the error and goes after three seconds. Any other
// error takes the standard message.
void ShowAutoBattleRefusal(ErrorNum error) {
    if (error != ErrorNum::NOT_ENOUGH_ACTION && error != ErrorNum::NOT_ENOUGH_DAY_ITEM) {
        return NiStub_G2C::ShowError_Simple(error);
    }
    NL_Simple::ShowBriefText(CiTextContainer::Format(kTextAutoBattlesStopped, error),
                             kAutoBattlesStoppedSeconds);
    HideWaitIndicator();
}

// Overwrites the cached progress with the reply's totals. The differences have to be taken before
// the `Set` calls, after which each would be zero. With 120 experience cached and 150 in the
// reply, `exp_gained` is 30, and the analyzer gets 150 as the total and 30 as the gain.
void TakeProgress(const G_C_SINGLE_AUTO_REG& reply) {
    const int exp_gained = reply.nExp - NiStub_G2C::MyEXP_RP.Value();
    const int levels_gained = reply.sLevel - NiStub_G2C::MyLevel_RP.Value();
    CiAnalyzer::Analyzer_Economy_Source("auto", "receive", "gold",
                                        reply.ulGold - NiStub_G2C::MyGold_RP.Value(), reply.ulGold);
    NiStub_G2C::MyEXP_RP.Set(reply.nExp);
    NiStub_G2C::MyLevel_RP.Set(reply.sLevel);
    NiStub_G2C::MyEnergy_RP.Set(reply.sActionCount);
    NiStub_G2C::MyGold_RP.Set(reply.ulGold);
    if (exp_gained != 0) CiAnalyzer::Analyzer_EXP_Up("auto", reply.nExp, reply.sLevel, exp_gained);
    if (levels_gained != 0) {
        CiAnalyzer::Analyzer_LevelUp("auto", reply.nExp, reply.sLevel, levels_gained);
    }
}

// A reply can hold several runs, each with its own cards and items. The ids of new cards that
// `GainCubeCards` returns are dropped, because no cube is revealed here.
void TakeDrops(const G_C_SINGLE_AUTO_REG& reply) {
    for (const auto& run : reply.listAutoGame) {
        GainCubeCards(run->listCardInfo, {"auto", "receive"});
        for (const auto& item : run->listInvenItem) {
            NUNew::MergeNew(NUNew::TYPE::WAREHOUSE, 0, NiStub_G2C::AddInvenItem(*item));
        }
    }
}

// Shared by the auto battle and the reset, which both change the stage's `bDropDayCount` and call
// this after writing it.
void RefreshAutoBattles(LH_StageInfo& screen) {
    screen.RefreshAutoGetEnableCount();
    screen.RefreshAutoNCount();
    screen.RefreshLockedFunction();
}

void Response_G_C_SINGLE_AUTO_REG(const Shared<G_C_SINGLE_AUTO_REG>& reply) {
    if (!Succeeded(*reply)) return ShowAutoBattleRefusal(reply->sError);
    // The old level and experience are kept for the result popup, as `TakeProgress` overwrites
    // them in the cache.
    const int level_before = NiStub_G2C::MyLevel_RP.Value();
    const int exp_before = NiStub_G2C::MyEXP_RP.Value();
    // The minimum keeps the unsigned subtraction from wrapping. With 500 cached and 800 in the
    // reply the gain is 300; with 900 cached and 800 in the reply it is 800 - 800 = 0, not a huge
    // number.
    const uint64_t gold_gained =
        reply->ulGold - std::min(NiStub_G2C::MyGold_RP.Value(), reply->ulGold);
    TakeProgress(*reply);
    TakeDrops(*reply);

    const auto stage = StageOfReply(reply->oiChapterIdx);
    // Progress and drops are already in the cache by now, so an unknown stage costs the player the
    // result popup and the refreshed counts, but not the rewards.
    if (!stage) return;
    stage->bDropDayCount = reply->bDropDayCount;
    stage->bMaxDropDayCount = reply->bMaxDropDayCount;
    LH_StageInfo::Instance()->RefreshDeck();
    RefreshAutoBattles(*LH_StageInfo::Instance());
    LH_DlgAuto::Instance()->Show({level_before, exp_before, gold_gained, reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_SINGLE_AUTO_REG, .own_errors = true);

void Response_G_C_SINGLE_DROP_ENABLE_INIT(G_C_SINGLE_DROP_ENABLE_INIT& reply) {
    SpendDiamonds(reply.ulDia, {"auto", "reset"});
    NiStub_G2C::UserInfo->ResetItem->nRefAutoGameInitItem = reply.nRefNextAutoGameInitItem;

    const auto stage = StageOfReply(reply.oiChapterIdx);
    if (!stage) return;
    // A reset changes the count alone; `bMaxDropDayCount` keeps what the last auto battle reply
    // gave it.
    stage->bDropDayCount = reply.bDropDayCount;
    // The player may have left the stage screen before the reply came. The record is updated
    // either way, and the screen is refreshed just when it is active.
    if (const auto screen = LH_StageInfo::IfActive()) RefreshAutoBattles(*screen);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_SINGLE_DROP_ENABLE_INIT);

void Response_G_C_CHAPTER_ENTER(G_C_CHAPTER_ENTER&) {}
REGISTER_REPLY(G_C_CHAPTER_ENTER);

void Response_G_C_CHAPTER_REWARD_INFO(G_C_CHAPTER_REWARD_INFO& reply) {
    LH_DlgStar::Instance()->Show({reply.nRefChapterID, reply.listRefRewardID});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CHAPTER_REWARD_INFO);

void Response_G_C_CHAPTER_REWARD_START(const Shared<G_C_CHAPTER_REWARD_START>& reply) {
    // The kind decides which of the reply's three pointers is read, so the others are not touched.
    // A kind outside the enum grants nothing, but still reaches the star dialog and the popup
    // below.
    if (reply->nGoodsType == kCardReward) {
        GrantCard(*reply->CardInfo, {"pve", "receive"});
    } else if (reply->nGoodsType == kGoodsReward) {
        GrantGoods(*reply->GoodsInfo, {"pve", "receive"});
    } else if (reply->nGoodsType == kItemReward) {
        NUNew::MergeNew(NUNew::TYPE::WAREHOUSE, 0, NiStub_G2C::SetInvenItem(*reply->ItemInfo));
    }
    LH_DlgStar::Instance()->GetReward(reply->nRefRewardID);
    LH_GetItem::Instance()->Show({LH_GetItem::STARCOLLECT, reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CHAPTER_REWARD_START);

/// The command has changed the account, so everything is loaded anew.
void Response_G_C_CHEAT_MESSAGE(G_C_CHEAT_MESSAGE&) { MeGM::RestartGame(); }
REGISTER_REPLY(G_C_CHEAT_MESSAGE);

}  // namespace
