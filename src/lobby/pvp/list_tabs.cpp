#include "lobby/pvp/list_tabs.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "battle_hud/dialogs/league_reward.h"
#include "connection/battle_link.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "core/clock.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/rank_row.h"
#include "list_items/pvp/record_rows.h"
#include "lobby/pvp/replay_info.h"
#include "toolkit/toolkit.h"
#include "ui/ui_helpers.h"

using namespace Protocol::CGamePacket;
namespace fs = std::filesystem;

namespace {

constexpr int kTextSeason = 200377, kTextOffSeason = 220274, kTextSeasonEndsIn = 220017;
constexpr int kMostRecords = 20;

/// The folder is made if it is missing.
std::vector<fs::path> FilesNewestFirst(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::multimap<fs::file_time_type, fs::path, std::greater<>> by_age;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored))
            by_age.emplace(entry.last_write_time(ignored), entry.path());
    }
    std::vector<fs::path> files;
    for (const auto& [time, path] : by_age) files.push_back(path);
    return files;
}

bool HasBothPlayers(const NetworkLib::Shared<ReplayInfo>& replay) {
    return replay && replay->arrUserInfo.size() >= 2;
}

}  // namespace

void PvpListTab::Describe(engine::Schema<PvpListTab>& schema) {
    FIELDS(sv_List, gd_List, row_template, go_Empty);
}

template <typename Row>
Row& PvpListTab::RowAt(int index) {
    engine::Object& grid = gd_List->object();
    while (grid.ChildCount() <= index) row_template->Clone(&grid);
    return *grid.Child(index)->Get<Row>();
}

void PvpListTab::ShowRows(int count) {
    for (engine::Object* row : gd_List->object().Children())
        row->SetActive(row->SiblingIndex() < count);
    go_Empty->SetActive(count == 0);
    object().SetActive(true);
    gd_List->Reposition();
    sv_List->ResetPosition();
}

void GH_PVPRank::Describe(engine::Schema<GH_PVPRank>& schema) {
    schema.Inherit<PvpListTab>();
    FIELDS(lb_Season, lb_SeasonExplain, it_MyRank, sp_Reward, go_SeasonBegin);
    HANDLERS(OnClick_RewardInfo, OnClick_GetReward);
}
REGISTER_COMPONENT(GH_PVPRank);

void GH_PVPRank::SetData(const G_C_PVP_ENTER& packet) {
    lb_Season->SetText(QD::SB::Make(kTextSeason, packet.nSeasonNum));
    go_SeasonBegin->SetActive(!packet.bSeasonOff && packet.listRankInfo.empty());
    if (packet.bSeasonOff) {
        lb_SeasonExplain->SetTextId(kTextOffSeason);
        it_MyRank->SetData(nullptr);
        return ShowRows(0);
    }

    const core::TimeSpan remaining = packet.dtInitRemain - core::Clock::Now();
    lb_SeasonExplain->SetText(QD::SB::Make(kTextSeasonEndsIn, remaining.Days(), remaining.Hours()));
    it_MyRank->SetData(packet.MyRankInfo);
    int shown = 0;
    for (const auto& rank : packet.listRankInfo) RowAt<IH_RankUser>(shown++).SetData(rank);
    ShowRows(shown);
}

void GH_PVPRank::SetSeasonRewardState(bool value) {
    QD::UI::SetUIButtonSprite(*sp_Reward, value ? "button_02" : "button_02_off");
}

void GH_PVPRank::OnClick_RewardInfo() {
    DG_LeagueReward::Instance()->Show({NiStub_G2C::UserInfo->bLeague});
}

void GH_PVPRank::OnClick_GetReward() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_PVP_SEASON_REWARD();
}

void GH_PVPRecord::Describe(engine::Schema<GH_PVPRecord>& schema) { schema.Inherit<PvpListTab>(); }
REGISTER_COMPONENT(GH_PVPRecord);

void GH_PVPRecord::SetData() {
    int shown = 0;
    for (const fs::path& file : FilesNewestFirst(QD::CONST::ReplayDataPath())) {
        if (shown == kMostRecords) break;
        if (const auto info = CiNetworkMgr::socketClient->GetReplayListInfo(file);
            HasBothPlayers(info)) {
            RowAt<IH_Record>(shown++).SetData(*info, file);
        } else {
            DeleteBrokenReplay(file);
        }
    }
    ShowRows(shown);
}

void GH_PVPHOF::Describe(engine::Schema<GH_PVPHOF>& schema) { schema.Inherit<PvpListTab>(); }
REGISTER_COMPONENT(GH_PVPHOF);

void GH_PVPHOF::SetData(const G_C_REPLAY_RANKER_LIST& packet) {
    int shown = 0;
    std::set<fs::path> listed;
    for (const auto& replay : packet.listReplayInfo) {
        if (!HasBothPlayers(replay)) continue;
        listed.insert(replay->ReplayIdx.ToString());
        RowAt<IH_RankerRecord>(shown++).SetData(*replay);
    }
    ShowRows(shown);

    for (const fs::path& file : FilesNewestFirst(QD::CONST::RankerReplayDataPath())) {
        if (listed.contains(file.filename())) continue;
        std::error_code ignored;
        fs::remove(file, ignored);
        if (const auto id = ReplayIdOf(file)) QD::OPTION::ETC::DeleteOldRankerReplay(*id);
    }
}
