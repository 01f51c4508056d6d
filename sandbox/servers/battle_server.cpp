/*
 * Hosts the running matches behind the battle port and routes each packet to the right one. Open
 * adds a match and returns its key; a client logs in with that key, which ties its link to a seat,
 * and later packets find the match through the link. A lost link is replaced by Reconnect, using
 * the session key that the login gave out. A timer drops deserted matches and sends keep-alives to
 * the links that have a seat.
 */
#include "sandbox/servers/battle_server.h"

#include "net/packet/json_form.h"
#include "sandbox/servers/gate_server.h"
#include "sandbox/servers/probe.h"

namespace sandbox {
namespace {

/// Well inside the silence after which a client reconnects.
constexpr std::chrono::seconds kKeepAliveInterval{3};

BattleHost* instance = nullptr;

void SendOn(const BattleLink& link, auto message) { link->SendPacket(message, false); }

/// Applies the fault that a test has planned. True when the request is not to be handled.
bool IsIntercepted(const BattleLink& link, const CPacketUnit& request) {
    if (!Probe::IsEnabled() || request.As<C_PVP_KEEP_ALIVE>()) return false;
    const auto fault = Probe::Pass(request.Name(), ToJsonString(request));
    if (!fault) return false;
    // The reply is looked up under the SUB number that follows the request's: request 10 is
    // answered by 11.
    const PacketPtr reply = Family().GetPacketSvrToClt(request.GetSUB() + 1);
    if (reply && fault->kind == Probe::Fault::Kind::Error) {
        reply->sError = fault->error;
        link->SendPacket(*reply, false);
    }
    // After a cut the request still goes on to be handled, although its link was disconnected. A
    // fault of another kind swallows it.
    if (fault->kind != Probe::Fault::Kind::Cut) return true;
    link->Disconnect();
    return false;
}

}  // namespace

BattleHost::BattleHost(int port)
    : port_(port, std::bind_front(&BattleHost::Receive, this)),
      keep_alive_(EventLoop::Every(kKeepAliveInterval, [this] { Tend(); })) {
    instance = this;
}

BattleHost::~BattleHost() { instance = nullptr; }

BattleHost& BattleHost::Instance() { return *instance; }

Match* BattleHost::MatchOf(const auto& player_or_link) {
    for (const auto& match : matches_) {
        if (match->SeatOf(player_or_link)) return match.get();
    }
    return nullptr;
}

ObjectId BattleHost::Open(MatchPlan plan) {
    for (const Side& side : plan.sides) {
        // MatchOf returns the first match that seats a player, so an earlier one has to be left
        // before the new one is added.
        if (Match* earlier = MatchOf(side.player)) earlier->Leave(*earlier->SeatOf(side.player));
    }
    return matches_.emplace_back(std::make_unique<Match>(std::move(plan)))->Key();
}

bool BattleHost::IsPlaying(ObjectId player) { return MatchOf(player); }

Match& BattleHost::CurrentMatch(ObjectId player) {
    Match* match = MatchOf(player);
    if (!match) throw core::Error("the player is in no match");
    return *match;
}

void BattleHost::CutLinks() {
    for (const BattleLink& link : port_.Links()) link->Disconnect();
}

void BattleHost::Receive(const BattleLink& link, const PacketPtr& request) {
    if (request->GetSUP() != SUP::C_PVP || IsIntercepted(link, *request)) return;
    if (const auto* login = request->As<C_PVP_LOGIN_SINGLE>()) {
        LogIn<PVP_C_LOGIN_SINGLE>(link, *login);
    } else if (const auto* login = request->As<C_PVP_LOGIN_PVP>()) {
        LogIn<PVP_C_LOGIN_PVP>(link, *login);
    } else if (const auto* reconnect = request->As<C_PVP_RECONNECT>()) {
        Reconnect(link, *reconnect);
    } else if (Match* match = MatchOf(link)) {
        Seat& seat = *match->SeatOf(link);
        // Recorded before the match handles the request. Reconnect reports this number plus one:
        // after request 41 it names 42.
        seat.last_sequence = request->packetSequence;
        match->Receive(seat, request);
    }
}

// Each login gives the seat a new session key, so a Reconnect with an older key is refused. A
// wrong game key, or a player without a match, gets NOT_EXIST_GAME and no seat is changed.
template <typename Reply, typename Request>
void BattleHost::LogIn(const BattleLink& link, const Request& request) {
    Reply reply;
    Match* match = MatchOf(request.lUserIdx);
    if (match && match->Key() == request.nGameKey) {
        Seat& seat = *match->SeatOf(request.lUserIdx);
        seat.link = link;
        seat.last_sequence = request.packetSequence;
        reply.lUserIdx = seat.player;
        reply.unSessionKey = seat.session_key = NewKey();
        if constexpr (requires { reply.bGameMode; }) reply.bGameMode = ToInt(match->Mode());
    } else {
        reply.sError = ErrorNum::NOT_EXIST_GAME;
    }
    SendOn(link, reply);
}

void BattleHost::Reconnect(const BattleLink& link, const C_PVP_RECONNECT& request) {
    PVP_C_RECONNECT reply;
    Match* match = MatchOf(request.lUserIdx);
    Seat* seat = match ? match->SeatOf(request.lUserIdx) : nullptr;
    // Zero never counts as a session key, so a request that carries zero is refused even if the
    // seat's key is zero too.
    if (seat && seat->session_key != 0 && seat->session_key == request.unSessionKey) {
        seat->link = link;
        reply.unSessionKey = seat->session_key;
        // The number of the first request that was lost, if any was.
        reply.nRecvPacketCount = seat->last_sequence + 1;
        reply.bMatchResetNeed = match->NeedsReset();
    } else {
        reply.sError = ErrorNum::FAIL_RECONNECT;
    }
    SendOn(link, reply);
}

void BattleHost::Tend() {
    // A deserted match stays as long as it needs a reset. Removal comes first, so the keep-alives
    // below go only to links with a seat in a remaining match.
    std::erase_if(matches_,
                  [](const auto& match) { return match->IsDeserted() && !match->NeedsReset(); });
    for (const BattleLink& link : port_.Links()) {
        if (MatchOf(link)) SendOn(link, PVP_C_KEEP_ALIVE{});
    }
}

}  // namespace sandbox
