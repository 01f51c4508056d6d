// Matches against players: four tabs, and a gauge of the latency to the game server.
#pragma once

#include "net/protocol/game/pvp_records.h"
#include "ui/window.h"

class GH_PVPHOF;
class GH_PVPMain;
class GH_PVPRank;
class GH_PVPRecord;
class IH_RankerRecord;
class IH_RankUser;
class IH_Record;
class NUToggle;
namespace toolkit {
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

class LH_PVP : public Window<LH_PVP> {
public:
    enum class TYPE { None = -1, Main, Ranking, Record, HallOfFame };

    /// The tab to open.
    void Show(const Args& args = {}) override;
    /// Fills the current tab from the reply to its request.
    void Reveal(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void ManualSelectTab(TYPE page);

    void SetPing();
    void Refresh_PVPCubeList(
        const NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>& cubeList);
    void RefreshNew_RewardCube();
    void RefreshNew_RewardSeason();
    void RefreshRecord();

    /// Fades everything but the league ring. Until it is whole again, the back key does nothing.
    void SetInterfaceAlpha(float alpha);

    static void Describe(engine::Schema<LH_PVP>& schema);

    engine::Ref<GH_PVPMain> gr_Main;
    // What the list tabs make their rows from.
    engine::Ref<IH_RankUser> IT_RankUser;
    engine::Ref<IH_Record> IT_Record;
    engine::Ref<IH_RankerRecord> IT_RankerRecord;
    TYPE currentPage = TYPE::None;
    /// Whether the tab's request has been answered.
    bool IsProcessed = false;

private:
    void FixedUpdate() override;

    void OnToggle_PVP() { ManualSelectTab(TYPE::Main); }
    void OnToggle_Rank() { ManualSelectTab(TYPE::Ranking); }
    void OnToggle_Record() { ManualSelectTab(TYPE::Record); }
    void OnToggle_RankHall() { ManualSelectTab(TYPE::HallOfFame); }
    void OnClick_Close() { Hide(); }

    engine::Ref<toolkit::Widget> wg_Top;
    /// In the order of `TYPE`.
    std::vector<engine::Ref<NUToggle>> topMenu;
    engine::Ref<GH_PVPRank> gr_Ranking;
    engine::Ref<GH_PVPRecord> gr_Record;
    engine::Ref<GH_PVPHOF> gr_HOF;
    engine::Ref<engine::Object> go_New_RewardCube, go_New_RewardSeason;

    engine::Ref<toolkit::Label> lb_Ping;
    std::vector<engine::Ref<toolkit::Sprite>> pingBars;
    /// By the number of lit bars; the first is that of an unlit bar.
    engine::Color pingColor_0, pingColor_1, pingColor_2, pingColor_3, pingColor_4, pingColor_5;
    float nextPingCheckTime = 0;
    /// The seconds last shown.
    float ping = -1;
};
