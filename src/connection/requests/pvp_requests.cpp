// The requests about ranked matches, replays and challenges.
#include "connection/game_proxy.h"
#include "net/protocol/game/action_point_messages.h"
#include "net/protocol/game/challenge_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "net/protocol/game/replay_messages.h"

using namespace Protocol::CGamePacket;

void NiProxy_C2G::Request_C_G_PVP_ENTER(float send_time) {
    C_G_PVP_ENTER request;
    // The caller's time goes out with the request, in the same field name as in
    // `Request_C_G_PING_ECHO`.
    request.dPing = send_time;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_MATCH_REG() { Send(C_G_PVP_MATCH_REG()); }

// Names no match, so nothing from the registration has to be kept for it.
void NiProxy_C2G::Request_C_G_PVP_MATCH_CANCEL() { Send(C_G_PVP_MATCH_CANCEL()); }

void NiProxy_C2G::Request_C_G_ACTION_PVP() { Send(C_G_ACTION_PVP()); }

void NiProxy_C2G::Request_C_G_PVP_ACTION_POINT_BUY() { Send(C_G_PVP_ACTION_POINT_BUY()); }

// Activating and claiming take the same reward id. Only the claim in `Request_C_G_PVP_REWARD` can
// offer to pay.
void NiProxy_C2G::Request_C_G_PVP_ACTIVATE_REWARD(ObjectId reward) {
    C_G_PVP_ACTIVATE_REWARD request;
    request.rewardIdx = reward;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_REWARD(ObjectId reward, bool pay_diamonds) {
    C_G_PVP_REWARD request;
    request.rewardIdx = reward;
    request.bPayDia = pay_diamonds;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_SEASON_REWARD() { Send(C_G_PVP_SEASON_REWARD()); }

void NiProxy_C2G::Request_C_G_REPLAY_RANKER_LIST() { Send(C_G_REPLAY_RANKER_LIST()); }

void NiProxy_C2G::Request_C_G_REPLAY_START(const std::string& file_name) {
    C_G_REPLAY_START request;
    // A replay file is named by its id, as `CAwsS3::PutFile` relies on too, so the bare name is
    // expected here, not a path. It is parsed before the send, so if parsing throws, nothing goes
    // out.
    request.oiReplayIdx = ObjectId::Parse(file_name);
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHALLENGE_ENTER() { Send(C_G_CHALLENGE_ENTER()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_PROC(int challenge) {
    C_G_CHALLENGE_PROC request;
    // A challenge is named by an int, unlike rewards and replays, which have an `ObjectId`.
    request.nRefID = challenge;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHALLENGE_REWARD() { Send(C_G_CHALLENGE_REWARD()); }

// Challenge matches have their own registration and cancellation, so each has to be paired with
// its own kind and not with the ranked one.
void NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_REG() { Send(C_G_CHALLENGE_MATCH_REG()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_CANCEL() { Send(C_G_CHALLENGE_MATCH_CANCEL()); }
