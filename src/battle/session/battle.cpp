/*
 * Builds a battle from a load-start and passes its owner's calls on to the room. Creation checks
 * the stage, map and cards first, then makes the room, sets up both teams and binds each session
 * to the other side. The battle stays idle until it is started. The room can live on after its
 * handle, so destruction cuts the sinks off and ends the game before it queues the room for
 * removal.
 */
#include "battle/session/battle.h"

#include "battle/actor/queen.h"
#include "battle/room/battle_creator.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "battle/session/match_requests.h"
#include "net/common/ex_check.h"

namespace PVPServer {
namespace {

std::shared_ptr<CRefStage> FindStage(const CSingleLoadStart& load_start) {
    auto stage = CSingleton<CTablePVEChapter>::Instance().FindStage(load_start.nCurChapter,
                                                                    load_start.nCurStage);
    if (!stage)
        throw core::KeyError(fmt::format("chapter {} has no stage {}", load_start.nCurChapter,
                                         load_start.nCurStage));
    // A stage row can exist without its map, so this is checked apart from the stage and before
    // any room is made.
    if (!stage->m_refMap) {
        CommonSvr::CExCheck::AssertXLog(false, "null == refMap");
        throw core::KeyError(fmt::format("stage {} has no map", stage->m_nRefID));
    }
    return stage;
}

/// A replay plays no cards, so it takes only the Queen, and a deck with an unknown card does no
/// harm.
std::shared_ptr<CConnection> MakeParticipant(const PMatchTeamInfo& info, MessageSink* sink,
                                             bool replay) {
    // Without a sink the connection still carries a full session, and whatever is sent to it is
    // dropped.
    auto connection = sink ? sink->GetConnection() : MessageSink::GetConnectionOther();
    CSession& session = connection->Session();
    session.m_nExp = info.nExp;
    session.m_nPvpPoint = info.nPvpPoint;
    session.m_strNickName = info.strNickName;

    CMgrCard& cards = session.m_MgrCard;
    const auto require_row = [&](const ObjectId& id, int ref_id) {
        // InsertCard accepts a reference id that the tables lack and leaves the card without a
        // row, so the row is checked after insertion. The id has to be in the map already, since
        // the result of GetCard is used unchecked.
        if (!cards.GetCard(id)->m_refCard)
            throw core::KeyError(fmt::format("there is no card {}", ref_id));
    };
    if (!replay) {
        for (const auto& card : info.arrCardInfo) {
            cards.InsertCard(*card);
            require_row(card->lCardIdx, card->nRefID);
        }
    }
    // The deck may already hold the Queen under this id. Otherwise she goes in with no deck, no
    // slot and enhancement 0. In a replay the deck was not loaded, so she is added here.
    if (!cards.GetCard(info.lHQCardIdx))
        cards.InsertCard(info.lHQCardIdx, info.nHQRefID, -1, -1, 0);
    require_row(info.lHQCardIdx, info.nHQRefID);
    // The row found above may belong to another kind of card, so the whole map is searched for a
    // Queen.
    if (!cards.GetFirstQueenCard()) throw core::KeyError("a team has no Queen");
    return connection;
}

void SetQueenHP(CTeam& team, const PMatchTeamInfo& info) {
    // Overwrites both the maximum and the current HP with the load-start's value, so it has to run
    // after CreateBattle, once the team has its Queen.
    team.m_ActorHQ->m_nMaxHP = team.m_ActorHQ->m_nCurHP = info.nHQHP;
}

// Decides who plays red: a connected player or recording, the automatic player, or the stage's
// script. It relies on m_bAI, the modes and both connections being set on the room already.
void BindRed(CBattleRoom& room) {
    CMgrMatch& red = room.m_ConRed->Session().m_MgrMatch;
    const GAME_MODE mode = room.m_GameMode;
    // A local friend match or challenge can only be a replay.
    const bool has_local_ai = GAME_MODE::SINGLE <= mode && mode <= GAME_MODE::PVP;
    // In a local room whose mode lies outside that range, red is only bound, with no computer
    // player, even though m_bAI is set.
    if (!room.m_TeamRed.m_bAI || (room.m_bLocalBattleServer && !has_local_ai)) {
        red.SetBattleUser(*room.m_ConBlue, room, TEAM::RED);
        return;
    }
    const bool plays_freely = !room.m_bLocalBattleServer || mode == GAME_MODE::SINGLE_TRAINING ||
                              (mode == GAME_MODE::PVP && room.m_PvpMode == PVP_MODE::AI);
    // The stage row comes from a shared table, so this battle gets its own copy of the script.
    if (!plays_freely && room.RefStage->m_TablePVEAI)
        red.m_TablePVEAI = room.RefStage->m_TablePVEAI->Clone();
    red.SetBattle(*room.m_ConBlue, room, TEAM::RED, plays_freely);
}

// Tells whether the packet was of this type, not whether the handler did anything with it.
template <typename Request>
bool Route(CConnection& user, const CPacketUnit& packet,
           void (*handler)(CConnection&, const Request&)) {
    const Request* request = packet.As<Request>();
    if (request) handler(user, *request);
    return request != nullptr;
}

}  // namespace

std::unique_ptr<Battle> Battle::Create(const CSingleLoadStart& load_start, BattleOptions options) {
    const auto stage = FindStage(load_start);
    // The list is indexed by the value of the team, so each team's info has to stand at its own
    // index.
    const PMatchTeamInfo& blue_info = *load_start.arrMatchTeamInfo[ToInt(TEAM::BLUE)];
    const PMatchTeamInfo& red_info = *load_start.arrMatchTeamInfo[ToInt(TEAM::RED)];
    const auto blue = MakeParticipant(blue_info, options.blue, options.replay.has_value());
    const auto red = MakeParticipant(red_info, options.red, options.replay.has_value());
    if (options.replay) {
        // The recording is kept in blue's session, which is also where IsReplay looks.
        blue->Session().m_MgrReplay.m_bReplay = true;
        blue->Session().m_MgrReplay.m_listPacket = std::move(*options.replay);
    }

    // A room made directly is not handed to the battle creator, so it moves on only when the owner
    // calls Tick.
    const auto room = options.ticked_by_owner
                          ? std::make_shared<CBattleRoom>()
                          : CSingleton<CBattleCreator>::Instance().CreateBattleRoom();
    // A battle thread may reach the new room at once, so the lock is held until both sides are
    // bound.
    const auto lock = room->Lock();
    // Has to precede BindRed, which chooses red's player by it.
    room->m_TeamRed.m_bAI = options.red == nullptr;
    room->CreateBattle(stage, stage->m_refMap, blue, red, load_start.bLocalBattleServer,
                       static_cast<GAME_MODE>(load_start.bGameMode),
                       static_cast<PVP_MODE>(load_start.bPvpMode));
    SetQueenHP(room->m_TeamRed, red_info);
    SetQueenHP(room->m_TeamBlue, blue_info);
    BindRed(*room);
    blue->Session().m_MgrMatch.SetBattleUser(*red, *room, TEAM::BLUE);
    return std::unique_ptr<Battle>(new Battle(room));
}

Battle::~Battle() {
    const auto lock = room_->Lock();
    // The sinks may be gone as soon as this returns, while a thread can still hold the room.
    // Clearing them under the lock means that no later tick sends to them.
    Blue().m_cltNet = Red().m_cltNet = nullptr;
    room_->m_GameState = GAME_STATE::END;
    // Queued while the room's lock is held, which fits the order of room first and destroy queue
    // second.
    room_->QueueForDestruction();
}

void Battle::Start() {
    const auto lock = room_->Lock();
    // A second call, or one after the end, changes nothing, so clocks and card timers are not set
    // up twice.
    if (room_->m_GameState != GAME_STATE::NONE) return;
    room_->m_BattleTime.Start();
    room_->m_PveGameTime.Start();
    // Card costs and activation times are set now rather than at creation, so time spent loading
    // does not count towards them.
    Red().Session().m_MgrCard.GameStart();
    Blue().Session().m_MgrCard.GameStart();
    room_->Start();
}

void Battle::Tick() { room_->Update(); }

bool Battle::Handle(TEAM from, const CPacketUnit& request) {
    using namespace CtsMatch;
    CConnection& user = from == TEAM::RED ? Red() : Blue();
    // The first route whose type fits takes the request, and the rest are not tried.
    return Route(user, request, ProcessC_PVP_MATCH_USE_SLOT) ||
           Route(user, request, ProcessC_PVP_MATCH_SYNC_TIME) ||
           Route(user, request, ProcessC_PVP_MATCH_END) ||
           Route(user, request, ProcessC_PVP_GAME_PAUSE) ||
           Route(user, request, ProcessC_PVP_TUTORIAL_PAUSE) ||
           Route(user, request, ProcessC_PVP_REPLAY_GAME_SPEED) ||
           Route(user, request, ProcessC_PVP_REC_MODE);
}

void Battle::Surrender(TEAM loser) {
    const auto lock = room_->Lock();
    // HasEnded takes the room's lock again on the same thread, so that lock has to be re-entrant.
    // The check keeps a late surrender from changing the winner.
    if (HasEnded()) return;
    room_->m_WinTeam = loser == TEAM::RED ? TEAM::BLUE : TEAM::RED;
    room_->GameEnd(false);
}

bool Battle::IsPlaying() const {
    const auto lock = room_->Lock();
    return room_->IsGamePlaying();
}

bool Battle::HasEnded() const {
    const auto lock = room_->Lock();
    return room_->m_GameState == GAME_STATE::END;
}

uint32_t Battle::PlayTime() const {
    const auto lock = room_->Lock();
    return room_->m_unPlayTime();
}

bool Battle::IsReplay() const {
    const auto lock = room_->Lock();
    return Blue().Session().m_MgrReplay.m_bReplay;
}

void Battle::StopReplay() {
    const auto lock = room_->Lock();
    room_->EndReplay();
}

std::shared_ptr<PVP_C_MATCH_RESET> Battle::Snapshot() {
    const auto lock = room_->Lock();
    auto snapshot = std::make_shared<PVP_C_MATCH_RESET>();
    snapshot->bGamePlaying = room_->IsGamePlaying();
    // Blue's units go first and red's second. Both lists are read under one lock, so they show the
    // same moment.
    snapshot->arrGameReset.AddNew().arrUnit = room_->m_TeamBlue.GetPacketUnitList();
    snapshot->arrGameReset.AddNew().arrUnit = room_->m_TeamRed.GetPacketUnitList();
    return snapshot;
}

CConnection& Battle::Blue() const { return *room_->m_ConBlue; }

CConnection& Battle::Red() const { return *room_->m_ConRed; }

}  // namespace PVPServer
