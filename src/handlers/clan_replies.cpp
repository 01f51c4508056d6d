// The replies of the clan screens. Most changes of membership end by entering the screen anew, so
// that the player cache and the pages both come from the server's word.
#include "app/options.h"
#include "connection/game_proxy.h"
#include "data/item/item_tables.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/clan/clan_history.h"
#include "lobby/clan/clan_info_popup.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/clan/panels/create_form.h"
#include "lobby/home/home_screen.h"
#include "lobby/shop/cube_result.h"
#include "lobby/social/player_profile.h"
#include "net/define/economy_enums.h"
#include "platform/analyzer.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;
using Standing = NetDefine::USER_CLAN_STATE;

namespace {

// Keeps the player's own membership in the cache, fills the clan pages and tells the player what
// has changed. One helper writes the membership for the enter, join and cancel replies, with an
// empty clan to clear it, while an appointment changes the standing alone. Quitting, dissolving
// and founding leave the cache as it is and request the enter reply, which settles it. A clan that
// was lost in the meantime shows as an error on the member or rank list and leads to the same
// request.
constexpr int kTextNameIsFree = 180128, kTextExpelled = 180132, kTextLeft = 180142;
constexpr int kTextDissolved = 180143, kTextLevelTooLow = 180150, kTextFounded = 180129;

void Tell(int text_id, const std::string& name) {
    NL_Simple::ShowText(QD::SB::Make(text_id, name));
}

void TellBriefly(int text_id, const std::string& name) {
    NL_Simple::ShowBriefText(QD::SB::Make(text_id, name));
}

// Writes the four fields together, so that the standing, id, name and mark cannot belong to
// different clans.
void KeepMembership(uint8_t standing, const CClanInfo& clan) {
    CUserInfo& me = *NiStub_G2C::UserInfo;
    me.bUserClanState = standing;
    me.ClanIdx = clan.ClanIdx;
    me.strClanName = clan.strClanName;
    me.nClanMarkId = clan.nMarkId;
}

// The default `CClanInfo` resets the id, name and mark along with the standing.
void ForgetMembership() { KeepMembership(ToInt(Standing::NONE), CClanInfo{}); }

// Looking around

void Response_G_C_CLAN_ENTER(const Shared<G_C_CLAN_ENTER>& reply) {
    // Too low a level is tested before the general check, because it also closes the screen and
    // has a text of its own.
    if (reply->sError == ErrorNum::NOT_ENOUGH_LEVEL) {
        LH_Clan::Instance()->Hide();
        HideWaitIndicator();
        return NL_Simple::ShowBriefText(kTextLevelTooLow);
    }
    if (!Succeeded(*reply)) return NiStub_G2C::ShowError_Simple(reply->sError);
    // Without `MyClanInfo` the membership is cleared, whatever standing the reply carries.
    reply->MyClanInfo ? KeepMembership(reply->bUserClanState, *reply->MyClanInfo)
                      : ForgetMembership();
    // Reads the cache, not the reply, so it covers both outcomes above. With the time back at its
    // minimum, the history of a clan joined later does not count as read because of an earlier
    // clan.
    if (NiStub_G2C::UserInfo->bUserClanState == Standing::NONE) {
        QD::OPTION::ETC::clanHistoryLastReadTime = core::DateTime::MinValue();
    }
    // Follows the writes to the cache, so that the home screen is not refreshed with the old clan.
    LH_Main::Instance()->RefreshMainInfo();
    LH_Clan::Instance()->Reveal({reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_ENTER, .own_errors = true);

void Response_G_C_CLAN_INFO(const Shared<G_C_CLAN_INFO>& reply) {
    LH_ClanInfo::Instance()->Show({reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_INFO);

/// Tells the player when it is not.
bool CheckScreenIsOpen() {
    if (LH_Clan::IfActive()) return true;
    NL_Simple::ShowText("[에러] : 잘못된 경로로 패킷 수신");
    return false;
}

// The list is dropped if the player has left the clan screen, but the wait indicator is hidden in
// either case.
void Response_G_C_CLAN_RECOMMEND(G_C_CLAN_RECOMMEND& reply) {
    if (CheckScreenIsOpen()) LH_Clan::Instance()->Refresh_RecommendList(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_RECOMMEND);

void Response_G_C_CLAN_SEARCH(G_C_CLAN_SEARCH& reply) {
    if (CheckScreenIsOpen()) LH_Clan::Instance()->Refresh_SearchResult(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_SEARCH);

// After the message, these four errors enter the screen anew, as the clan or the player's place in
// it is gone. For any other error the page stays as it is.
void RefuseList(ErrorNum error) {
    NiStub_G2C::ShowError_Simple(error);
    const bool clan_is_lost =
        error == ErrorNum::NOT_EXIST_CLAN || error == ErrorNum::NOT_CLAN_MEMBER ||
        error == ErrorNum::NOTICE_DELETE_CLAN || error == ErrorNum::NOTICE_CLAN_KICKED;
    if (clan_is_lost) NiProxy_C2G::Request_C_G_CLAN_ENTER();
}

void Response_G_C_CLAN_MEMBER_LIST(G_C_CLAN_MEMBER_LIST& reply) {
    if (!Succeeded(reply)) return RefuseList(reply.sError);
    LH_Clan::Instance()->Refresh_Member(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_MEMBER_LIST, .own_errors = true);

void Response_G_C_CLAN_RANK_LIST(G_C_CLAN_RANK_LIST& reply) {
    if (!Succeeded(reply)) return RefuseList(reply.sError);
    LH_Clan::Instance()->Refresh_Rank(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_RANK_LIST, .own_errors = true);

void Response_G_C_CLAN_HISTORY(const Shared<G_C_CLAN_HISTORY>& reply) {
    LH_ClanHistory::Instance()->Show({reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_HISTORY);

void Response_G_C_CLAN_ATTENDANCE(G_C_CLAN_ATTENDANCE&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_CLAN_ATTENDANCE);

// Coming and going

void Response_G_C_CLAN_JOIN_REQ(G_C_CLAN_JOIN_REQ& reply) {
    // The cache takes the clan at once, so the page's result and the cache agree before the enter
    // reply arrives.
    KeepMembership(reply.bUserClanState, *reply.ClanInfo);
    LH_Clan::Instance()->SetJoinRequestResult(reply);
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
    CiAnalyzer::Analyzer_Join_Guild();
}
REGISTER_REPLY(G_C_CLAN_JOIN_REQ);

void Response_G_C_CLAN_JOIN_CANCEL(G_C_CLAN_JOIN_CANCEL&) {
    // Undoes what the join reply stored, before the page is told.
    ForgetMembership();
    LH_Clan::Instance()->SetJoinCancelResult();
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
}
REGISTER_REPLY(G_C_CLAN_JOIN_CANCEL);

void Response_G_C_CLAN_NAME_CHECK(G_C_CLAN_NAME_CHECK& reply) {
    // Runs on failure as well: the empty name replaces one that an earlier check had accepted, so
    // the form does not keep it.
    LH_Clan::Instance()->gr_Create->SetClanName(Succeeded(reply) ? reply.strClanName : "");
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);
    NL_Simple::ShowText(kTextNameIsFree);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_NAME_CHECK, .own_errors = true);

void Response_G_C_CLAN_CREATE(G_C_CLAN_CREATE& reply) {
    // The reply's `ClanInfo` is used for its name alone. The membership itself comes with the
    // reply to the enter request below.
    Tell(kTextFounded, reply.ClanInfo->strClanName);
    SpendGold(reply.ulGold, {"clan", "create"});
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_CREATE);

// These three leave the wait indicator to the reply that they ask for.
void Response_G_C_CLAN_QUIT(G_C_CLAN_QUIT& reply) {
    Tell(kTextLeft, reply.strClanName);
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
}
REGISTER_REPLY(G_C_CLAN_QUIT);

void Response_G_C_CLAN_DELETE(G_C_CLAN_DELETE& reply) {
    TellBriefly(kTextDissolved, reply.strClanName);
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
}
REGISTER_REPLY(G_C_CLAN_DELETE);

void Response_G_C_CLAN_KICK(G_C_CLAN_KICK& reply) {
    // The question was asked from the member's profile, whose buttons no longer apply.
    if (const auto profile = LH_Info::IfActive()) profile->Hide();
    TellBriefly(kTextExpelled, reply.strNickName);
    // The player's own membership is unchanged, so the member list is enough and the screen is not
    // entered anew.
    NiProxy_C2G::Request_C_G_CLAN_MEMBER_LIST();
}
REGISTER_REPLY(G_C_CLAN_KICK);

// Running a clan

void Response_G_C_CLAN_REQ_LIST(G_C_CLAN_REQ_LIST& reply) {
    LH_Clan::Instance()->Refresh_JoinRequest(reply.listReqUser);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_REQ_LIST);

void Response_G_C_CLAN_REQ_RESULT(G_C_CLAN_REQ_RESULT& reply) {
    // The reply brings the join requests along, so the page is filled without asking for the list
    // again.
    LH_Clan::Instance()->Refresh_JoinRequest(reply.listReqUser);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_REQ_RESULT);

void Response_G_C_CLAN_APPOINT(G_C_CLAN_APPOINT& reply) {
    CUserInfo& me = *NiStub_G2C::UserInfo;
    // The appointed member may be anyone in the clan, while the cached standing is the player's
    // own. It changes just when the ids match; the page gets the result in both cases.
    if (reply.UserIdx == me.oiUserIdx) me.bUserClanState = reply.bCurUserClanState;
    LH_Clan::Instance()->SetPromoteResult(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_APPOINT);

void Response_G_C_CLAN_DELEGATE(G_C_CLAN_DELEGATE&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_CLAN_DELEGATE);

void Response_G_C_CLAN_MODI_MSG(G_C_CLAN_MODI_MSG& reply) {
    LH_Clan::Instance()->SetClanNotice(reply.strMsg);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_MODI_MSG);

void Response_G_C_CLAN_MODI_JOIN_COND(G_C_CLAN_MODI_JOIN_COND& reply) {
    LH_Clan::Instance()->SetClanJoinCondition(NetDefine::CLAN_JOIN_COND{reply.bJoinCondition});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_MODI_JOIN_COND);

// The mission

void OpenMissionCube(const G_C_CLAN_MISSION_REWARD& reply) {
    // The cards are added before the cube is looked up. An `nItemID` that the table lacks
    // therefore skips the reveal and the analyzer's event, but the player keeps the cards.
    const NewCardIds new_cards = GainCubeCards(reply.listCubeCard, {"clan", "cube open"});
    const auto cube = CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(reply.nItemID);
    if (!cube) return;
    // Unlike the challenge's cube, this one also passes the effect from its table entry. The
    // screen is opened with it before the cards are revealed.
    LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::ClanMission, cube->m_nCube_Fx});
    LH_ShopResult::Instance()->Reveal({reply.listCubeCard, new_cards});
    CiAnalyzer::Analyzer_Cube_Open();
}

void Response_G_C_CLAN_MISSION_REWARD(G_C_CLAN_MISSION_REWARD& reply) {
    // Only an item reward is acted on; for another type the handler just hides the wait indicator.
    if (reply.nRewardType == NetDefine::REWARD_GOODS_TYPE::ITEM) {
        OpenMissionCube(reply);
        // Runs even when `OpenMissionCube` returned early, so the page still gets the mission's
        // result.
        LH_Clan::Instance()->SetClanMissionRewardResult(reply);
    }
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CLAN_MISSION_REWARD);

}  // namespace
