// The rows of recorded battles: the player's own, and those of the hall of fame.
#pragma once

#include "list_items/pvp/player_labels.h"
#include "net/protocol/game/pvp_records.h"

/// Two players and how long ago they fought.
class ReplayRow : public engine::Component {
public:
    using Replay = Protocol::CGamePacket::ReplayInfo;

    void Clear() { object().SetActive(false); }

    static void Describe(engine::Schema<ReplayRow>& schema);

protected:
    void ShowPlayers(const Replay& replay, int left_side);

    engine::Ref<toolkit::Label> lb_Result;

private:
    engine::Ref<PlayerLabels> left, right;
    engine::Ref<toolkit::Label> lb_Time;
};

class IH_Record : public ReplayRow {
public:
    /// The player is shown on the left.
    void SetData(const Replay& replayInfo, const std::filesystem::path& filename);

    static void Describe(engine::Schema<IH_Record>& schema);

private:
    void OnClick_Watch();

    std::filesystem::path FileName;
};

/// It keeps the result to itself until the replay has been watched.
class IH_RankerRecord : public ReplayRow {
public:
    void SetData(const Replay& replayInfo);

    static void Describe(engine::Schema<IH_RankerRecord>& schema);

private:
    void OnClick_Watch();
    engine::Routine download_replay(std::filesystem::path copy);

    engine::Ref<engine::Object> go_NotYet, go_Watched;
    engine::Ref<toolkit::Label> lb_WL;
    /// As text it names the copy on the device.
    ObjectId replay_;
};
