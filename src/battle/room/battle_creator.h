// Owns the battle threads and hands new rooms to them in turn. It is for the main thread only.
#pragma once

#include <memory>
#include <vector>

#include "data/table/singleton.h"

namespace BattleServer {

class CBattleRoom;
class CBattleThread;

class CBattleCreator {
public:
    ~CBattleCreator() { RemoveAll(); }

    /// While this is on, new battle threads are not started and `TickDue` does their work, so that
    /// battles follow a stepped clock exactly.
    static void SetManualTicks(bool manual) { manual_ticks_ = manual; }
    void TickDue();

    /// A count of 0 means one thread per processor.
    void CreateCreator(int nCount);
    std::shared_ptr<CBattleRoom> CreateBattleRoom();
    /// A room that no thread ticks.
    std::shared_ptr<CBattleRoom> CreateBattleRoomSingle();

    /// Stops and joins every thread, so the caller must hold no lock that a tick takes. A room
    /// lives on for as long as someone else holds it.
    void RemoveAll();

private:
    static inline bool manual_ticks_ = false;

    std::vector<std::shared_ptr<CBattleThread>> m_listBattleThread;
    size_t m_nSelector = 0;
};

}  // namespace BattleServer
