/*
 * Takes one battle from the players' registration through deck choice, loading and start to the
 * results. Receive dispatches the clients' requests, and AllReported holds a step back until every
 * seat has asked for it. In a hosted battle the room's messages come back through OnRoomMessage
 * and its end message settles the outcome, while otherwise the client's own claim does. The flags
 * started_ and settled_ decide what a request, a departure or a retry may still do. Each seat
 * keeps its ending messages, so that they can be sent again.
 */
#include "sandbox/battles/match.h"

#include "core/log.h"
#include "core/settings.h"
#include "sandbox/battles/hosted_room.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

/// How long an opponent may take to connect, and then to choose a deck and load.
constexpr int kDefaultLoginWaitMs = 20'000;
constexpr std::chrono::minutes kLoadWait{3};

template <typename Message>
std::shared_ptr<Message> Make(ErrorNum error = ErrorNum::SUCCESS) {
    const auto message = std::make_shared<Message>();
    message->sError = error;
    return message;
}

TEAM Opposite(TEAM team) { return team == TEAM::BLUE ? TEAM::RED : TEAM::BLUE; }

GAME_RESULT ResultFor(TEAM team, TEAM winner) {
    if (winner == TEAM::NONE) return GAME_RESULT::TIE;
    return winner == team ? GAME_RESULT::WIN : GAME_RESULT::LOSS;
}

// The claim is read as blue's, so anything that is neither a tie nor a win gives the battle to
// red.
TEAM WinnerOf(const C_PVP_MATCH_RESULT& blue_claim) {
    if (blue_claim.bGameResult == GAME_RESULT::TIE) return TEAM::NONE;
    return blue_claim.bGameResult == GAME_RESULT::WIN ? TEAM::BLUE : TEAM::RED;
}

/// Leaves the points gained as they are.
void DescribeStanding(ObjectId player, TEAM team, PResultUserInfo& standing) {
    standing.bTeamType = ToInt(team);
    standing.strNickName = kComputerName;
    Account* account = Accounts::Find(player);
    // Without an account the standing keeps just the team and the computer's name set above.
    if (!account) return;
    const CUserInfo& user = account->user;
    standing.oiUserIdx = player;
    standing.nPvpPoint = user.nPvpPoint;
    standing.sClanMark = static_cast<int16_t>(ShownClanMark(user));
    standing.strNickName = user.strNickName;
    standing.strClanName = ShownClanName(user);
    standing.nProfileID = user.nProfileID;
    standing.sLevel = user.sLevel;
    standing.nExp = user.nExp;
    standing.sActionPve = static_cast<int16_t>(Energy(*account));
}

/// The choice, or nothing when it has a card that is not owned or a slot or card twice.
std::optional<Deck> ChosenDeck(const Account& account, const C_PVP_CHALLENGE_SLOT_READY& request) {
    Deck deck;
    for (const auto& choice : request.arrCardInfo) {
        const auto* owned = FindBy(account.cards, &CInvenCardInfo::oiCardIdx, choice->lCardIdx);
        const bool repeats = std::ranges::any_of(deck, [&](const PCardInfo& card) {
            return card.bSlot == choice->bSlot || card.lCardIdx == choice->lCardIdx;
        });
        // One bad card voids the whole choice. Slots run from 0 to SlotCountMax - 1.
        if (!owned || repeats || choice->bSlot < 0 || choice->bSlot >= Const::SlotCountMax)
            return {};
        PCardInfo& card = deck.emplace_back();
        // Kind and enhancement are taken from the owned card, so whatever the client sent for them
        // has no effect. Only the slot is the client's to decide.
        card.lCardIdx = owned->oiCardIdx;
        card.nRefID = owned->nRefID;
        card.bSlot = choice->bSlot;
        card.bEnhance = owned->bEnhance;
    }
    return deck;
}

}  // namespace

