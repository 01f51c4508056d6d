// A room's tick, and the messages that report it.
#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/room/match_event_packet.h"
#include "battle/session/connection.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "net/protocol/battle_messages.h"

namespace BattleServer {
namespace {

constexpr int kFullUpdateMilliseconds = 500;

/// Sends a list of event records, unless it is empty, as the member `array` of a new message.
template <typename Packet, typename Record>
void SendList(CBattleRoom& room, PArray<Record> Packet::*array, PArray<Record>& records,
              [[maybe_unused]] UNIT_STATE state = UNIT_STATE::NONE) {
    // An empty list costs no message, so a quiet tick sends few or none.
    if (records.empty()) return;
    auto packet = std::make_shared<Packet>();
    // Messages without a bState member compile too, and the state argument is then ignored.
    if constexpr (requires { packet->bState; }) packet->bState = ToByte(state);
    packet->unSyncTime = room.m_unPlayTime();
    (*packet).*array = std::move(records);
    room.m_ConBlue->SendPacketMatchUsers(packet);
}

/// Sending stamps a message, and the recording has to keep its own times for the next viewing.
PacketPtr CopyOf(const CPacketUnit& packet) {
    PacketPtr copy = CreateByName(packet.Name());
    copy->Assign(packet);
    return copy;
}

}  // namespace

void CBattleRoom::Update() {
    const auto lock = Lock();
    // Runs before the pause check, so paused and unstarted rooms also age towards their removal.
    GuardAgainstEndlessRoom();
    if (m_bGamePuase || m_TutoPause == TUTORIAL_PAUSE::PAUSE_ALL || !IsGamePlaying()) return;
    IsReplay() ? PlayRecordedMessages() : Simulate();
}

bool CBattleRoom::IsReplay() const { return m_ConBlue->Session().m_MgrReplay.m_bReplay; }

void CBattleRoom::GuardAgainstEndlessRoom() {
    // The old value is compared, so calls 1 to 12,001 pass and call 12,002 is the first to act. A
    // room that is not playing is then just queued for removal.
    if (m_unForceEndTime++ <= kMaxUpdates) return;
    if (IsGamePlaying()) IsReplay() ? EndReplay() : ExcueteGameEnd();
    QueueForDestruction();
}

void CBattleRoom::PlayRecordedMessages() {
    m_BattleTime.UpdateReplay(m_ReplaySpeed);
    PVPServer::CMgrReplay& replay = m_ConBlue->Session().m_MgrReplay;
    try {
        const core::WorkBudget budget("a replay's tick", kReplayStepWork);
        // What is due beyond the tick's budget, as after a long stall of the game, waits for the
        // next ticks.
        while (budget.Spent() + kReplayMessageWork <= budget.Units()) {
            const PacketPtr packet = replay.GetPacket(static_cast<int>(m_unPlayTime()));
            // Null means that the recording has nothing to send for the current play time.
            if (!packet) break;
            // The last message is the match end, which a viewer must not act on.
            if (replay.IsExhausted()) break;
            core::ChargeWork(kReplayMessageWork);
            m_ConBlue->SendPacketMatchUsers(CopyOf(*packet));
        }
    } catch (const core::WorkSpent& error) {
        core::LogWarning("The replay ends early: {}", error.what());
        return EndReplay();
    }
    if (replay.IsExhausted()) EndReplay();
}

void CBattleRoom::EndReplay() {
    m_GameState = GAME_STATE::END;
    m_ConBlue->Session().m_MgrReplay.m_bReplay = false;
    m_ConBlue->SendPacketMatchUsers(std::make_shared<PVP_C_REPLAY_END>());
    m_ReplaySpeed = REPLAY_SPEED::NONE;
}

void CBattleRoom::Simulate() {
    m_BattleTime.Update();
    // Comes before the end check, so the latest star progress still goes out ahead of the match
    // end.
    SendStarProgress();
    if (IsGameEnd(static_cast<uint32_t>(m_PveGameTime.ElapsedMilliseconds()))) {
        GameEnd(false);
        return;
    }
    // The AI acts before the teams move, and no longer acts once the battle has been found to be
    // over.
    if (m_pCallBackTestAI) m_pCallBackTestAI(*m_ConRed, m_TeamBlue);

    PArray<PUnitUpdate> moving_units;
    // A null pointer tells both teams that no positions are wanted this tick, and SendEvents then
    // skips the full update.
    PArray<PUnitUpdate>* positions = IsFullUpdateDue() ? &moving_units : nullptr;
    CMatchEventPacket events;
    // Drawn anew each tick, so neither side has the lasting advantage of moving first.
    CTeam& first = m_Rand.Next(2) != 0 ? m_TeamRed : m_TeamBlue;
    first.Update(events, positions);
    first.TeamTarget().Update(events, positions);
    // Deaths are gathered after both teams have moved, and blue's are listed first whichever team
    // began.
    m_TeamBlue.Die(events.listDie);
    m_TeamRed.Die(events.listDie);
    SendEvents(events, positions);
}

void CBattleRoom::SendStarProgress() {
    if (!m_TeamBlue.m_Stats.HasNews()) return;
    auto packet = std::make_shared<PVP_C_MATCH_STAR_COND>();
    packet->unSyncTime = m_unPlayTime();
    packet->arrValues.assign(m_TeamBlue.m_Stats.currentConds.begin(),
                             m_TeamBlue.m_Stats.currentConds.end());
    m_ConBlue->SendPacketMatchUsers(packet);
}

bool CBattleRoom::IsFullUpdateDue() {
    // Counts simulated ticks, not real time, so pauses do not bring the next full update closer.
    // With a tick of 100 ms, for instance, the fifth call reaches 500, returns true and starts
    // again from 0.
    m_nUpdateMilliCount += CBattleTime::TIC_RATE_MILLISECOND;
    if (m_nUpdateMilliCount < kFullUpdateMilliseconds) return false;
    m_nUpdateMilliCount = 0;
    return true;
}

// Clients rely on this order: a unit exists before it moves, and is hit before it dies.
void CBattleRoom::SendEvents(CMatchEventPacket& events, PArray<PUnitUpdate>* positions) {
    using enum UNIT_STATE;
    // These are complete messages already, so they bypass SendList and go out one by one.
    for (const auto& teleport : events.listSkillMassTeleport)
        m_ConBlue->SendPacketMatchUsers(teleport);
    SendList(*this, &PVP_C_MATCH_EVENT_CREATE::arrUnitCreate, events.listCreate, CREATE);
    SendList(*this, &PVP_C_MATCH_EVENT_BUILD::arrUnitCreate, events.listBuild, BUILD);
    SendList(*this, &PVP_C_MATCH_UNIT_STAT::arrUnitStat, events.listStat);
    SendList(*this, &PVP_C_MATCH_EVENT_MOVE::arrUnitMove, events.listMove, MOVE);
    SendList(*this, &PVP_C_MATCH_EVENT_SIEGE::arrUnitSiege, events.listSiege, SIEGE);
    SendList(*this, &PVP_C_MATCH_EVENT_CHASE::arrUnitChase, events.listChase, CHASE);
    // Positions follow the moves of this tick and precede its attacks and deaths.
    if (positions) SendFullUpdate(std::move(*positions));
    SendList(*this, &PVP_C_MATCH_EVENT_ATTACK::arrUnitAttack, events.listAttack, ATTACK);
    SendList(*this, &PVP_C_MATCH_INFO_UNIT_SKILL::arrUnitSkill, events.listSkillPost);
    SendList(*this, &PVP_C_MATCH_EVENT_DIE::arrUnitDie, events.listDie, DIE);
}

void CBattleRoom::SendFullUpdate(PArray<PUnitUpdate> positions) {
    auto packet = std::make_shared<PVP_C_MATCH_UPDATE>();
    packet->nHQEnergyBlue = m_TeamBlue.m_ActorHQ->WholeEnergy();
    packet->fHQEnergyBlueRegen = m_TeamBlue.GetTotalRegen();
    packet->nHQEnergyRed = m_TeamRed.m_ActorHQ->WholeEnergy();
    packet->fHQEnergyRedRegen = m_TeamRed.GetTotalRegen();
    packet->unSyncTime = m_unPlayTime();
    packet->arrUnitUpdate = std::move(positions);
    m_ConBlue->SendPacketMatchUsers(packet);
}

}  // namespace BattleServer
