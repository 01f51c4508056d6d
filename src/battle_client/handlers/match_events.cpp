// The course of a match: its load, start, pauses, end and rewards.
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "battle_client/battle_client.h"
#include "battle_client/battle_info.h"
#include "battle_client/handlers/match_analytics.h"
#include "battle_hud/replay/replay_client.h"
#include "battle_hud/replay/replay_hud.h"
#include "connection/battle_handlers.h"
#include "connection/battle_proxy.h"
#include "core/format.h"
#include "core/log.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "net/protocol/battle/match_messages.h"
#include "tutorial/tutorial_manager.h"
#include "ui/notice_badge.h"
#include "ui/popups/ok_popup.h"
#include "ui/window_stack.h"

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_RESULT;
using OnError = BattleMessageOptions::OnError;

namespace {

// Stands for "no new card" in the value that TakeRewards returns and Result receives.
constexpr int kNoNewCard = -1;

/// A tie is shown as the player's defeat.
uint8_t WinningTeam(uint8_t result) {
    return result == GAME_RESULT::WIN ? BiBattleInfo::GetMyTeamIndex()
                                      : BiBattleInfo::GetEnemyTeamIndex();
}

// Sends the load to the replay client or to the battle client. A failure ends the wait for a
// battle, and nothing is loaded.
void Process_PVP_C_MATCH_LOAD_START(const Shared<PVP_C_MATCH_LOAD_START>& message) {
    core::LogInfo("[Net] : PVP_C_MATCH_LOAD_START : {}", ToInt(message->sError));
    if (!Succeeded(*message)) return NiStub_PVP2C::EndWaitForBattle();
    if (message->bReplay) return BiReplayClient::Instance()->Load(message);
    BiBattleClient::Instance()->Load(message);
    // Reached by live battles alone, so a replay reports no deck.
    match_analytics::ReportDeck(message->LoadStart);
}
// With this option a failed message still reaches the handler, which is why the body tests
// Succeeded itself.
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_LOAD_START, .on_error = OnError::Handle);

void Process_PVP_C_MATCH_LOAD_COMPLETE(const PVP_C_MATCH_LOAD_COMPLETE& message) {
    core::LogInfo("[Net] : PVP_C_MATCH_LOAD_COMPLETE : {}", ToInt(message.sError));
    if (Succeeded(message) && !BiBattleInfo::bReplay) BiBattleClient::Instance()->LoadComplete();
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_LOAD_COMPLETE, .on_error = OnError::Handle);

void Process_PVP_C_MATCH_START(const PVP_C_MATCH_START&) {
    NiProxy_C2PVP::Send_C_PVP_MATCH_SYNC_TIME();
    BiBattleClient::Instance()->Play();
    match_analytics::ReportStart();
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_START, .on_error = OnError::ShowPopup);

void Process_PVP_C_MATCH_DROP(const PVP_C_MATCH_DROP&) {
    NL_OK::Instance()->Show({NL_OK::MATCH_DROP});
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_DROP, .log = "MATCH DROP : ");

void Process_PVP_C_MATCH_RESTART(const Shared<PVP_C_MATCH_RESTART>& message) {
    BiBattleClient::Instance()->Restart(message);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_RESTART, .on_error = OnError::ShowPopup);

// Ends the battle with the server's verdict. The mode, result and stars are copied into the
// client's own result request, which serves both End here and the server. End is called before the
// request goes out, so it has run by the time an answer to it is handled.
void Process_PVP_C_MATCH_END(const PVP_C_MATCH_END& message) {
    C_PVP_MATCH_RESULT echo;
    echo.bGameMode = message.bGameMode;
    echo.bGameResult = message.bGameResult;
    echo.bStar1 = message.bStar1;
    echo.bStar2 = message.bStar2;
    echo.bStar3 = message.bStar3;
    core::LogWarning("[모드] : {}", EnumName(static_cast<NetDefine::GAME_MODE>(echo.bGameMode)));
    core::LogWarning("[결과] : {}", EnumName(static_cast<GAME_RESULT>(echo.bGameResult)));
    core::LogWarning("[별 1] : {}", core::ToString(echo.bStar1));
    core::LogWarning("[별 2] : {}", core::ToString(echo.bStar2));
    core::LogWarning("[별 3] : {}", core::ToString(echo.bStar3));
    BiBattleClient::Instance()->End(WinningTeam(echo.bGameResult), echo);
    NiProxy_C2PVP::Send_C_PVP_MATCH_RESULT(echo);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_END);

// Experience, level and action energy are totals and replace the cached values, while gold is the
// amount won and is added: 500 owned and 120 won give 620. Running this twice for one result would
// add the gold twice.
void TakeStanding(const PVP_C_MATCH_RESULT& result) {
    NiStub_G2C::MyEXP_RP.Set(result.ResultInfo.nExp);
    NiStub_G2C::MyLevel_RP.Set(result.ResultInfo.sLevel);
    NiStub_G2C::MyEnergy_RP.Set(result.ResultInfo.sActionPve);
    NiStub_G2C::MyGold_RP.Set(NiStub_G2C::MyGold_RP.Value() + result.ulGold);
}

