/*
 * Previews a stored replay and starts it. Show reads the header, checks that it fits the screen,
 * and puts the player's own team at the bottom before the window opens. Watching then waits for
 * the body, notes the file's name for the battle, asks the server to start the replay and records
 * whose clan and which list it came from. A header or body that turns out to be broken leads to
 * DiscardBrokenFile.
 */
#include "lobby/pvp/replay_info.h"

#include "app/game_manager.h"
#include "app/options.h"
#include "battle_client/battle_info.h"
#include "connection/battle_link.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/loading_card.h"
#include "list_items/pvp/player_labels.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/social/player_profile.h"
#include "ui/display_values.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextBrokenFile = 180072;

// ShowTeam and ShowProfile index both arrays and dereference their entries without tests of their
// own, so everything they rely on is checked here: two users, two teams, no null entries, and no
// more cards than there are faces.
bool FitsOnScreen(const PVPServer::CReplayUserAndTeamInfo& info, size_t faces) {
    const auto is_set = [](const auto& entry) { return entry != nullptr; };
    return info.m_arrUserInfo.size() == 2 && info.m_arrMatchTeamInfo.size() == 2 &&
           std::ranges::all_of(info.m_arrUserInfo, is_set) &&
           std::ranges::all_of(info.m_arrMatchTeamInfo, [&](const auto& team) {
               return team && team->arrCardInfo.size() <= faces &&
                      std::ranges::all_of(team->arrCardInfo, is_set);
           });
}

void SayBroken() { NL_Simple::ShowBriefText(kTextBrokenFile); }

}  // namespace

std::optional<ObjectId> ReplayIdOf(const std::filesystem::path& file) {
    try {
        // A name that is no id makes Parse throw, which becomes an empty result for the caller.
        return ObjectId::Parse(file.filename().string());
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

void DeleteBrokenReplay(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code passed in, a failure is reported through it and not thrown. A file that
    // is already gone counts as no error.
    std::filesystem::remove(file, error);
    core::LogInfo("{}", error ? "파일 공유 문제" : "오류파일이므로 삭제합니다");
}

void LH_ReplayInfo::Describe(engine::Schema<LH_ReplayInfo>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(top_player, bottom_player, TopList, BotList);
    HANDLERS(OnClick_Back, OnClick_TopProfile, OnClick_BotProfile, OnClick_Watch);
}
REGISTER_COMPONENT(LH_ReplayInfo);

void LH_ReplayInfo::Show(const Args& args) {
    FileName = args.Get<std::string>(0);
    CurrentType = args.Get<TYPE>(1);
    Teaminfo = CiNetworkMgr::socketClient->SelectReplayAndTeamInfo(FileName);
    // Returns before NIWindow::Show, so a broken file never opens the window.
    if (!Teaminfo || !FitsOnScreen(*Teaminfo, TopList.size())) return DiscardBrokenFile();

    // Only the second user is compared with the player. If it matches, team 1 goes to the bottom
    // and team 0 to the top; otherwise team 0 goes to the bottom, which also settles replays that
    // the player took no part in.
    myteam = Teaminfo->m_arrUserInfo[1]->UserIdx == NiStub_G2C::UserInfo->oiUserIdx ? 1 : 0;
    enemyteam = 1 - myteam;
    ShowTeam(enemyteam, *top_player, TopList);
    ShowTeam(myteam, *bottom_player, BotList);
    NIWindow::Show(args);
}

void LH_ReplayInfo::DiscardBrokenFile() {
    SayBroken();
    DeleteBrokenReplay(FileName);
    if (CurrentType == TYPE::MINE) LH_PVP::Instance()->RefreshRecord();
}

void LH_ReplayInfo::ShowTeam(int team, PlayerLabels& player, const Faces& faces) const {
    const auto& info = *Teaminfo->m_arrMatchTeamInfo[team];
    player.Show(info);
    // A team may have fewer cards than there are faces, and without this the spare faces would
    // keep cards from the replay shown before.
    for (const auto& face : faces) face->Clear();
    auto face = faces.begin();
    for (const auto& card : info.arrCardInfo) (*face++)->SetCard(*card);
}

void LH_ReplayInfo::ShowProfile(int team) const {
    const auto& user = *Teaminfo->m_arrUserInfo[team];
    LH_Info::Instance()->Show({LH_Info::Opentype::NoneBtn, user.UserIdx, user.strNickName});
}

void LH_ReplayInfo::OnClick_Watch() {
    // A second click during the wait is ignored; it would otherwise start another wait and send
    // another request.
    if (!watching_.IsRunning()) watching_ = StartRoutine(watch());
}

engine::Routine LH_ReplayInfo::watch() {
    using enum PVPServer::CMgrReplayFile::BodyState;
    auto body = CiNetworkMgr::socketClient->ReplayBody();
    // A body that is already read skips the wait indicator altogether.
    if (body == Reading) {
        // The wait indicator holds the player's touches and the back key meanwhile.
        MeGM::ResponseWait()->Show();
        // Asks once a frame and gives the frame back in between; a plain loop would freeze the
        // main thread.
        while ((body = CiNetworkMgr::socketClient->ReplayBody()) == Reading)
            co_await engine::NextFrame();
        MeGM::ResponseWait()->Hide();
    }
    if (body == Broken) {
        // As a file whose header is broken: the screen does not stay open on a deleted file.
        DiscardBrokenFile();
        co_return Hide();
    }

    // A file with some other name is reported but not deleted, and the screen stays open with
    // nothing sent.
    const std::optional<ObjectId> id = ReplayIdOf(FileName);
    if (!id) co_return SayBroken();
    BiBattleInfo::ReplayFileName = FileName.filename().string();
    QD::OPTION::ETC::Watch(*id);
    NiProxy_C2G::Request_C_G_REPLAY_START(BiBattleInfo::ReplayFileName);

    const auto& enemy = *Teaminfo->m_arrUserInfo[enemyteam];
    NiStub_G2C::YourClan = QD::UI::ClanText(enemy.strClanName);
    NiStub_G2C::YourClanMarkID = enemy.sClanMark;
    NiStub_G2C::WhereAmI =
        CurrentType == TYPE::RANKER ? QD::StayWhere::PVP_HallOfFame : QD::StayWhere::PVP_Record;
}
