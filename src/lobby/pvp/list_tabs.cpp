/*
 * Fills three list tabs through one shared routine, ShowList, which reuses row objects, lays them
 * out and scrolls back to the start. The ranking and the hall of fame draw what a server reply
 * holds, while the records tab reads replay files from a folder. The two replay tabs also tidy
 * their folders as they fill, deleting broken records and downloads that have left the list. The
 * original rows come from LH_PVP, so its instance has to exist before a SetData call.
 */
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
#include "lobby/pvp/pvp_hub.h"
#include "lobby/pvp/replay_info.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widget_styling.h"

using namespace Protocol::CGamePacket;
namespace fs = std::filesystem;

namespace {

constexpr int kTextSeason = 200377, kTextOffSeason = 220274, kTextSeasonEndsIn = 220017;
constexpr size_t kMostRecords = 20;

/// The folder is made if it is missing.
std::vector<fs::path> FilesNewestFirst(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Sorted by age as it fills, and files with equal times are both kept. A time that cannot be
    // read comes back as the lowest value, which puts the file last.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> by_age;
    // On an error the iterator starts at its end, so a folder that cannot be opened gives an empty
    // list.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored))
            by_age.emplace(entry.last_write_time(ignored), entry.path());
    }
    std::vector<fs::path> files;
    for (const auto& [time, path] : by_age) files.push_back(path);
    return files;
}

/// A list from the server or a file's header may hold empty entries.
bool HasBothPlayers(const NetworkLib::Shared<ReplayInfo>& replay) {
    return replay && replay->arrUserInfo.size() >= 2 && replay->arrUserInfo[0] &&
           replay->arrUserInfo[1];
}

/// A listed entry keeps its download even when the list leaves it out for lacking a player.
void DeleteDownloadsBut(const NetworkLib::List<ReplayInfo>& listed) {
    for (const fs::path& file : FilesNewestFirst(QD::CONST::RankerReplayDataPath())) {
        const auto is_its_copy = [&](const auto& replay) {
            // A download is named after its replay's id, so the file name alone decides. Empty
            // entries match nothing.
            return replay && file.filename() == replay->ReplayIdx.ToString();
        };
        if (std::ranges::any_of(listed, is_its_copy)) continue;
        std::error_code ignored;
        fs::remove(file, ignored);
        // The stored option goes as well, but only where the file's name can be read as an id.
        if (const auto id = ReplayIdOf(file)) QD::OPTION::ETC::DeleteOldRankerReplay(*id);
    }
}

}  // namespace

void PvpListTab::Describe(engine::Schema<PvpListTab>& schema) { FIELDS(sv_List, gd_List); }

template <typename Row>
void PvpListTab::ShowList(std::vector<engine::Ref<Row>>& rows, const Row& original,
                          const auto& records, const auto& draw, bool show) {
    // The order counts: rows are filled before the grid places them, and the scroll is reset once
    // they are placed.
    FillList(rows, records, gd_List->object(), draw, &original);
    if (show) object().SetActive(true);
    gd_List->Reposition();
    sv_List->ResetPosition();
}

void GH_PVPRank::Describe(engine::Schema<GH_PVPRank>& schema) {
    schema.Inherit<PvpListTab>();
    FIELDS(lb_Season, lb_SeasonExplain, it_MyRank, sp_Reward, go_EmptyRankData, go_SeasonBegin);
    HANDLERS(OnClick_RewardInfo, OnClick_GetReward);
}
REGISTER_COMPONENT(GH_PVPRank);

void GH_PVPRank::SetData(const G_C_PVP_ENTER& packet) {
    lb_Season->SetText(QD::SB::Make(kTextSeason, packet.nSeasonNum));
    // Stays empty off season, whatever ranks the reply holds, so no ranks are listed then.
    NetworkLib::List<CRankInfo> ranks;
    if (packet.bSeasonOff) {
        lb_SeasonExplain->SetTextId(kTextOffSeason);
        it_MyRank->Clear();
    } else {
        const core::TimeSpan left = packet.dtInitRemain - core::Clock::Now();
        lb_SeasonExplain->SetText(QD::SB::Make(kTextSeasonEndsIn, left.Days(), left.Hours()));
        it_MyRank->SetData(packet.MyRankInfo);
        ranks = packet.listRankInfo;
    }
    go_EmptyRankData->SetActive(ranks.empty());
    // A running season without ranks shows both objects, and an off season only go_EmptyRankData.
    go_SeasonBegin->SetActive(ranks.empty() && !packet.bSeasonOff);
    ShowList(rankerList, *LH_PVP::Instance()->IT_RankUser, ranks,
             [](IH_RankUser& row, const auto& rank) { row.SetData(rank); });
}

void GH_PVPRank::SetSeasonRewardState(bool value) {
    QD::UI::SetUIButtonSprite(*sp_Reward, value ? QD::UI::SN_button_02 : QD::UI::SN_button_02_off);
}

void GH_PVPRank::OnClick_RewardInfo() {
    DG_LeagueReward::Instance()->Show({NiStub_G2C::UserInfo->bLeague});
}

void GH_PVPRank::OnClick_GetReward() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_PVP_SEASON_REWARD();
}

void GH_PVPRecord::Describe(engine::Schema<GH_PVPRecord>& schema) {
    schema.Inherit<PvpListTab>();
    FIELDS(go_EmptyRecord);
}
REGISTER_COMPONENT(GH_PVPRecord);

void GH_PVPRecord::SetData() {
    std::vector<std::pair<NetworkLib::Shared<ReplayInfo>, fs::path>> records;
    for (const fs::path& file : FilesNewestFirst(QD::CONST::ReplayDataPath())) {
        // Only readable records count towards the limit. With 25 files where just 3 of the first
        // 22 are broken, the loop reads 23, deletes 3 and shows 20; the last 2 are not opened.
        if (records.size() == kMostRecords) break;
        const auto info = CiNetworkMgr::socketClient->GetReplayListInfo(file);
        if (HasBothPlayers(info)) {
            records.emplace_back(info, file);
        } else {
            DeleteBrokenReplay(file);
        }
    }
    go_EmptyRecord->SetActive(records.empty());
    ShowList(recordList, *LH_PVP::Instance()->IT_Record, records,
             [](IH_Record& row, const auto& record) { row.SetData(*record.first, record.second); });
}

void GH_PVPHOF::Describe(engine::Schema<GH_PVPHOF>& schema) {
    schema.Inherit<PvpListTab>();
    FIELDS(go_Empty);
}
REGISTER_COMPONENT(GH_PVPHOF);

void GH_PVPHOF::SetData(const G_C_REPLAY_RANKER_LIST& packet) {
    const auto draw = [](IH_RankerRecord& row, const auto& replay) { row.SetData(*replay); };
    const IH_RankerRecord& original = *LH_PVP::Instance()->IT_RankerRecord;
    // Without a list nothing is known of what to keep, so every download stays.
    if (packet.listReplayInfo.IsNull())
        return ShowList(replayList, original, NetworkLib::List<ReplayInfo>(), draw, false);
    // Uses the full list, before the filter below. A list that is present but empty matches no
    // file, so every download is up for deletion.
    DeleteDownloadsBut(packet.listReplayInfo);
    // A copy, since the packet is const and the filter removes entries.
    NetworkLib::List<ReplayInfo> replays = packet.listReplayInfo;
    std::erase_if(replays, std::not_fn(HasBothPlayers));
    go_Empty->SetActive(replays.empty());
    ShowList(replayList, original, replays, draw);
}