void Seat::Send(const PacketPtr& message) {
    // Endings are kept even while the seat has no link, so a player who was away when the battle
    // ended can still ask for them.
    if (message->As<PVP_C_MATCH_END>() || message->As<PVP_C_MATCH_RESULT>()) {
        endings[message->GetSUB()] = message;
    }
    // Posted, so that the accounts are stored before the player hears of a change.
    if (link) EventLoop::Post([link = link, message] { link->SendPacket(*message, false); });
}

Match::Match(MatchPlan plan) : plan_(std::move(plan)) {
    for (const TEAM team : {TEAM::BLUE, TEAM::RED}) {
        const Account* account = Accounts::Find(plan_.sides[ToInt(team)].player);
        // Sides without an account, or with a scripted one, get no seat. Two players are seated in
        // the order blue, red, which Settle relies on when it indexes seats_ by team.
        if (account && !account->scripted) seats_.push_back({account->Id(), team});
    }
    // A lone player has no opponent to wait for and so gets no deadline. OnRegistered takes a set
    // timer as the sign that there are two.
    if (seats_.size() > 1) {
        const int wait =
            core::Settings::Current().Integer("sandbox.login_wait_ms", kDefaultLoginWaitMs);
        give_up_waiting_ = EventLoop::After(std::chrono::milliseconds(wait), [this] { Drop(); });
    }
}

// Defined here, where HostedRoom is complete. The header only declares it, and the unique_ptr
// could not delete it there.
Match::~Match() = default;

Seat* Match::SeatOf(ObjectId player) {
    const auto seat = std::ranges::find(seats_, player, &Seat::player);
    return seat == seats_.end() || seat->left ? nullptr : &*seat;
}

// Leave clears the link, so this does not find a seat by the link that its player had before
// leaving.
Seat* Match::SeatOf(const BattleLink& link) {
    const auto seat = std::ranges::find(seats_, link, &Seat::link);
    return seat == seats_.end() ? nullptr : &*seat;
}

bool Match::IsDeserted() const { return std::ranges::all_of(seats_, &Seat::left); }

// True from Start until Settle, and only with a room. Leave uses the same test to tell whether
// going away means giving up.
bool Match::NeedsReset() const { return room_ && started_ && !settled_; }

void Match::Receive(Seat& seat, const PacketPtr& request) {
    switch (const SUB sub = request->GetSUB()) {
        case C_PVP_SINGLE_REG::kSub:
        case C_PVP_MATCH_REG::kSub:
            // A reply's number is one above its request's, so this answers both kinds of
            // registration.
            seat.Send(Family().GetPacketSvrToClt(sub + 1));
            // Both kinds are noted under the match one, so they count as the same step and Retry
            // has one entry to restore. A repeated registration is answered but does not move the
            // match on.
            if (AllReported(seat, C_PVP_MATCH_REG::kSub)) OnRegistered();
            return;
        case C_PVP_CHALLENGE_SLOT_READY::kSub:
            return OnDeckChosen(seat, *request->As<C_PVP_CHALLENGE_SLOT_READY>());
        case C_PVP_MATCH_LOAD_COMPLETE::kSub:
            if (AllReported(seat, sub)) {
                const auto loaded = Make<PVP_C_MATCH_LOAD_COMPLETE>();
                loaded->bOtherUserLoadComplete = true;
                SendToAll(loaded);
            }
            return;
        case C_PVP_MATCH_START::kSub:
            if (AllReported(seat, sub)) Start();
            return;
        case C_PVP_EMOTION_CHAT::kSub: {
            const auto phrase = Make<PVP_C_EMOTION_CHAT>();
            phrase->bTeamType = ToInt(seat.team);
            phrase->nEmotion = request->As<C_PVP_EMOTION_CHAT>()->nEmotion;
            return SendToAll(phrase);
        }
        case C_PVP_MATCH_USE_SLOT::kSub:
        case C_PVP_MATCH_SYNC_TIME::kSub:
        case C_PVP_MATCH_END::kSub:
        case C_PVP_MATCH_RESET::kSub:
            // Without a room, as before the load, after a drop or when the client runs the battle,
            // these requests go unanswered.
            if (room_) room_->Handle(seat.team, *request);
            return;
        case C_PVP_MATCH_RESULT::kSub:
            return OnResultAsked(seat, *request->As<C_PVP_MATCH_RESULT>());
        case C_PVP_REQ_LOSS_PACKET::kSub:
            return SendAgain(seat, request->As<C_PVP_REQ_LOSS_PACKET>()->nPacketNum);
        case C_PVP_MATCH_RESTART::kSub: return Retry(seat);
        // The reply has to go first, because Leave clears the link that it is sent through.
        case C_PVP_LOGOUT::kSub: seat.Send(Make<PVP_C_LOGOUT>()); return Leave(seat);
        // Keep-alives need no answer, and one player may not pause, speed up or cheat for two.
        case C_PVP_KEEP_ALIVE::kSub:
        case C_PVP_GAME_PAUSE::kSub:
        case C_PVP_TUTORIAL_PAUSE::kSub:
        case C_PVP_REPLAY_GAME_SPEED::kSub:
        case C_PVP_REC_MODE::kSub: return;
        default: return Refuse(seat, *request);
    }
}

