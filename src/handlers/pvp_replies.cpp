// The replies around matches against players: the hub, matchmaking, replays and rewards.
#include "battle_hud/replay/replay_client.h"
#include "connection/battle_link.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/matching_screen.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/cube_result.h"
#include "net/protocol/game_messages.h"
#include "platform/analyzer.h"
#include "tutorial/tutorial_manager.h"
#include "ui/notice_badge.h"
#include "ui/popups/simple_popup.h"

using namespace Protocol::CGamePacket;
using NetworkLib::Shared;
using Protocol::ErrorNum;

namespace {

constexpr int kTextSeasonRewardSent = 220032, kTextNoSeasonReward = 180178;

/// Refuses a reply of more reward cubes than the cache keeps, before it changes anything.
void RefuseMoreRewardCubes(const List<CPvpRewardItem>& cubes) {
    // A list of exactly kMostRewardCubes passes. Callers test no result afterwards, so they count
    // on RefuseMore leaving the handler instead of returning to it.
    if (cubes.size() > NiStub_G2C::kMostRewardCubes)
        MessageWork::RefuseMore("the PVP reward cubes", NiStub_G2C::kMostRewardCubes);
}

/// The reward cubes of a reply become the cache's, unless there are more than it keeps.
void KeepRewardCubes(const List<CPvpRewardItem>& cubes) {
    // The check has to precede the assignment, which replaces the whole cached list and does not
    // merge into it.
    RefuseMoreRewardCubes(cubes);
    NiStub_G2C::cPVPRewardList = cubes;
}

/// The hub hears of a failure too, because the lobby may be waiting for it behind the curtain.
template <typename Reply>
void RevealInHub(const Shared<Reply>& reply) {
    // The hub gets the shared reply on success and empty arguments on failure, which is how it can
    // tell the two apart. Without a hub this step is skipped, but the error is still shown.
    if (const auto hub = LH_PVP::Instance()) hub->Reveal(Succeeded(*reply) ? Args{reply} : Args{});
    if (!Succeeded(*reply)) return NiStub_G2C::ShowError_Simple(reply->sError);
    HideWaitIndicator();
}

void Response_G_C_PVP_ENTER(const Shared<G_C_PVP_ENTER>& reply) {
    // The cache changes on success only; RevealInHub then runs either way.
    if (Succeeded(*reply)) {
        // The server's cubes are bounded, and the tutorial's lesson cube is let in beside them.
        RefuseMoreRewardCubes(reply->listRewardItem);
        // The lesson cube goes into the reply's own list, so the cache and the hub, which is
        // handed the same reply, both include it. This happens only while tutorials remain in
        // TutorialList.
        const auto tutorial = TUTO::TManager::Instance();
        if (tutorial && !NiStub_G2C::TutorialList.empty())
            tutorial->AddScenarioCube(reply->listRewardItem);
        NiStub_G2C::MyPVPInfo = reply->MyRankInfo;
        // Assigned directly, because KeepRewardCubes would count again: a reply already at the
        // limit, plus the lesson cube, would be refused there.
        NiStub_G2C::cPVPRewardList = reply->listRewardItem;
    }
    RevealInHub(reply);
}
// Being vital, a reply lost with the link still comes back as NOT_RESPONSE_PACKET, and own_errors
// carries that to the hub, which would otherwise go on waiting.
REGISTER_REPLY(G_C_PVP_ENTER, .own_errors = true, .vital = true);

void Response_G_C_REPLAY_RANKER_LIST(const Shared<G_C_REPLAY_RANKER_LIST>& reply) {
    RevealInHub(reply);
}
REGISTER_REPLY(G_C_REPLAY_RANKER_LIST, .own_errors = true);

void Response_G_C_PING_ECHO(G_C_PING_ECHO& reply) {
    // Half the round trip, so dPing must come from the same clock as Unscaled. With the clock at
    // 12.50 and dPing at 12.40, the trip took 0.10 and LastPing becomes 0.05.
    NiStub_G2C::LastPing = (engine::Time::Unscaled() - static_cast<float>(reply.dPing)) * 0.5f;
    if (const auto hub = LH_PVP::Instance()) hub->SetPing();
}
REGISTER_REPLY(G_C_PING_ECHO, .own_log = true);

// Three outcomes: a failed match is left to the matching screen, other errors get the common
// popup, and success opens the matching screen in its Normal type.
void Response_G_C_PVP_MATCH_REG(G_C_PVP_MATCH_REG& reply) {
    if (reply.sError == ErrorNum::FAIL_PVP_MATCH) return LH_Matching::FailMatching();
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);
    LH_Matching::Instance()->Show({LH_Matching::Opentype::Normal});
}
REGISTER_REPLY(G_C_PVP_MATCH_REG, .own_errors = true, .vital = true);

