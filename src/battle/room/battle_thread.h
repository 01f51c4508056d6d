// A thread that ticks its rooms every 100 ms and drops those that have ended.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <queue>

#include "core/clock.h"
#include "core/ordered_map.h"
#include "net/common/thread.h"

namespace BattleServer {

class CBattleRoom;

/// Locks are taken in this order: the room map's, a room's, the destroy queue's.
class CBattleThread : public CommonSvr::CThread {
public:
    ~CBattleThread() override { Stop(); }

    std::shared_ptr<CBattleRoom> CreateBattleRoom();
    int AddCounter() { return ++m_nBattleCounter; }

    /// The room runs on until the start of the next tick.
    void Destory(int nBattleIdx);
    /// -1 when no room waits to be removed.
    int GetDestoyBattleIdx();

    void TickProc() override;
    /// In place of a running thread: one tick for each 100 ms that the clock has moved on.
    void TickDue();
    /// Returns once no room is being ticked any more.
    void Stop();

private:
    void RemoveEndedRooms();
    void UpdateRooms();

    std::atomic<int> m_nBattleCounter = 0;
    std::mutex rooms_mutex_;
    core::OrderedMap<int, std::shared_ptr<CBattleRoom>> m_dicBattleRoom;
    std::mutex destroy_mutex_;
    std::queue<int> m_queDestryBattle;
    core::TimeSpan last_due_tick_ = core::Clock::Elapsed();
};

}  // namespace BattleServer
