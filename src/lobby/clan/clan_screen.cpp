/*
 * Runs the clan window as two exclusive pages, one for finding or founding a clan and one for the
 * player's own. Show hides both and requests entry; Reveal stores the reply in `NetData` and picks
 * a page by the standing in the player cache. Most tabs send a request and open their page with
 * empty panels, which the matching Refresh method fills when the answer comes. The page openers
 * hide or clear panels, so data is set after them. `NetData` is null while the window is closed,
 * and several handlers use that as their guard.
 */
#include "lobby/clan/clan_screen.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/clan/join_request_row.h"
#include "list_items/clan/member_rows.h"
#include "lobby/clan/clan_info_popup.h"
#include "lobby/clan/join_condition.h"
#include "lobby/clan/panels/clan_lists.h"
#include "lobby/clan/panels/create_form.h"
#include "lobby/clan/panels/info_panel.h"
#include "lobby/clan/panels/player_lists.h"
#include "toolkit/toolkit.h"
#include "ui/notice_badge.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/wait_indicator.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;
using Standing = NetDefine::USER_CLAN_STATE;

namespace {

constexpr int kTextExpelled = 180132, kTextConditionChanged = 180133, kTextNoticeChanged = 180134;
constexpr int kTextWithdrawFirst = 180187;

Standing MyStanding() { return Standing{NiStub_G2C::UserInfo->bUserClanState}; }

// Decides both whether the join request tab is visible and whether a click on it is honoured, so
// the two cannot disagree about the ranks.
bool AnswersRequests(Standing standing) {
    return standing == Standing::MASTER || standing == Standing::SUBMASTER ||
           standing == Standing::ELDER;
}

// Takes a plain function pointer, so it fits only requests without arguments. The wait indicator
// goes up before the request is sent.
void SendQuietly(void (*request)()) {
    MeGM::ResponseWait()->Show(/*silent=*/true);
    request();
}

/// Null unless that player's profile is open.
engine::Ref<LH_Info> OpenProfileOf(ObjectId player) {
    const auto profile = LH_Info::IfActive();
    return profile && profile->NetData && profile->NetData->UserIdx == player ? profile : nullptr;
}

}  // namespace

void LH_Clan::Describe(engine::Schema<LH_Clan>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_Clan, it_ClanMember, it_JoinRequest, sp_New);
    FIELDS(go_JoinCreate, tg_Join, tg_Create, gr_RecommendList, gr_Join, gr_SearchResult,
           gr_Create);
    FIELDS(go_Manage, tg_Info, tg_Member, tg_Rank, tg_JoinRequest);
    FIELDS(gr_Info, gr_Member, gr_Rank, gr_SearchResult2, gr_JoinRequest);
    HANDLERS(OnToggle_Join, OnToggle_Create, OnToggle_Info, OnToggle_Member, OnToggle_Rank);
    HANDLERS(OnToggle_JoinRequest, OnClick_ExitToJoinPage, OnClick_ExitToRankingPage, OnClick_Back);
}
REGISTER_COMPONENT(LH_Clan);

void LH_Clan::Show(const Args& args) {
    // Whether the badge applies depends on the standing, which ShowOwnClan checks once the reply
    // is in.
    sp_New->object().SetActive(false);
    go_JoinCreate->SetActive(false);
    go_Manage->SetActive(false);
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
    NIWindow::Show(args);
}

void LH_Clan::Reveal(const Args& args) {
    // A reply can arrive after the player has closed the window. Storing it then would break the
    // rule that `NetData` is null while closed.
    if (!IsShown()) return;
    NetData = args.Get<Shared<G_C_CLAN_ENTER>>(0);
    if (!NetData) return Hide();
    switch (MyStanding()) {
        case Standing::NONE: return ShowRecommendations();
        case Standing::WAIT: return ShowApplication();
        // Every standing besides these two counts as membership.
        default: return ShowOwnClan();
    }
}

void LH_Clan::SetValue(const Args& args) {
    // An emblem matters only to the creation form, so it is ignored unless the join page is
    // visible.
    if (go_JoinCreate->IsActiveInHierarchy()) gr_Create->SetClanMark(args.Get<int>(0));
}

void LH_Clan::Hide(const Args& args) {
    NIWindow::Hide(args);
    NetData = nullptr;
}

bool LH_Clan::CheckOwnClan(const CClanInfo& clan) {
    const bool is_own = clan.ClanIdx == NiStub_G2C::UserInfo->ClanIdx;
    if (!is_own) NL_Simple::ShowText("[에러] : 서버에서 받은 클랜정보와 내 정보가 맞지 않음");
    return is_own;
}

// The pointer is borrowed from `NetData`: Hide or a new entry reply may end its life, so fetch it
// again instead of keeping it.
CClanInfo* LH_Clan::MyClan() const { return NetData ? NetData->MyClanInfo.get() : nullptr; }

// Pages

