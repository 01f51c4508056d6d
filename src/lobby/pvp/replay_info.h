// What a stored replay holds, before it is watched: the two players and their cards.
#pragma once

#include "net/packet/object_id.h"
#include "ui/window.h"

class IH_Loading;
class PlayerLabels;
namespace PVPServer {
struct CReplayUserAndTeamInfo;
}

class LH_ReplayInfo : public Window<LH_ReplayInfo> {
public:
    enum class TYPE { MINE = 1, RANKER = 2 };

    /// The file's path and its type. A file whose header cannot be read is deleted instead, and
    /// one whose body cannot be read is deleted when it is to be watched.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_ReplayInfo>& schema);

private:
    using Faces = std::vector<engine::Ref<IH_Loading>>;

    void DiscardBrokenFile();
    void ShowTeam(int team, PlayerLabels& player, const Faces& faces) const;
    void ShowProfile(int team) const;

    void OnClick_Back() { Hide(); }
    void OnClick_TopProfile() { ShowProfile(enemyteam); }
    void OnClick_BotProfile() { ShowProfile(myteam); }
    void OnClick_Watch();
    /// Waits, frame by frame, for the replay's body, which is read away from the main thread.
    engine::Routine watch();

    engine::Ref<PlayerLabels> top_player, bottom_player;
    Faces TopList, BotList;

    std::filesystem::path FileName;
    TYPE CurrentType = TYPE::MINE;
    std::shared_ptr<PVPServer::CReplayUserAndTeamInfo> Teaminfo;
    /// The teams shown at the bottom and at the top.
    int myteam = 0, enemyteam = 1;
    engine::RoutineHandle watching_;
};

/// The id that a replay file is named after; nothing for a file with another name.
std::optional<ObjectId> ReplayIdOf(const std::filesystem::path& file);
/// Deletes a replay that cannot be read. A failure is logged.
void DeleteBrokenReplay(const std::filesystem::path& file);