void Response_C_G_PVP_MATCH_CANCEL(C_G_PVP_MATCH_CANCEL&) {
    LH_Matching::Instance()->CancelMatching();
}
// The event must be given by hand: the handler takes the C_G type, and the route would otherwise
// listen for that type's own name instead of the G_C one.
REGISTER_REPLY(C_G_PVP_MATCH_CANCEL, .event = G_C_PVP_MATCH_CANCEL::kName);

// Branches on the type the matching screen already has. A Challenge leaves at once, so neither the
// opponent's details nor WhereAmI is touched for it.
void ShowOpponent(const G_C_PVP_CONNECT_START& reply) {
    using enum LH_Matching::Opentype;
    LH_Matching& screen = *LH_Matching::Instance();
    if (screen.type == Challenge) return;
    // The invited player has had no screen open yet.
    if (screen.type == FriendRes) screen.Show({FriendRes, reply.strOtherNickName});

    // These fields are filled before the screen is updated, since SetMatchingUserInfo takes no
    // arguments and cannot be handed the opponent.
    NiStub_G2C::YourNick = reply.strOtherNickName;
    NiStub_G2C::YourLevel = reply.sOtherLevel;
    NiStub_G2C::YourClan = reply.strOtherClanName;
    NiStub_G2C::YourProfileID = reply.nOtherProfileId;
    NiStub_G2C::YourClanMarkID = reply.nOtherClanMarkId;
    if (screen.type == Normal) {
        NiStub_G2C::WhereAmI = QD::StayWhere::PVP_PVP;
        screen.SetMatchingUserInfo();
    } else {
        // Every type other than Normal and Challenge ends here, including a FriendRes screen that
        // was shown a moment ago.
        NiStub_G2C::WhereAmI = QD::StayWhere::Friend;
        screen.SetMatchingFriendInfo(reply.strOtherNickName);
    }
}

void Response_G_C_PVP_CONNECT_START(const Shared<G_C_PVP_CONNECT_START>& reply) {
    using enum NetDefine::GAME_MODE;
    // Stored before Connect_PVP is called below, so the key is in place by the time the connection
    // starts.
    CiNetworkMgr::pvpValidKey = reply->nPvpValidKey;
    ShowOpponent(*reply);
    // Only these three modes report the found opponent to analytics. Other modes skip the report
    // but still connect.
    if (reply->bGameMode == PVP || reply->bGameMode == PVP_FRIEND ||
        reply->bGameMode == PVP_CHALLENGE) {
        CiAnalyzer::Analyzer_PVP_Match_Status(reply->bPvpAI ? LH_Matching::kFoundAi
                                                            : LH_Matching::kFoundPlayer);
    }
    CiNetworkMgr::Connect_PVP(reply);
}
REGISTER_REPLY(G_C_PVP_CONNECT_START);