void Match::Refuse(Seat& seat, const CPacketUnit& request) {
    core::LogError("{} has no handler", request.Name());
    // Null means that the request has no reply, and then the log entry is all that remains of it.
    if (const PacketPtr reply = Family().GetPacketSvrToClt(request.GetSUB() + 1)) {
        reply->sError = ErrorNum::NOT_RESPONSE_PACKET;
        seat.Send(reply);
    }
}

void Match::Leave(Seat& seat) {
    seat.left = true;
    seat.link = nullptr;
    // In a running simulation the room gets the same request as from a player who gives up, so it
    // can end the battle in the usual way. Before the start there is nothing to settle and the
    // match is dropped. After the outcome, leaving changes only the seat.
    if (NeedsReset()) return room_->Handle(seat.team, C_PVP_MATCH_END{});
    if (!started_) Drop();
}

bool Match::AllReported(Seat& seat, SUB request) {
    // The insertion fails for a repeat, so a step completes once per round. If blue reports first
    // the answer is false, red's report then gives true, and a second one from red gives false
    // again.
    return seat.reported.insert(request).second &&
           std::ranges::all_of(seats_, [&](const Seat& s) { return s.reported.contains(request); });
}

void Match::SendToAll(const PacketPtr& message) {
    for (Seat& seat : seats_) seat.Send(message);
}

void Match::OnRegistered() {
    // Replaces the login deadline with the longer one for choosing a deck and loading. A lone
    // player's match has no timer and gets none here.
    if (give_up_waiting_) give_up_waiting_ = EventLoop::After(kLoadWait, [this] { Drop(); });
    plan_.mode == GAME_MODE::PVP_CHALLENGE ? OfferDeckEdit() : Load();
}

void Match::OfferDeckEdit() {
    for (Seat& seat : seats_) {
        const auto offer = Make<PVP_C_CHALLENGE_SLOT_INFO>();
        offer->sWaitTime = DS::CHALLENGE_SLOT_WAIT_TIME;
        offer->MyTeam = DescribeChallenger(plan_.sides[ToInt(seat.team)]);
        offer->OtherTeam = DescribeChallenger(plan_.sides[ToInt(Opposite(seat.team))]);
        seat.Send(offer);
    }
}

