// One battle as the battle server sees it, from the players' logins to their results.
#pragma once

#include <array>

#include "net/protocol/battle_messages.h"
#include "sandbox/battles/line_up.h"
#include "sandbox/transport/battle_port.h"
#include "sandbox/transport/event_loop.h"

namespace sandbox {

class HostedRoom;

struct MatchPlan {
    GAME_MODE mode = GAME_MODE::SINGLE;
    PVP_MODE pvp_mode = PVP_MODE::NORMAL;
    StagePlace place;
    /// Blue, then red.
    std::array<Side, 2> sides;
    /// Called for each real player before every load. It may refuse.
    std::function<void(Account&)> admit;
    /// Called once for each real player when the outcome is known, to grant and add the rewards.
    std::function<void(Account&, PVP_C_MATCH_RESULT&)> settle;

    /// Whether the simulation runs here. Otherwise it runs in the one client.
    bool IsHosted() const { return mode >= GAME_MODE::PVP && pvp_mode == PVP_MODE::NORMAL; }
    /// Whether its players keep a replay: the arena's records list its matches, ranked, friendly
    /// and challenges, and no stage, practice or training.
    bool IsRecorded() const { return mode >= GAME_MODE::PVP; }
};

/// A real player's place in a match. It outlasts their link.
struct Seat {
    void Send(const PacketPtr& message);

    ObjectId player;
    TEAM team = TEAM::BLUE;
    BattleLink link;
    /// 0 until the login.
    uint32_t session_key = 0;
    int last_sequence = 0;
    bool left = false;
    /// The requests of this round that the match waits for from everyone.
    std::set<SUB> reported;
    /// The end and result messages, which may be asked for again.
    std::map<SUB, PacketPtr> endings;
    std::shared_ptr<PVP_C_MATCH_RESULT> result;
};

class Match {
public:
    explicit Match(MatchPlan plan);
    ~Match();

    ObjectId Key() const { return key_; }
    GAME_MODE Mode() const { return plan_.mode; }
    /// Null for a player who is not in it, or has left.
    Seat* SeatOf(ObjectId player);
    Seat* SeatOf(const BattleLink& link);
    bool IsDeserted() const;
    /// Whether a reconnecting client has missed something of a running simulation.
    bool NeedsReset() const;
    /// Null unless the simulation runs here.
    HostedRoom* Room() const { return room_.get(); }

    void Receive(Seat& seat, const PacketPtr& request);
    /// A player who leaves a running simulation gives it up.
    void Leave(Seat& seat);

private:
    /// Notes a player's report. True when it is the last one missing.
    bool AllReported(Seat& seat, SUB request);
    void SendToAll(const PacketPtr& message);
    /// Logs a request that no rule here answers, and answers it with an error if it has a reply.
    static void Refuse(Seat& seat, const CPacketUnit& request);

    void OnRegistered();
    void OfferDeckEdit();
    void OnDeckChosen(Seat& seat, const C_PVP_CHALLENGE_SLOT_READY& request);
    void Load();
    void Retry(Seat& seat);
    CSingleLoadStart DescribeBattle() const;
    CSingleLoadStart AsSeenBy(const Seat& seat) const;
    void Start();
    void Drop();

    void OnRoomMessage(TEAM team, const PacketPtr& message);
    void OnResultAsked(Seat& seat, const C_PVP_MATCH_RESULT& claim);
    void Settle(TEAM winner, const C_PVP_MATCH_RESULT& claim);
    void SendAgain(Seat& seat, SUB ending);

    MatchPlan plan_;
    const ObjectId key_ = ObjectId::GenerateNewId();
    std::vector<Seat> seats_;
    CSingleLoadStart load_start_;
    std::unique_ptr<HostedRoom> room_;
    bool started_ = false;
    bool settled_ = false;
    Timer give_up_waiting_;
};

}  // namespace sandbox
