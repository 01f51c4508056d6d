/*
 * Turns battle messages and the cached player into analytics events, with separate calls for
 * matches against players and for stages. ReportDeck works from the load message, while the later
 * reports take the mode from BiBattleInfo, so the battle's stage has to be stored there first.
 * ReportResult and ReportRewardCard also read what the player now owns from the cache.
 */
#include "battle_client/handlers/match_analytics.h"

#include "app/constants.h"
#include "battle_client/battle_info.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/numeric.h"
#include "core/work_budget.h"
#include "data/client/stage_records.h"
#include "handlers/game_handlers.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game_messages.h"
#include "platform/analyzer.h"

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;
using NetDefine::GAME_RESULT;

namespace match_analytics {
namespace {

// Without connection info the key is that of a default ObjectId. The challenge is tested first, so
// it takes its own connection whatever IsPvpMode says of it.
std::string GameKey(GAME_MODE mode) {
    const auto key = [](const auto& start) {
        return (start ? start->nGameKey : ObjectId()).ToString();
    };
    if (mode == GAME_MODE::PVP_CHALLENGE) return key(CiNetworkMgr::ChallengeConnectInfo);
    return IsPvpMode(mode) ? key(CiNetworkMgr::PVPConnectInfo)
                           : key(CiNetworkMgr::SingleConnectInfo);
}

std::string StageId() {
    return std::to_string(BiBattleInfo::curStage ? BiBattleInfo::curStage->refID : 0);
}

int Level() { return NiStub_G2C::MyLevel_RP.Value(); }

}  // namespace

void ReportDeck(const CSingleLoadStart& battle) {
    // Mode, team and stage come from the message, so this does not depend on whether the load has
    // filled BiBattleInfo yet.
    const auto mode = static_cast<GAME_MODE>(battle.bGameMode);
    const auto team = battle.arrMatchTeamInfo.Get(battle.bMyTeamType);
    if (mode == GAME_MODE::SINGLE_TRAINING || !team) return;
    // UserInfo has to be loaded by now, as it is dereferenced for stage battles too.
    const auto& user = *NiStub_G2C::UserInfo;
    // A deck fills each slot once, and a server that lists more cards is reported a deck's worth.
    int reported = 0;
    // Here i is the place in the list, and reported counts the events. A skipped card uses up no
    // share: if the second of three has slot -1, places 0 and 2 are sent and reported ends at 2.
    for (int i = 0; i < core::Count(team->arrCardInfo) && reported < QD::CONST::MaxSlotCount; ++i) {
        core::ChargeWork(MessageWork::kRecordHandled);
        const auto& card = team->arrCardInfo[i];
        if (!card || card->bSlot < 0 || card->bSlot >= QD::CONST::MaxSlotCount) continue;
        core::ChargeWork(MessageWork::kEventReported);
        ++reported;
        if (IsPvpMode(mode)) {
            CiAnalyzer::Analyzer_PVP_Card(card->nRefID, i, user.bLeague, Level(), user.nPvpPoint,
                                          card->bEnhance, GameKey(mode));
        } else {
            CiAnalyzer::Analyzer_PVE_Card(card->nRefID, i, std::to_string(battle.nCurStage),
                                          Level(), card->bEnhance, GameKey(mode));
        }
    }
}

void ReportStart() {
    const GAME_MODE mode = BiBattleInfo::GameMode;
    const auto& user = *NiStub_G2C::UserInfo;
    if (IsPvpMode(mode)) {
        CiAnalyzer::Analyzer_PVP_Start(user.bLeague, Level(), user.nPvpPoint, GameKey(mode));
    } else if (mode != GAME_MODE::SINGLE_TRAINING) {
        CiAnalyzer::Analyzer_PVE_Start(StageId(), Level(), GameKey(mode));
    }
}

void ReportResult(const PVP_C_MATCH_RESULT& result, int exp_before, int level_before) {
    const GAME_MODE mode = BiBattleInfo::GameMode;
    if (mode == GAME_MODE::SINGLE_TRAINING) return;
    const std::string source = IsPvpMode(mode) ? "pvp" : "pve";
    const bool won = result.bGameResult == GAME_RESULT::WIN;
    // 1 for a win, -1 for a loss and 0 for any other result.
    const int score = won ? 1 : result.bGameResult == GAME_RESULT::LOSS ? -1 : 0;
    const PResultUserInfo& now = result.ResultInfo;

    // The cache holds the new values by now, so the old ones come as arguments: 120 before and 150
    // now report a gain of 30.
    if (now.nExp != exp_before)
        CiAnalyzer::Analyzer_EXP_Up(source, now.nExp, now.sLevel, now.nExp - exp_before);
    if (now.sLevel != level_before)
        CiAnalyzer::Analyzer_LevelUp(source, now.nExp, now.sLevel, now.sLevel - level_before);
    if (IsPvpMode(mode)) {
        CiAnalyzer::Analyzer_PVP_End(NiStub_G2C::UserInfo->bLeague, score, now.sLevel,
                                     now.nPvpPoint, now.nGetPvpPoint, GameKey(mode));
    } else {
        CiAnalyzer::Analyzer_PVE_End(StageId(), score, now.sLevel, GameKey(mode));
    }
    if (won) {
        CiAnalyzer::Analyzer_Economy_Source(source, "receive", "gold",
                                            static_cast<int>(result.ulGold),
                                            static_cast<int>(NiStub_G2C::MyGold_RP.Value()));
    }
    // Narrower than IsPvpMode: any other mode sends no league events, even one that IsPvpMode
    // accepts.
    if (mode == GAME_MODE::PVP) {
        CiAnalyzer::Analyzer_League_Promote(result);
        CiAnalyzer::Analyzer_League_Point_Get(result);
    }
}

void ReportRewardCard(const PVP_C_MATCH_RESULT& result) {
    // Relies on the order of the enum: SINGLE_TRAINING and the modes numbered after it send
    // nothing.
    if (BiBattleInfo::GameMode >= GAME_MODE::SINGLE_TRAINING) return;
    const PInvenCardInfo& card = result.RewardCardInfo;
    const auto owned = NiStub_G2C::GetInvenCard(card.oiCardIdx);
    CiAnalyzer::Analyzer_Card_Get("pve", "receive", card);
    // The last argument is the count now owned, or 0 when the card is not found in the inventory.
    CiAnalyzer::Analyzer_Economy_Source("pve", "receive", "card", card.sCount,
                                        owned ? owned->sCount : 0);
}

}  // namespace match_analytics