void Match::OnDeckChosen(Seat& seat, const C_PVP_CHALLENGE_SLOT_READY& request) {
    // A player has one choice. A second one, or one outside a challenge, is ignored without an
    // answer.
    if (plan_.mode != GAME_MODE::PVP_CHALLENGE || seat.reported.contains(request.kSub)) return;
    const std::optional<Deck> deck = ChosenDeck(Accounts::Get(seat.player), request);
    // After an invalid choice the side keeps the deck that it had. The player still counts as
    // having reported below, so the match goes on.
    if (deck) plan_.sides[ToInt(seat.team)].deck = *deck;
    seat.Send(Make<PVP_C_CHALLENGE_SLOT_READY>(deck ? ErrorNum::SUCCESS : ErrorNum::INVALID_DECK));
    if (AllReported(seat, request.kSub)) Load();
}

void Match::Load() {
    try {
        // Everyone is admitted before anything is built. If blue is admitted and red then refused,
        // the rollback also undoes what blue's admission changed, and both get the error.
        for (const Seat& seat : seats_) {
            if (plan_.admit) plan_.admit(Accounts::Get(seat.player));
        }
    } catch (const Refusal& refusal) {
        Store::Rollback();
        return SendToAll(Make<PVP_C_MATCH_LOAD_START>(refusal.error));
    }
    // Has to be set before the room, which is built from it. While it is empty, Start does
    // nothing.
    load_start_ = DescribeBattle();
    if (plan_.IsHosted()) {
        // With a single seat nobody is there to play red, so the room is told that red is
        // scripted.
        room_ = std::make_unique<HostedRoom>(load_start_, /*red_is_scripted=*/seats_.size() == 1,
                                             std::bind_front(&Match::OnRoomMessage, this));
    }
    for (Seat& seat : seats_) {
        const auto load = Make<PVP_C_MATCH_LOAD_START>();
        load->LoadStart = AsSeenBy(seat);
        seat.Send(load);
    }
}

void Match::Retry(Seat& seat) {
    const auto restart = Make<PVP_C_MATCH_RESTART>();
    try {
        // Modes below PVP are never hosted, so a retry has no room to rebuild.
        Require(plan_.mode < GAME_MODE::PVP && started_, ErrorNum::INVALID_GAME_PROC);
        if (plan_.admit) plan_.admit(Accounts::Get(seat.player));
        started_ = settled_ = false;
        // The registration carries over, but loading and starting must be reported again before
        // the next round runs.
        seat.reported = {C_PVP_MATCH_REG::kSub};
        // OnResultAsked sends no result while an earlier one is among the endings, so the last
        // round's have to go.
        seat.endings.clear();
        seat.result = nullptr;
        restart->LoadStart = AsSeenBy(seat);
    } catch (const Refusal& refusal) {
        // Both refusals come before the match's own fields are touched, so the finished round
        // stays as it was.
        restart->sError = refusal.error;
    }
    seat.Send(restart);
}

CSingleLoadStart Match::DescribeBattle() const {
    const CRefStage& stage = StageRow(plan_.place);
    // Stages bring their own time limit. Training and battles between players use the normal one.
    const bool has_own_limit =
        plan_.mode < GAME_MODE::PVP && plan_.mode != GAME_MODE::SINGLE_TRAINING;
    CSingleLoadStart battle;
    battle.bLocalBattleServer = !plan_.IsHosted();
    battle.nCurChapter = plan_.place.chapter;
    battle.nCurStage = plan_.place.stage;
    battle.bGameMode = ToInt(plan_.mode);
    battle.bPvpMode = ToInt(plan_.pvp_mode);
    battle.oiGameID = key_;
    battle.nPlayTime = has_own_limit ? stage.m_nClearValue : PVP_PLAY_LIMITTIME::NORMAL;
    for (const TEAM team : {TEAM::BLUE, TEAM::RED}) {
        battle.arrMatchTeamInfo.push_back(DescribeTeam(plan_.sides[ToInt(team)], team, stage));
    }
    GiveAiItsEnergy(battle);
    return battle;
}

CSingleLoadStart Match::AsSeenBy(const Seat& seat) const {
    // The copy points to the same team records as load_start_, so only fields of the message
    // itself may differ between seats.
    CSingleLoadStart battle = load_start_;
    battle.bMyTeamType = ToInt(seat.team);
    battle.lUserIdxOther = plan_.sides[ToInt(Opposite(seat.team))].player;
    return battle;
}