// Nothing to do beyond the log line: the registration is what gets the message decoded and logged.
// With counts 3 and 5 and 120 for the last field, the details read " : 3 / 5 <= 120".
void Response_G_C_ACTION_PVP(G_C_ACTION_PVP&) {}
REGISTER_REPLY(G_C_ACTION_PVP,
               .details = LOG_DETAILS(G_C_ACTION_PVP, " : {0} / {1} <= {2}", reply.sActionCount,
                                      reply.sMaxActionCount, reply.nRemineSecond));

// Success and a shortage of diamonds both just end the wait here, with no popup and no change to
// the cache.
void Response_G_C_PVP_ACTION_POINT_BUY(G_C_PVP_ACTION_POINT_BUY& reply) {
    if (!Succeeded(reply) && reply.sError != ErrorNum::NOT_ENOUGH_CASH)
        return NiStub_G2C::ShowError_Simple(reply.sError);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_PVP_ACTION_POINT_BUY, .own_errors = true);

void Response_G_C_REPLAY_START(G_C_REPLAY_START& reply) {
    const auto load = CiNetworkMgr::socketClient->StartReplay(reply);
    // This is the error of loading the replay, not of the server's reply, whose failures the route
    // has already dealt with.
    if (load->sError == ErrorNum::INVALID_STAGE) {
        // The file is at fault, which is no reason to restart the game.
        NL_Simple::ShowText(BiReplayClient::kTextBrokenReplay);
        return HideWaitIndicator();
    }
    if (!Succeeded(*load)) return NiStub_G2C::ShowError_Simple(load->sError);
    BiReplayClient::Instance()->Load(load);
}
REGISTER_REPLY(G_C_REPLAY_START);

// The cube list is checked and kept before cards are granted, so an oversized reply is refused
// before any card or diamond is booked. The hub is refreshed after the cache holds the new values.
void Response_G_C_PVP_REWARD(const Shared<G_C_PVP_REWARD>& reply) {
    if (!Succeeded(*reply)) {
        // The cube will not open, so its screen lets the player out at once.
        LH_ShopResult::Abort();
        return NiStub_G2C::ShowError_Simple(reply->sError);
    }
    KeepRewardCubes(reply->listRewardItem);
    const NewCardIds new_cards = GainCubeCards(reply->listCardInfo, {"pvp", "cube open"});
    // Diamonds are booked only when the opening was paid for with them.
    if (reply->bPayDia) SpendDiamonds(reply->ulDia, {"pvp", "purchase"});
    LH_PVP::Instance()->Refresh_PVPCubeList(reply->listRewardItem);
    LH_PVP::Instance()->gr_Main->RefreshDeck();
    LH_ShopResult::Instance()->Reveal({reply, new_cards});
    HideWaitIndicator();
    CiAnalyzer::Analyzer_Cube_Open();
}
REGISTER_REPLY(G_C_PVP_REWARD, .own_errors = true);

void Response_G_C_PVP_ACTIVATE_REWARD(G_C_PVP_ACTIVATE_REWARD& reply) {
    KeepRewardCubes(reply.listRewardItem);
    LH_PVP::Instance()->Refresh_PVPCubeList(reply.listRewardItem);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_PVP_ACTIVATE_REWARD);

// NOT_EXIST_REWARD is treated like success apart from the text: there is nothing left to claim, so
// the season badge is cleared in both cases. Other errors leave the badge alone.
void Response_G_C_PVP_SEASON_REWARD(G_C_PVP_SEASON_REWARD& reply) {
    if (!Succeeded(reply) && reply.sError != ErrorNum::NOT_EXIST_REWARD)
        return NiStub_G2C::ShowError_Simple(reply.sError);
    NUNotice::Set(NetDefine::NEW_NOTICE::SEASON, false);
    const int text = Succeeded(reply) ? kTextSeasonRewardSent : kTextNoSeasonReward;
    NL_Simple::ShowBriefText(text);
    LH_PVP::Instance()->RefreshNew_RewardSeason();
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_PVP_SEASON_REWARD, .own_errors = true);

}  // namespace
