/*
 * Switches between the four tabs and keeps the latency gauge. ManualSelectTab empties every tab,
 * marks the chosen one and sends its request; Reveal later fills whichever tab is current from the
 * reply. The record tab needs no request and is revealed at once. Separately, FixedUpdate sends an
 * echo request every three seconds, and SetPing redraws the gauge from the latency that the
 * network stub holds.
 */
#include "lobby/pvp/pvp_hub.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "battle_client/battle_timer.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "core/numeric.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/rank_row.h"
#include "list_items/pvp/record_rows.h"
#include "lobby/home/top_bar.h"
#include "lobby/pvp/list_tabs.h"
#include "lobby/pvp/main_tab.h"
#include "toolkit/toolkit.h"
#include "ui/notice_badge.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr float kPingInterval = 3;
/// Each of these seconds that the latency exceeds puts out a bar.
constexpr std::array kPingLimits{0.05f, 0.10f, 0.15f, 0.20f};

const char* NameOf(LH_PVP::TYPE page) {
    static constexpr std::array kNames{"None", "Main", "Ranking", "Record", "HallOfFame"};
    // None is -1, so the names are shifted by one: Main, which is 0, finds the second entry.
    return kNames.at(static_cast<int>(page) + 1);
}

}  // namespace

void LH_PVP::Describe(engine::Schema<LH_PVP>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(wg_Top, topMenu, gr_Main, gr_Ranking, gr_Record, gr_HOF);
    FIELDS(go_New_RewardCube, go_New_RewardSeason, lb_Ping, pingBars);
    FIELDS(pingColor_0, pingColor_1, pingColor_2, pingColor_3, pingColor_4, pingColor_5);
    FIELDS(IT_RankUser, IT_Record, IT_RankerRecord);
    HANDLERS(OnToggle_PVP, OnToggle_Rank, OnToggle_Record, OnToggle_RankHall, OnClick_Close);
}
REGISTER_COMPONENT(LH_PVP);

void LH_PVP::Show(const Args& args) {
    NIWindow::Show(args);
    nextPingCheckTime = 0;
    // A latency of -1 differs from the 0 stored next, so SetPing does not take its early return
    // and the gauge is redrawn at each opening.
    ping = -1;
    NiStub_G2C::LastPing = 0;
    SetPing();
    CiSoundMgr::PlayBGM(CiSoundMgr::kPvpMusic);
    // Forgets the tab of the last visit; otherwise reopening on the same tab would return early
    // from ManualSelectTab and load nothing.
    currentPage = TYPE::None;
    IsProcessed = false;
    ManualSelectTab(args.Get<TYPE>(0));
}

void LH_PVP::Hide(const Args& args) {
    CiSoundMgr::PlayBGM(CiSoundMgr::kLobbyMusic);
    NIWindow::Hide(args);
}

void LH_PVP::ManualSelectTab(TYPE page) {
    core::LogInfo("ChangeTab : {} -> {}", NameOf(currentPage), NameOf(page));
    if (page == currentPage) return;
    MeGM::ResponseWait()->Show();
    // Must be set before the requests and before Reveal, which chooses the tab to fill by it.
    currentPage = page;
    gr_Main->Clear();
    gr_Ranking->Clear();
    gr_Record->Clear();
    gr_HOF->Clear();
    for (int tab = 0; tab < core::Count(topMenu); ++tab)
        topMenu[tab]->ChangeLook(tab == static_cast<int>(page));

    // Decided before the reply arrives, so that the interface is already hidden when a league
    // change is waiting to be played.
    if (page == TYPE::Main) SetInterfaceAlpha(GH_PVPMain::LeagueHasChanged() ? 0 : 1);
    if (page == TYPE::Main || page == TYPE::Ranking) {
        NiProxy_C2G::Request_C_G_PVP_ENTER(BiTimer::GetRealTime());
    } else if (page == TYPE::HallOfFame) {
        NiProxy_C2G::Request_C_G_REPLAY_RANKER_LIST();
    } else {
        Reveal();
        MeGM::ResponseWait()->Hide();
    }
}

void LH_PVP::Reveal(const Args& args) {
    IsProcessed = true;
    // Tested before the arguments are looked at, since ManualSelectTab reveals this tab without
    // passing one.
    if (currentPage == TYPE::Record) {
        gr_Record->SetData();
    } else if (args[0].Is<G_C_PVP_ENTER>()) {
        if (currentPage == TYPE::Main) gr_Main->SetData(args.Get<G_C_PVP_ENTER>(0));
        if (currentPage == TYPE::Ranking) gr_Ranking->SetData(args.Get<G_C_PVP_ENTER>(0));
    } else if (args[0].Is<G_C_REPLAY_RANKER_LIST>()) {
        // A list that arrives after the player has moved to another tab is dropped here.
        if (currentPage == TYPE::HallOfFame) gr_HOF->SetData(args.Get<G_C_REPLAY_RANKER_LIST>(0));
    } else {
        // The request failed, and no league change will be played.
        SetInterfaceAlpha(1);
    }
}

void LH_PVP::SetInterfaceAlpha(float alpha) {
    // Any alpha below 1 blocks the window, so a fade has to end on exactly 1 to release it.
    isBlockWindow = alpha < 1;
    wg_Top->SetAlpha(alpha);
    gr_Main->pn_Info->SetAlpha(alpha);
    if (const auto bar = NP_Top::Instance()) bar->object().Get<toolkit::Panel>()->SetAlpha(alpha);
}

void LH_PVP::FixedUpdate() {
    if (nextPingCheckTime > engine::Time::Now()) return;
    nextPingCheckTime = engine::Time::Now() + kPingInterval;
    NiProxy_C2G::Request_C_G_PING_ECHO(engine::Time::Unscaled());
}

void LH_PVP::SetPing() {
    if (std::exchange(ping, NiStub_G2C::LastPing) == NiStub_G2C::LastPing) return;
    core::LogInfo("[Ping] : {}", ping);
    // At least one bar stays lit. A latency of 0.125 is within the limits 0.15 and 0.20, so three
    // bars light in pingColor_3 and the label reads 125; above 0.20 one bar is left, and up to
    // 0.05 all five light.
    const auto lit =
        1 + std::ranges::count_if(kPingLimits, [&](float limit) { return ping <= limit; });
    lb_Ping->SetText(std::to_string(core::Truncate(ping * 1000.0)));
    const engine::Color color =
        std::array{pingColor_1, pingColor_2, pingColor_3, pingColor_4, pingColor_5}.at(lit - 1);
    lb_Ping->SetColor(color);
    for (int bar = 0; bar < core::Count(pingBars); ++bar)
        pingBars[bar]->SetColor(bar < lit ? color : pingColor_0);
}

void LH_PVP::Refresh_PVPCubeList(const NetworkLib::List<CPvpRewardItem>& cubeList) {
    gr_Main->RefreshData(cubeList);
}

void LH_PVP::RefreshNew_RewardCube() { go_New_RewardCube->SetActive(NUNotice::hasActivePVPCube); }

void LH_PVP::RefreshNew_RewardSeason() {
    const bool waiting = NUNotice::GetNotice(NetDefine::NEW_NOTICE::SEASON);
    go_New_RewardSeason->SetActive(waiting);
    // The ranking tab follows the same notice as the badge, so both change together.
    gr_Ranking->SetSeasonRewardState(waiting);
}

void LH_PVP::RefreshRecord() { gr_Record->SetData(); }