void LH_Clan::OpenJoinPage(engine::Ref<NUToggle> tab) {
    go_JoinCreate->SetActive(true);
    go_Manage->SetActive(false);
    for (const auto& each : {tg_Join, tg_Create}) each->ChangeLook(each == tab);
    // Hidden, not emptied: after a search, OnClick_ExitToJoinPage can bring the recommendations
    // back without a request.
    gr_RecommendList->object().SetActive(false);
    gr_SearchResult->Clear(true);
    gr_Join->Clear(true);
    // Only the tab that is not being opened loses its content here.
    tab == tg_Create ? gr_RecommendList->Clear(true) : gr_Create->Clear(true);
}

void LH_Clan::OpenManagePage(engine::Ref<NUToggle> tab) {
    go_JoinCreate->SetActive(false);
    go_Manage->SetActive(true);
    for (const auto& each : {tg_Info, tg_Member, tg_Rank, tg_JoinRequest})
        each->ChangeLook(each == tab);
    gr_Info->Clear(true);
    gr_Member->Clear(true);
    gr_SearchResult2->Clear(true);
    gr_JoinRequest->Clear(true);
    // The ranking is hidden on every tab but emptied only when another one opens, so it survives a
    // search made from the ranking tab.
    gr_Rank->object().SetActive(false);
    if (tab != tg_Rank) gr_Rank->Clear(true);
}

void LH_Clan::ShowRecommendations() {
    OpenJoinPage(tg_Join);
    gr_RecommendList->SetData(NetData->listClanRecommend, true);
}

void LH_Clan::ShowApplication() {
    // For a waiting player the recommendation list carries the clan applied to, as its single
    // entry. Any other size is reported before element 0 is read, and no page opens.
    if (NetData->listClanRecommend.size() != 1)
        return NL_Simple::ShowText("[에러] 잘못된 서버 데이터");
    OpenJoinPage(tg_Join);
    // OpenJoinPage keeps the recommendations on this tab, so they have to be emptied separately.
    gr_RecommendList->Clear(true);
    gr_Join->SetData(NetData->listClanRecommend[0], true);
}

void LH_Clan::ShowOwnClan() {
    if (!CheckOwnClan(*NetData->MyClanInfo)) return;
    const bool answers = AnswersRequests(MyStanding());
    tg_JoinRequest->object().SetActive(answers);
    // The badge needs both a rank that may answer requests and a pending clan notice.
    sp_New->object().SetActive(answers && NUNotice::GetNotice(NetDefine::NEW_NOTICE::CLAN));
    OpenManagePage(tg_Info);
    gr_Info->SetData(NetData->MyClanInfo, NetData->MissionInfo, true);
}

// Replies

void LH_Clan::Refresh_RecommendList(const G_C_CLAN_RECOMMEND& packet) {
    if (!NetData || packet.listClanRecommend.IsNull()) return;
    // Stored first, because ShowRecommendations reads the list from `NetData`.
    NetData->listClanRecommend = packet.listClanRecommend;
    ShowRecommendations();
}

void LH_Clan::Refresh_SearchResult(const G_C_CLAN_SEARCH& packet) {
    if (!packet.ClanSummaryInfo) return;
    // Both pages have a search, and the reply does not say which one sent it; the visible page
    // gets the result. With neither visible it is dropped.
    if (go_JoinCreate->IsActiveInHierarchy()) {
        OpenJoinPage(tg_Join);
        gr_SearchResult->SetData(packet.ClanSummaryInfo, true);
    } else if (go_Manage->IsActiveInHierarchy()) {
        OpenManagePage(tg_Rank);
        gr_SearchResult2->SetData(packet.ClanSummaryInfo, true);
    }
}

void LH_Clan::Refresh_Member(const G_C_CLAN_MEMBER_LIST& packet) {
    if (packet.listMemberInfo.IsNull()) return;
    OpenManagePage(tg_Member);
    gr_Member->SetData(packet.listMemberInfo, true);
}

void LH_Clan::Refresh_Rank(const G_C_CLAN_RANK_LIST& packet) {
    if (packet.listClanRanking.IsNull()) return;
    OpenManagePage(tg_Rank);
    gr_Rank->SetData(packet, true);
}

void LH_Clan::Refresh_JoinRequest(const List<CReqUser>& packet) {
    if (packet.IsNull())
        return NL_Simple::ShowText("[에러] : G_C_CLAN_REQ_LIST.listReqUser is null");
    // Opens no tab, unlike the member and ranking replies: OnToggle_JoinRequest has already done
    // so.
    gr_JoinRequest->SetData(packet, true);
}

void LH_Clan::SetClanMissionRewardResult(const G_C_CLAN_MISSION_REWARD& packet) {
    gr_Info->SetClanMissionRewardResult(packet);
}

void LH_Clan::SetJoinRequestResult(const G_C_CLAN_JOIN_REQ& packet) {
    LH_ClanInfo::Instance()->ApplyJoin(packet);
}

void LH_Clan::SetJoinCancelResult() { LH_ClanInfo::Instance()->ApplyCancel(); }