/// Returns the id of a card that the player did not have.
int TakeRewards(const PVP_C_MATCH_RESULT& result) {
    if (result.ChapterInfo.oiChapterIdx != ObjectId())
        NiStub_G2C::SetInvenStage(result.ChapterInfo);

    int new_card = kNoNewCard;
    if (result.RewardCardInfo.oiCardIdx != ObjectId()) {
        if (NiStub_G2C::AddInvenCard(result.RewardCardInfo))
            new_card = result.RewardCardInfo.nRefID;
        // Reported after the card has been added, as the report reads the owned count from the
        // inventory.
        match_analytics::ReportRewardCard(result);
    }
    bool new_item = false;
    // The |= has no short circuit, so each item is added even once new_item is true; with || the
    // rest would be skipped.
    for (const auto& item : result.arrRewardItemInfo) new_item |= NiStub_G2C::AddInvenItem(*item);

    QD::OPTION::ETC::leagueState =
        static_cast<NetDefine::PVP_LEAGUE_PROMOTION>(result.bLeaguePromotion);
    // Taken from the server's flag and not from new_card, so the notice and the returned id are
    // decided separately.
    NUNotice::isGetNewCard = result.bNewCard;
    NUNew::MergeNew(NUNew::TYPE::WAREHOUSE, 0, new_item);
    return new_card;
}

void Process_PVP_C_MATCH_RESULT(const Shared<PVP_C_MATCH_RESULT>& message) {
    // Both are read before TakeStanding overwrites them; the analytics and Result need the old
    // values to tell what was gained.
    const int exp_before = NiStub_G2C::MyEXP_RP.Value();
    const int level_before = NiStub_G2C::MyLevel_RP.Value();
    // The order matters: the cache is updated first, then come the reports that read it, and the
    // rewards are taken before Result, which needs the new card's id.
    TakeStanding(*message);
    match_analytics::ReportResult(*message, exp_before, level_before);

    const auto battle = BiBattleClient::Instance();
    // An empty file name means that there is no replay to pass on.
    if (!message->strReplayFileName.empty()) battle->RecieveReplayData(message);
    const int new_card = TakeRewards(*message);
    battle->Result(WinningTeam(message->bGameResult), message, exp_before, level_before, new_card);
}
// A result refused halfway leaves the player cache as it was, as one that cannot be read does.
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_RESULT, .changes_player_cache = true);

void Process_PVP_C_GAME_PAUSE(const PVP_C_GAME_PAUSE& message) {
    core::LogInfo("PVP_C_GAME_PAUSE : {} : {}", EnumName(message.sError),
                  core::ToString(message.bPause));
    if (Succeeded(message)) BiBattleClient::Instance()->Pause(message.bPause);
}
REGISTER_BATTLE_MESSAGE(PVP_C_GAME_PAUSE, .on_error = OnError::Handle);

void Process_PVP_C_TUTORIAL_PAUSE(const PVP_C_TUTORIAL_PAUSE& message) {
    const auto pause = static_cast<NetDefine::TUTORIAL_PAUSE>(message.bPauseType);
    core::LogInfo("PVP_C_TUTORIAL_PAUSE : {} : {}", EnumName(message.sError), EnumName(pause));
    if (!Succeeded(message)) return;
    BiBattleClient::Instance()->TutoPause(pause);
    // A lesson's stage script freezes the field even when the lesson has broken off.
    const auto tutorial = TUTO::TManager::Instance();
    // A tutorial that exists but is not playing counts as broken off. A replay is left out, so its
    // pauses stand.
    const bool is_abandoned = tutorial && !tutorial->IsPlaying && !BiBattleInfo::bReplay;
    // This one kind of pause is answered with START at once, after TutoPause has applied it; the
    // others stay in force.
    if (is_abandoned && pause == NetDefine::TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE)
        tutorial->GamePause(NetDefine::TUTORIAL_PAUSE::START);
}
REGISTER_BATTLE_MESSAGE(PVP_C_TUTORIAL_PAUSE, .on_error = OnError::Handle);

void Process_PVP_C_REPLAY_GAME_SPEED(const PVP_C_REPLAY_GAME_SPEED& message) {
    core::LogInfo("PVP_C_REPLAY_SPEED : {} : {}", EnumName(message.sError), message.bSpeed);
    if (Succeeded(message) && BiBattleInfo::ReplayUI)
        BiBattleInfo::ReplayUI->RefreshSpeed(message.bSpeed);
}
REGISTER_BATTLE_MESSAGE(PVP_C_REPLAY_GAME_SPEED, .on_error = OnError::Handle);

void Process_PVP_C_REPLAY_END(const PVP_C_REPLAY_END&) { BiReplayClient::Instance()->Result(); }
REGISTER_BATTLE_MESSAGE(PVP_C_REPLAY_END, .log = "[Net] : PVP_C_REPLAY_END = ");

void Process_PVP_C_CHALLENGE_SLOT_INFO(const PVP_C_CHALLENGE_SLOT_INFO& message) {
    core::LogInfo("PVP_C_CHALLENGE_SLOT_INFO : {} : {}", EnumName(message.sError),
                  message.sWaitTime);
    if (!Succeeded(message)) return;
    // Cleared first, so that windows open until now do not stay behind during the wait for the
    // challenge.
    NUStack::Clear();
    MeGM::LoadingScreen()->Show(message);
}
REGISTER_BATTLE_MESSAGE(PVP_C_CHALLENGE_SLOT_INFO, .on_error = OnError::Handle);

void Process_PVP_C_CHALLENGE_SLOT_READY(const PVP_C_CHALLENGE_SLOT_READY&) {
    // Acts on the loading screen that the slot info brought up, so it is expected after that
    // message.
    MeGM::LoadingScreen()->SetReady();
}
REGISTER_BATTLE_MESSAGE(PVP_C_CHALLENGE_SLOT_READY);

}  // namespace
