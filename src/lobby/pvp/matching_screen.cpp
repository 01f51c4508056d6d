/*
 * Counts down a sixty-second wait for an opponent and shows how it ends. Show sets the label,
 * message and tip for the opening type and starts the clock that Update reads. isTimerStarted
 * gates that clock, and a found opponent, a cancellation or the timeout clears it. The cancel
 * button only sends a request, so the screen stays open until CancelMatching, FailMatching or
 * Abandon hides it.
 */
#include "lobby/pvp/matching_screen.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "connection/game_proxy.h"
#include "core/numeric.h"
#include "core/random.h"
#include "engine/templates/schema.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"

namespace {

constexpr int kSearchSeconds = 60;
constexpr int kTextSearching = 220026, kTextWaitingFor = 220125, kTextFailed = 180153;
constexpr int kTextFound = 200030, kTextFoundOpponent = 220030, kTextFoundNamed = 220128;
constexpr std::array matchtipIndex{253101, 253108, 253204, 253207, 253201};

}  // namespace

void LH_Matching::Describe(engine::Schema<LH_Matching>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(BT_Cancel, go_Timer, lb_Time, lb_Msg, lb_Tip);
    HANDLERS(OnClick_Cancel);
}
REGISTER_COMPONENT(LH_Matching);

void LH_Matching::Show(const Args& args) {
    type = args.Get<Opentype>(0);
    go_Timer->SetActive(true);
    lb_Time->SetText(std::to_string(currentTime = kSearchSeconds));
    BT_Cancel->object().SetActive(true);
    const bool with_friend = type == Opentype::FriendReq || type == Opentype::FriendRes;
    // Argument 1 is read only for the two friend types, so a normal or challenge search can be
    // opened with the type alone.
    lb_Msg->SetText(with_friend ? QD::SB::Make(kTextWaitingFor, args.Get<std::string>(1))
                                : CiTextContainer::Get(kTextSearching));
    isTimerStarted = true;
    endTime = engine::Time::Unscaled() + kSearchSeconds;
    lb_Tip->SetTextId(matchtipIndex[core::Random::Shared().Next(core::Count(matchtipIndex))]);

    MeGM::ResponseWait()->Hide();
    CiAnalyzer::Analyzer_PVP_Match_Status(kShown);
    NIWindow::Show(args);
}

void LH_Matching::Update() {
    if (!isTimerStarted) return;
    // Rounds down: with 59.5 seconds left the label reads 59, and 0 stays up for the whole last
    // second. The result turns negative only after the full sixty seconds.
    const int seconds = core::FloorToInt(endTime - engine::Time::Unscaled());
    if (seconds < 0) {
        CiAnalyzer::Analyzer_PVP_Match_Status(kTimedOut);
        // Makes sure the timeout is reported once. The screen itself stays open, with its cancel
        // button.
        isTimerStarted = false;
    } else if (std::exchange(currentTime, seconds) != seconds) {
        lb_Time->SetText(QD::SB::Make("{0:D2}", seconds));
    }
}

void LH_Matching::SetMatchingUserInfo() { ShowFound(CiTextContainer::Get(kTextFoundOpponent)); }

void LH_Matching::SetMatchingFriendInfo(const std::string& nickname) {
    ShowFound(QD::SB::Make(kTextFoundNamed, nickname));
}

void LH_Matching::ShowFound(const std::string& message) {
    isTimerStarted = false;
    lb_Time->SetTextId(kTextFound);
    lb_Msg->SetText(message);
    BT_Cancel->object().SetActive(false);
    CiSoundMgr::PlayOneShot(CiSoundMgr::kOpponentFound);
}

void LH_Matching::CancelMatching() {
    Hide();
    MeGM::ResponseWait()->Hide();
    isTimerStarted = false;
}

void LH_Matching::Abandon() {
    const auto screen = IfActive();
    if (!screen) return;
    // Under a popup it cannot close, so it needs its own way out again.
    screen->BT_Cancel->object().SetActive(true);
    screen->Hide();
}

void LH_Matching::FailMatching() {
    Abandon();
    // Runs even when no screen was open, because the early return in Abandon leaves only Abandon.
    MeGM::ResponseWait()->Hide();
    NL_Simple::ShowBriefText(kTextFailed);
}

void LH_Matching::OnClick_Cancel() {
    MeGM::ResponseWait()->Show();
    switch (type) {
        case Opentype::Normal: NiProxy_C2G::Request_C_G_PVP_MATCH_CANCEL(); break;
        case Opentype::FriendReq:
        case Opentype::FriendRes: NiProxy_C2G::Request_C_G_FRIEND_MATCH_CANCEL(); break;
        case Opentype::Challenge: NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_CANCEL(); break;
    }
    // Without this, a countdown that ran out while the cancellation was pending would be reported
    // as a timeout too.
    isTimerStarted = false;
    CiAnalyzer::Analyzer_PVP_Match_Status(kCancelled);
}