void LH_Clan::SetPromoteResult(const G_C_CLAN_APPOINT& packet) {
    // Either may be null, as the member list need not hold this player and the profile may be
    // closed or show someone else.
    const auto row = gr_Member->GetClanMember(packet.UserIdx);
    const auto profile = OpenProfileOf(packet.UserIdx);
    // No standing left means that the member was expelled; any other value is a change of rank.
    if (packet.bCurUserClanState == Standing::NONE) {
        if (!row) return;
        // Copied before the removal, since the row and its data may not outlive it.
        const std::string nickname = row->NetData->strNickName;
        gr_Member->RemoveClanMember(packet.UserIdx);
        if (profile) profile->Hide();
        return NL_Simple::ShowText(QD::SB::Make(kTextExpelled, nickname));
    }
    if (row) {
        row->NetData->bUserClanState = packet.bCurUserClanState;
        row->Refresh();
    }
    if (profile) {
        // The profile has its own `NetData`, so the new rank is written there as well as to the
        // row.
        profile->NetData->bUserClanState = packet.bCurUserClanState;
        profile->RefreshButtonState();
    }
}

void LH_Clan::SetClanNotice(const std::string& notice) {
    if (CClanInfo* clan = MyClan()) {
        // The stored clan is changed along with the label, so that data and display agree. With no
        // clan loaded, only the message appears.
        clan->strMsg = notice;
        gr_Info->lb_Notice->SetText(notice);
    }
    NL_Simple::ShowText(kTextNoticeChanged);
}

void LH_Clan::SetClanJoinCondition(NetDefine::CLAN_JOIN_COND value) {
    if (CClanInfo* clan = MyClan()) {
        // Written before the panel is told to refresh. The packet field is a plain byte, hence the
        // cast.
        clan->bJoinCondition = static_cast<uint8_t>(value);
        gr_Info->RefreshJoinCondition();
    }
    if (const auto dialog = LH_ClanJoinCondition::IfActive()) dialog->Hide();
    NL_Simple::ShowText(kTextConditionChanged);
}

// Tabs and buttons

void LH_Clan::OnToggle_Join() {
    switch (MyStanding()) {
        // Entering again makes Reveal show the pending application. Without an application the
        // recommendations already held are enough, and no request is sent.
        case Standing::WAIT: return SendQuietly(NiProxy_C2G::Request_C_G_CLAN_ENTER);
        case Standing::NONE: return OnClick_ExitToJoinPage();
        default: return core::LogError("Error : Incorrect clan state");
    }
}

void LH_Clan::OnToggle_Create() {
    // An application must not be pending when a clan is founded, so the form stays closed and the
    // look goes back to the join tab.
    if (MyStanding() == Standing::WAIT) {
        NL_Simple::ShowText(kTextWithdrawFirst);
        return tg_Join->ToggleLook();
    }
    OpenJoinPage(tg_Create);
    gr_Create->SetData(true);
}

void LH_Clan::OnToggle_Info() {
    // The answer comes through Reveal, which checks the standing anew and may therefore lead to
    // the other page.
    SendQuietly(NiProxy_C2G::Request_C_G_CLAN_ENTER);
    OpenManagePage(tg_Info);
}

void LH_Clan::OnToggle_Member() {
    // Without clan data the click does nothing; if the clan differs from the cached one,
    // CheckOwnClan tells the player.
    if (!MyClan() || !CheckOwnClan(*MyClan())) return;
    SendQuietly(NiProxy_C2G::Request_C_G_CLAN_MEMBER_LIST);
    OpenManagePage(tg_Member);
}

void LH_Clan::OnToggle_Rank() {
    SendQuietly(NiProxy_C2G::Request_C_G_CLAN_RANK_LIST);
    OpenManagePage(tg_Rank);
    // OpenManagePage spares the ranking on its own tab, so the old one is emptied here to await
    // the new list.
    gr_Rank->Clear(true);
}

void LH_Clan::OnToggle_JoinRequest() {
    // Checked again on the click, because the tab's visibility dates from the last entry reply and
    // the cached clan or rank may have changed since.
    if (!MyClan() || MyClan()->ClanIdx != NiStub_G2C::UserInfo->ClanIdx ||
        !AnswersRequests(MyStanding())) {
        return NL_Simple::ShowText("[에러] : 클랜 관리자만 이용 가능한 기능 입니다.");
    }
    SendQuietly(NiProxy_C2G::Request_C_G_CLAN_REQ_LIST);
    OpenManagePage(tg_JoinRequest);
}

void LH_Clan::OnClick_ExitToJoinPage() {
    if (!NetData) return;
    // Clears the search result and also hides the recommendations, which is why they are switched
    // on afterwards.
    OpenJoinPage(tg_Join);
    gr_RecommendList->object().SetActive(true);
}

void LH_Clan::OnClick_ExitToRankingPage() {
    if (!NetData) return;
    // Same order as for the join page: the opener hides the ranking, then it is shown again with
    // the content it kept.
    OpenManagePage(tg_Rank);
    gr_Rank->object().SetActive(true);
}
