/*
 * Keeps the rooms of one battle thread and ticks them. Each tick first drops the rooms queued for
 * removal, then updates the rest. Rooms queue their index instead of leaving the map directly,
 * since they may do so while UpdateRooms is walking it.
 */
#include "battle/room/battle_thread.h"

#include <algorithm>

#include "battle/room/battle_room.h"
#include "core/log.h"

namespace BattleServer {

std::shared_ptr<CBattleRoom> CBattleThread::CreateBattleRoom() {
    auto room = std::make_shared<CBattleRoom>();
    room->m_nBattleIdx = AddCounter();
    const std::scoped_lock lock(rooms_mutex_);
    m_dicBattleRoom.Add(room->m_nBattleIdx, room);
    return room;
}

void CBattleThread::Destory(int nBattleIdx) {
    // Has its own mutex because a caller may hold a room's lock. UpdateRooms takes rooms_mutex_
    // and then the room's lock, so waiting for rooms_mutex_ here could deadlock.
    const std::scoped_lock lock(destroy_mutex_);
    m_queDestryBattle.push(nBattleIdx);
}

int CBattleThread::GetDestoyBattleIdx() {
    const std::scoped_lock lock(destroy_mutex_);
    if (m_queDestryBattle.empty()) return -1;
    const int index = m_queDestryBattle.front();
    m_queDestryBattle.pop();
    return index;
}

void CBattleThread::TickProc() {
    const uint32_t start = core::Clock::TickCount();
    RemoveEndedRooms();
    UpdateRooms();
    const auto worked = static_cast<int>(core::Clock::TickCount() - start);
    // A tick that overran its period leaves no sleep instead of a negative one.
    m_nSleepTime = std::max(CBattleTime::TIC_RATE_MILLISECOND - worked, 0);
}

void CBattleThread::TickDue() {
    const auto period = core::TimeSpan::FromMilliseconds(CBattleTime::TIC_RATE_MILLISECOND);
    while (core::Clock::Elapsed() - last_due_tick_ >= period) {
        // Advances by one period, not to the present, so a remainder carries over: 250 ms at a
        // period of 100 runs two ticks and keeps 50.
        last_due_tick_ = last_due_tick_ + period;
        TickProc();
    }
}

void CBattleThread::Stop() {
    End();
    Join();
}

void CBattleThread::RemoveEndedRooms() {
    const std::scoped_lock lock(rooms_mutex_);
    for (int index = GetDestoyBattleIdx(); index != -1; index = GetDestoyBattleIdx()) {
        m_dicBattleRoom.Remove(index);
    }
}

void CBattleThread::UpdateRooms() {
    const std::scoped_lock lock(rooms_mutex_);
    for (const auto& [index, room] : m_dicBattleRoom) {
        try {
            room->Update();
        } catch (const core::Error& error) {
            core::LogError("Battle {} failed to tick: {}", index, error.what());
        }
    }
}

}  // namespace BattleServer
