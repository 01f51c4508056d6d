// The exchange that arranges a match between friends, on the inviting and on the invited side. The
// match itself starts like a ranked one.
#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "handlers/reply.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/matching_screen.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/social/friends_screen.h"
#include "net/protocol/game/friend_messages.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;
using NetDefine::PVP_PERMISSION;

namespace {

constexpr int kTextRefused = 220126, kTextBusy = 220127, kTextWithdrawn = 180123;

// An invitation may interrupt the home screen, the friends screen, or the PVP hub while neither
// the deck editor nor the matching screen is active. Even there it is turned away while MeGM
// reports a block or a tutorial is playing; a tutorial manager that does not exist counts as no
// tutorial.
bool CanBeInvited() {
    const bool idle_in_hub = LH_PVP::IfActive() && !LH_Deck::IfActive() && !LH_Matching::IfActive();
    if (!LH_Main::Instance() || !(LH_Main::IfActive() || idle_in_hub || LH_Friend::IfActive()))
        return false;
    const auto tutorial = TUTO::TManager::Instance();
    return !MeGM::IsBlocked() && !(tutorial && tutorial->IsPlaying);
}

void Response_G_C_FRIEND_MATCH_REQ_FROM(G_C_FRIEND_MATCH_REQ_FROM& reply) {
    LH_Matching::Instance()->Show(
        {LH_Matching::Opentype::FriendReq, reply.FrMatch->ResUser->strNickName});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_FRIEND_MATCH_REQ_FROM);

void Response_G_C_FRIEND_MATCH_REQ_TO(G_C_FRIEND_MATCH_REQ_TO& reply) {
    // A player who cannot be asked still answers: UNABLE goes out at once without any popup, and
    // the inviting side words it as busy instead of refused.
    if (CanBeInvited()) return NL_YN::Instance()->Show({NL_YN::Q_FRIEND_MATCH, reply});
    NiProxy_C2G::Request_C_G_FRIEND_MATCH_RES_FROM(PVP_PERMISSION::UNABLE, reply);
}
REGISTER_REPLY(G_C_FRIEND_MATCH_REQ_TO);

void Response_G_C_FRIEND_MATCH_RES_FROM(G_C_FRIEND_MATCH_RES_FROM&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_FRIEND_MATCH_RES_FROM);

void Response_G_C_FRIEND_MATCH_RES_TO(G_C_FRIEND_MATCH_RES_TO& reply) {
    const bool refused = reply.bPermission == PVP_PERMISSION::REFUSE;
    // Only REFUSE and UNABLE end the wait here. Any other permission leaves the matching screen
    // open, as the match is then about to start.
    if (!refused && reply.bPermission != PVP_PERMISSION::UNABLE) return;
    LH_Matching::Instance()->CancelMatching();
    NL_Simple::ShowBriefText(
        QD::SB::Make(refused ? kTextRefused : kTextBusy, reply.FrMatch->ResUser->strNickName),
        NL_Simple::kNoticeSeconds);
}
REGISTER_REPLY(G_C_FRIEND_MATCH_RES_TO);

void Response_G_C_FRIEND_MATCH_CANCEL(G_C_FRIEND_MATCH_CANCEL&) {
    using enum LH_Matching::Opentype;
    const auto waiting = LH_Matching::IfActive();
    // The matching screen takes precedence over an open question. A screen of another type than
    // the two friend ones is only logged and is cancelled all the same.
    if (waiting) {
        if (waiting->type != FriendReq && waiting->type != FriendRes) core::LogInfo("Default");
        waiting->CancelMatching();
    } else if (const auto question = NL_YN::IfActive()) {
        question->Hide();
    }
    // The inviting player, whose screen has the type FriendReq, gets no notice of the withdrawal.
    // The invited one does, whether the matching screen, the question or neither was open.
    if (!waiting || waiting->type == FriendRes) NL_Simple::ShowBriefText(kTextWithdrawn);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_FRIEND_MATCH_CANCEL);

}  // namespace
