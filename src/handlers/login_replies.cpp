// The replies that take the player into the lobby and out of the game.
#include "app/game_manager.h"
#include "app/scenes/lobby_scene.h"
#include "connection/game_proxy.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "platform/service_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/notice_badge.h"
#include "ui/popups/nickname_popup.h"

using namespace Protocol::CGamePacket;
using NetDefine::TUTORIAL_INDEX;

namespace {

constexpr float kCurtainSeconds = 0.3f;

void StartOpeningTutorial() {
    const auto tutorial = TUTO::TManager::Instance();
    tutorial->Init();
    // The opening step is built here instead of coming from the server, with nTutoID as the one
    // field filled in, because PlayTutorial takes its step as an event message.
    const auto event = New<G_C_TUTORIAL_EVENT>();
    event->nTutoID = ToInt(TUTORIAL_INDEX::OPENING);
    NiProxy_C2G::Request_C_G_OPENING_TUTORIAL();
    tutorial->PlayTutorial(TUTORIAL_INDEX::OPENING, event);
}

void Response_G_C_LOGIN(G_C_LOGIN& reply) {
    reply.bTutorial ? StartOpeningTutorial() : MeGM::LoadMainScene(kCurtainSeconds);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_LOGIN, .own_log = true, .fatal = true);

// The battle's invitation follows. Without it the player would be left on the title screen.
void Response_G_C_OPENNING_TUTORIAL(G_C_OPENNING_TUTORIAL&) {}
REGISTER_REPLY(G_C_OPENNING_TUTORIAL, .own_log = true, .fatal = true);

void Response_G_C_CHARACTER_CREATE(G_C_CHARACTER_CREATE&) {
    NL_Nick::Instance()->Hide();
    MeGM::LoadMainScene(kCurtainSeconds);
}
REGISTER_REPLY(G_C_CHARACTER_CREATE);

void CacheUser(const Shared<CUserInfo>& user) {
    // The check comes before the record reaches the cache, since GetCardStarPower later uses
    // UserInfo->sMainDeck as a deck number without checking it. A bad index becomes 0 in the
    // reply's own record.
    if (!NiStub_G2C::IsDeckIndex(user->sMainDeck)) {
        core::LogWarning("There is no deck {}; using the first", user->sMainDeck);
        user->sMainDeck = 0;
    }
    NiStub_G2C::MyNick = user->strNickName;
    NiStub_G2C::MyEXP_RP.Set(user->nExp);
    NiStub_G2C::MyLevel_RP.Set(user->sLevel);
    NiStub_G2C::MyGold_RP.Set(user->ulGold);
    NiStub_G2C::MyCash_RP.Set(user->ulDia);
    NiStub_G2C::MyBattlePoint = 0;
    // The cache takes over the reply's record itself, so the corrected deck goes with it.
    NiStub_G2C::UserInfo = user;
}

void CacheInventories(const G_C_MAIN_ENTER& reply) {
    // The flag, not the list's size, says whether cards were sent. With the flag set, an empty
    // list leaves the player with no cards; with it clear, the cached cards stay. Clearing first
    // drops cards that the reply no longer lists, which SetInvenCard, able to overwrite or append,
    // would leave behind. Items and stages follow the same rule.
    if (reply.bInvenCardInfo) {
        NiStub_G2C::ClearCards();
        for (const auto& card : reply.listInvenCard) NiStub_G2C::SetInvenCard(*card);
    }
    if (reply.bInvenItemInfo) {
        NiStub_G2C::ClearItems();
        for (const auto& item : reply.listInvenItem) NiStub_G2C::SetInvenItem(*item);
    }
    if (reply.bChapterInfo) {
        NiStub_G2C::ClearStages();
        for (const auto& stage : reply.listChapterInfo) NiStub_G2C::SetInvenStage(stage);
        // RefreshNextStage takes the last element as the furthest stage, so the list must be in
        // stage order before it runs.
        NiStub_G2C::SortInvenStage();
    }
    // Runs even when no stages were sent. If the last stage has a record id, the stage after it in
    // the sheet is appended without one and becomes the next: with stages 1 and 2 cached, 2 having
    // an id and 3 following it, 3 is added and NextStage is 3. If 2 has no id, NextStage is 2.
    NiStub_G2C::RefreshNextStage();
}

/// The new chat is logged in to once the entry has been taken whole: a refused one stays with the
/// chat it had.
void LogInToChatIfMoved(const CCahtServerInfo& server) {
    // The address alone decides: if it is unchanged, the other fields of the received record are
    // not copied either.
    if (server.strPubChatUrl == NiStub_G2C::ChatServerInfo->strPubChatUrl) return;
    *NiStub_G2C::ChatServerInfo = server;
    // The address is copied into the closure, which runs after this function's reference to the
    // reply has ended.
    MessageWork::OnceHandled([url = server.strPubChatUrl] { CiNetworkMgr::ChatLogin(url); });
}

/// Called before the entry changes anything.
void RefuseMoreTutorialSteps(const G_C_MAIN_ENTER& reply) {
    // A completed tutorial is exempt because CacheTutorial then ignores the list. Exactly
    // kMostTutorialSteps entries pass, and null entries count.
    if (!reply.bTutorialCmpl && reply.listTutoInfo.size() > NiStub_G2C::kMostTutorialSteps)
        MessageWork::RefuseMore("the tutorial's steps", NiStub_G2C::kMostTutorialSteps);
}

void CacheTutorial(const G_C_MAIN_ENTER& reply) {
    // Cleared before the completion check, so that a finished tutorial leaves no steps from an
    // earlier entry.
    NiStub_G2C::TutorialList.clear();
    if (reply.bTutorialCmpl) return;
    NiStub_G2C::TutorialList = reply.listTutoInfo;
    std::erase(NiStub_G2C::TutorialList, nullptr);
    if (const auto tutorial = TUTO::TManager::Instance()) tutorial->Init();
}

void RefreshBadges(const G_C_MAIN_ENTER& reply) {
    // Either screen may be absent, and its badges are then skipped; the cube's alarm is set
    // regardless.
    if (const auto home = LH_Main::Instance()) {
        home->RefreshAllNotice();
        home->SetMonthlyPkgInfo(reply.bMonthPackage, reply.nMPRemainDate, reply.nMonthPackageCond);
    }
    if (const auto top_bar = NP_Top::Instance()) top_bar->RefreshAllNotice();
    NUNotice::SetAlarmTimer(NUNotice::Type::PVP_CUBE, reply.PvpRewardOpenTime);
}

// The wait indicator stays up until the lobby has returned to the remembered place.
void Response_G_C_MAIN_ENTER(G_C_MAIN_ENTER& reply) {
    RefuseMoreTutorialSteps(reply);
    CacheUser(reply.UserInfo);
    CacheInventories(reply);
    if (reply.ChatServerInfo) LogInToChatIfMoved(*reply.ChatServerInfo);
    CacheTutorial(reply);
    RefreshBadges(reply);
    if (const auto lobby = SH_Main::Instance()) lobby->IsLoadingComplete = true;
    // Deferred like the chat login, so that a refused entry starts no restore.
    MessageWork::OnceHandled([] { SDKManager::Instance()->BillingRestore(); });
    if (reply.bIsFirstLeagueEntry) {
        // The league is read from the cache, so CacheUser must have run.
        CiAnalyzer::Analyzer_First_League_Entry(
            NetDefine::LEAGUE_TYPE{NiStub_G2C::UserInfo->bLeague});
    }
}
REGISTER_REPLY(G_C_MAIN_ENTER, .fatal = true);

void Response_G_C_LOGOUT(G_C_LOGOUT&) {}
REGISTER_REPLY(G_C_LOGOUT, .own_errors = true);

// Its error number is the reason why the server ends the login.
void Response_G_C_REQ_LOGOUT(G_C_REQ_LOGOUT& reply) { CloseConnectionsAndRestart(reply.sError); }
REGISTER_REPLY(G_C_REQ_LOGOUT, .own_errors = true);

void Response_G_C_REQ_RELOGIN(G_C_REQ_RELOGIN&) { CiNetworkMgr::ReLogin(); }
REGISTER_REPLY(G_C_REQ_RELOGIN, .details = LOG_DETAILS(G_C_REQ_RELOGIN, ", {0}", reply.sInfo));

}  // namespace
