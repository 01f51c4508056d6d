/*
 * Fills the clan panels from server records and sends the requests for a search or for new
 * recommendations. The list panels share `ClanListPanel::Fill`, while the single-clan panels
 * refill one fixed row. Passing false for `active` or `deactive` leaves a panel's visibility as it
 * was. The requests yield no result here; records come in through `SetData`.
 */
#include "lobby/clan/panels/clan_lists.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "lobby/clan/clan_screen.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/popups/simple_popup.h"
#include "ui/wait_indicator.h"

using namespace Protocol::CGamePacket;

namespace {

void ReportMissingClan() { NL_Simple::ShowText("[에러] : 잘못된 클랜 정보"); }

void Search(const std::string& name) {
    // An empty name returns before the wait indicator is shown, so none is left waiting for a
    // reply to a request that was not sent.
    if (name.empty()) return;
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_CLAN_SEARCH(name);
}

}  // namespace

void ClanListPanel::Describe(engine::Schema<ClanListPanel>& schema) { FIELDS(sv_List, gd_List); }

// The row template belongs to the clan screen, so `LH_Clan::Instance()` must exist by now. The
// scroll position is reset last, after the grid has laid out the new rows.
void ClanListPanel::Fill(const List<CClanSummary>& clans, bool active) {
    FillList(
        clanList, clans, gd_List->object(),
        [](IH_Clan& row, const auto& clan) { row.SetData(clan, true); },
        LH_Clan::Instance()->it_Clan.get());
    if (active) object().SetActive(true);
    gd_List->Reposition();
    sv_List->ResetPosition();
}

// Recommended clans

void GH_ClanRecommendList::Describe(engine::Schema<GH_ClanRecommendList>& schema) {
    schema.Inherit<ClanListPanel>();
    FIELDS(in_ClanName);
    HANDLERS(OnClick_Refresh, OnSubmit_Input);
}
REGISTER_COMPONENT(GH_ClanRecommendList);

void GH_ClanRecommendList::Clear(bool deactive) {
    in_ClanName->SetText("");
    if (deactive) object().SetActive(false);
}

void GH_ClanRecommendList::SetData(const List<CClanSummary>& clans, bool active) {
    // Only a null list counts as missing; an empty one still goes to `Fill`. A null list leaves
    // the panel's rows and visibility untouched.
    clans.IsNull() ? ReportMissingClan() : Fill(clans, active);
}

void GH_ClanRecommendList::OnClick_Refresh() {
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_CLAN_RECOMMEND();
}

void GH_ClanRecommendList::OnSubmit_Input() { Search(in_ClanName->Text()); }

// The ranking

void GH_ClanRank::Describe(engine::Schema<GH_ClanRank>& schema) {
    schema.Inherit<ClanListPanel>();
    FIELDS(in_Search, it_MyClan);
    HANDLERS(OnSubmit_Input);
}
REGISTER_COMPONENT(GH_ClanRank);

void GH_ClanRank::Clear(bool deactive) {
    in_Search->SetText("");
    it_MyClan->Clear();
    for (const auto& row : clanList) row->Clear(true);
    if (deactive) object().SetActive(false);
}

void GH_ClanRank::SetData(const G_C_CLAN_RANK_LIST& packet, bool active) {
    // Both parts are needed: if either is null, the panel is emptied and hidden, even when
    // `active` is true. The check comes before any drawing, so a partial packet is not half shown.
    if (!packet.MyClanSummary || packet.listClanRanking.IsNull()) return Clear(true);
    it_MyClan->SetData(packet.MyClanSummary, true);
    Fill(packet.listClanRanking, active);
}

void GH_ClanRank::OnSubmit_Input() { Search(in_Search->Text()); }

// One clan

void SingleClanPanel::Describe(engine::Schema<SingleClanPanel>& schema) { FIELDS(targetClan); }

void SingleClanPanel::Clear(bool deactive) {
    targetClan->Clear();
    if (deactive) object().SetActive(false);
}

void SingleClanPanel::Fill(const IH_Clan::Clan& clan, bool active) {
    targetClan->SetData(clan, true);
    if (active) object().SetActive(true);
}

void GH_ClanSearchResult::Describe(engine::Schema<GH_ClanSearchResult>& schema) {
    schema.Inherit<SingleClanPanel>();
}
REGISTER_COMPONENT(GH_ClanSearchResult);

void GH_ClanJoin::Describe(engine::Schema<GH_ClanJoin>& schema) {
    schema.Inherit<SingleClanPanel>();
}
REGISTER_COMPONENT(GH_ClanJoin);

void GH_ClanJoin::SetData(const IH_Clan::Clan& clan, bool active) {
    clan ? Fill(clan, active) : ReportMissingClan();
}