void Match::Start() {
    // Clients may report a start before anything was loaded, and that must not start a battle.
    if (load_start_.arrMatchTeamInfo.empty()) return;
    give_up_waiting_.reset();
    started_ = true;
    // Sent before the room starts, so that nothing from the simulation goes out ahead of it.
    SendToAll(Make<PVP_C_MATCH_START>());
    if (room_) room_->Start();
}

void Match::Drop() {
    give_up_waiting_.reset();
    // Destroys the room, so this must not run while the room is calling OnRoomMessage.
    room_.reset();
    SendToAll(Make<PVP_C_MATCH_DROP>());
}

void Match::OnRoomMessage(TEAM team, const PacketPtr& message) {
    // Only the first end message settles, so a second one for the other team grants nothing again.
    // Settling comes before the message is passed on, so the result is there once a client asks
    // for it.
    if (const auto* end = message->As<PVP_C_MATCH_END>(); end && !settled_) {
        Settle(TEAM{end->bWinTeam}, {});
        // Needs the result that Settle has just made. Blue is seated first, so the front seat
        // holds blue's.
        room_->Archive(*seats_.front().result);
    }
    const auto seat = std::ranges::find(seats_, team, &Seat::team);
    // What the room sends to a team without a seat, such as a scripted red, ends here.
    if (seat != seats_.end()) seat->Send(message);
}

void Match::OnResultAsked(Seat& seat, const C_PVP_MATCH_RESULT& claim) {
    // A battle that ran in the client is taken on trust.
    if (!plan_.IsHosted() && started_ && !settled_) Settle(WinnerOf(claim), claim);
    // The result goes out this way once, and a lost one is fetched through SendAgain. Before the
    // outcome is known there is none, and the request gets no answer.
    if (seat.result && !seat.endings.contains(PVP_C_MATCH_RESULT::kSub)) seat.Send(seat.result);
}

void Match::Settle(TEAM winner, const C_PVP_MATCH_RESULT& claim) {
    settled_ = true;
    for (Seat& seat : seats_) {
        PVP_C_MATCH_RESULT& result = *(seat.result = Make<PVP_C_MATCH_RESULT>());
        result.bGameMode = ToInt(plan_.mode);
        result.bGameResult = ToInt(ResultFor(seat.team, winner));
        result.bWinTeam = ToInt(winner);
        result.bStar1 = claim.bStar1;
        result.bStar2 = claim.bStar2;
        result.bStar3 = claim.bStar3;
        if (plan_.IsRecorded()) result.strReplayFileName = key_.ToString();
        // The rewards come first, so that the standing below shows the account as they left it.
        // Points gained that are noted in the result survive, as DescribeStanding does not write
        // them.
        if (plan_.settle) plan_.settle(Accounts::Get(seat.player), result);
        DescribeStanding(seat.player, seat.team, result.ResultInfo);
    }
    // A second pass, because each seat needs the other's finished result.
    for (Seat& seat : seats_) {
        const TEAM other = Opposite(seat.team);
        PResultUserInfo& standing = seat.result->OtherResultInfo;
        // Copied for the points gained, which only the other seat's result holds. The call below
        // then fills in the rest, and does all of it for an opponent without a seat.
        if (seats_.size() > 1) standing = seats_[ToInt(other)].result->ResultInfo;
        DescribeStanding(plan_.sides[ToInt(other)].player, other, standing);
    }
}

void Match::SendAgain(Seat& seat, SUB ending) {
    if (const auto sent = seat.endings.find(ending); sent != seat.endings.end()) {
        // Send writes the message into endings again, so it gets a copy of the pointer and not a
        // reference to the entry that it overwrites.
        seat.Send(PacketPtr(sent->second));
    }
}

}  // namespace sandbox
