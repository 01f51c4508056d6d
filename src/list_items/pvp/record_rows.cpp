/*
 * Fills the rows of recorded battles and starts the chosen replay. Both kinds of row share the
 * part that shows two players and the age of the battle, and each adds its own result text. A row
 * of the player's own battles opens the path it was given; a ranker's row keeps an id, from which
 * it derives the path of a local copy. A click there plays that copy, or first downloads it behind
 * the waiting screen.
 */
#include "list_items/pvp/record_rows.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "connection/ranker_store.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "engine/services/http.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/pvp/replay_info.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/time_texts.h"

namespace {

constexpr int kTextWon = 200378, kTextLost = 200379;
constexpr int kTextOutcome = 220275, kTextWinner = 200380, kTextLoser = 200381;
constexpr int kTextViews = 130032, kTextDownloadFailed = 180066;

/// A download is given up after this many frames without progress.
constexpr int kMostStalledFrames = 500;

// One side always wins here: with left_won true, the left gets the winner's word in FFA312 and the
// right the loser's in white.
std::string OutcomeText(bool left_won) {
    const auto color = [](bool won) { return won ? "[FFA312FF]" : "[FFFFFFFF]"; };
    const auto word = [](bool won) { return CiTextContainer::Get(won ? kTextWinner : kTextLoser); };
    return QD::SB::Make(kTextOutcome, color(left_won), word(left_won), color(!left_won),
                        word(!left_won));
}

void OpenCopy(const std::filesystem::path& copy) {
    LH_ReplayInfo::Instance()->Show({copy.string(), LH_ReplayInfo::TYPE::RANKER});
}

}  // namespace

void ReplayRow::Describe(engine::Schema<ReplayRow>& schema) {
    FIELDS(left, right, lb_Result, lb_Time);
}

// left_side must be 0 or 1, since the other player is found as 1 - left_side.
void ReplayRow::ShowPlayers(const Replay& replay, int left_side) {
    left->Show(*replay.arrUserInfo[left_side]);
    right->Show(*replay.arrUserInfo[1 - left_side]);
    lb_Time->SetText(QD::UI::GetAgoTimeMsg(core::Clock::Now() - replay.dtPlayTime));
}

void IH_Record::Describe(engine::Schema<IH_Record>& schema) {
    schema.Inherit<ReplayRow>();
    HANDLERS(OnClick_Watch);
}
REGISTER_COMPONENT(IH_Record);

void IH_Record::SetData(const Replay& replayInfo, const std::filesystem::path& filename) {
    FileName = filename;
    // A player who is not at index 0 is taken to be at index 1. The index also serves as the team
    // number: the player at 1 has won when bWinTeam is 1.
    const int mine = replayInfo.arrUserInfo[0]->UserIdx == NiStub_G2C::UserInfo->oiUserIdx ? 0 : 1;
    ShowPlayers(replayInfo, mine);
    lb_Result->SetText(QD::SB::Make(mine == replayInfo.bWinTeam ? kTextWon : kTextLost,
                                    replayInfo.arrUserInfo[mine]->nPvpPoint));
}

void IH_Record::OnClick_Watch() {
    LH_ReplayInfo::Instance()->Show({FileName.string(), LH_ReplayInfo::TYPE::MINE});
}

void IH_RankerRecord::Describe(engine::Schema<IH_RankerRecord>& schema) {
    schema.Inherit<ReplayRow>();
    FIELDS(go_NotYet, go_Watched, lb_WL);
    HANDLERS(OnClick_Watch);
}
REGISTER_COMPONENT(IH_RankerRecord);

void IH_RankerRecord::SetData(const Replay& replayInfo) {
    replay_ = replayInfo.ReplayIdx;
    ShowPlayers(replayInfo, 0);
    const bool watched = QD::OPTION::ETC::Watched(replay_);
    go_NotYet->SetActive(!watched);
    go_Watched->SetActive(watched);
    if (watched) lb_WL->SetText(OutcomeText(replayInfo.bWinTeam == 0));
    lb_Result->SetText(QD::SB::Make(kTextViews, replayInfo.nViewCount));
}

void IH_RankerRecord::OnClick_Watch() {
    const std::filesystem::path copy = QD::CONST::RankerReplayDataPath() / replay_.ToString();
    // An error during the check counts as no copy, and so leads to a download.
    if (std::error_code ignored; exists(copy, ignored)) return OpenCopy(copy);
    MeGM::ResponseWait()->Show();
    StartRoutine(download_replay(copy));
}

// Takes the path by value, because the routine goes on over later frames, when the click handler's
// own path is gone.
engine::Routine IH_RankerRecord::download_replay(std::filesystem::path copy) {
    const auto request = CltNet::CAwsS3::Download(replay_);
    float progress = 0;
    for (int stalled = 0; !request->IsDone() && stalled < kMostStalledFrames;) {
        // Progress that moves, say from 0.25 to 0.5, sets the count back to 0; the same value
        // again adds one. A slow download can thus run on as long as it keeps advancing.
        stalled =
            std::exchange(progress, request->Progress()) == request->Progress() ? stalled + 1 : 0;
        co_await engine::NextFrame();
    }

    // Hidden before the outcome is judged, so that the waiting screen also goes away after a
    // failure.
    MeGM::ResponseWait()->Hide();
    // A request that is still not done has stalled. The write must be atomic because OnClick_Watch
    // takes a file under this name for a complete replay.
    if (!request->IsDone() || !request->Response().Ok() ||
        !core::WriteFileAtomically(copy, request->Response().body)) {
        co_return NL_Simple::ShowText(kTextDownloadFailed);
    }
    core::LogInfo("다운로드 완료 : {}", replay_.ToString());
    OpenCopy(copy);
}
