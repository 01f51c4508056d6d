// The three tabs of the PVP hub that are lists: the ranking, the player's records and the hall of
// fame.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/pvp_messages.h"
#include "net/protocol/game/replay_messages.h"

class IH_RankerRecord;
class IH_RankUser;
class IH_Record;
namespace toolkit {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace toolkit

/// Its rows are made on demand and reused.
class PvpListTab : public engine::Component {
public:
    void Clear() { object().SetActive(false); }

    static void Describe(engine::Schema<PvpListTab>& schema);

protected:
    /// Shows the tab with a row for each record, scrolled to its start. Without `show` the tab
    /// stays shown or hidden as it is.
    template <typename Row>
    void ShowList(std::vector<engine::Ref<Row>>& rows, const Row& original, const auto& records,
                  const auto& draw, bool show = true);

private:
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gd_List;
};

class GH_PVPRank : public PvpListTab {
public:
    void SetData(const Protocol::CGamePacket::G_C_PVP_ENTER& packet);
    /// Whether a reward is waiting.
    void SetSeasonRewardState(bool value);

    static void Describe(engine::Schema<GH_PVPRank>& schema);

private:
    void OnClick_RewardInfo();
    void OnClick_GetReward();

    engine::Ref<toolkit::Label> lb_Season, lb_SeasonExplain;
    engine::Ref<IH_RankUser> it_MyRank;
    engine::Ref<toolkit::Sprite> sp_Reward;
    engine::Ref<engine::Object> go_EmptyRankData, go_SeasonBegin;
    std::vector<engine::Ref<IH_RankUser>> rankerList;
};

class GH_PVPRecord : public PvpListTab {
public:
    /// Lists the newest replays on the device, and deletes those it cannot read.
    void SetData();

    static void Describe(engine::Schema<GH_PVPRecord>& schema);

private:
    engine::Ref<engine::Object> go_EmptyRecord;
    std::vector<engine::Ref<IH_Record>> recordList;
};

class GH_PVPHOF : public PvpListTab {
public:
    /// Also deletes the downloads of replays that are no longer listed. A reply without a list
    /// only empties the tab.
    void SetData(const Protocol::CGamePacket::G_C_REPLAY_RANKER_LIST& packet);

    static void Describe(engine::Schema<GH_PVPHOF>& schema);

private:
    engine::Ref<engine::Object> go_Empty;
    std::vector<engine::Ref<IH_RankerRecord>> replayList;
};
