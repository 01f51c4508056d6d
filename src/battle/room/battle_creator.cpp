/*
 * Spreads new rooms over a list of battle threads in rotation, making one thread on demand if
 * there is none yet. A thread runs its own timed loop, or is driven through TickDue if manual
 * ticks were on when it was made. A room made singly joins no thread and takes just an index from
 * the first one, if there is one.
 */
#include "battle/room/battle_creator.h"

#include <algorithm>
#include <thread>

#include "battle/room/battle_room.h"
#include "battle/room/battle_thread.h"

namespace BattleServer {

void CBattleCreator::TickDue() {
    if (!manual_ticks_) return;
    for (const auto& thread : m_listBattleThread) thread->TickDue();
}

void CBattleCreator::CreateCreator(int nCount) {
    if (nCount == 0) nCount = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    for (int i = 0; i < nCount; ++i) {
        CBattleThread& thread = *m_listBattleThread.emplace_back(std::make_shared<CBattleThread>());
        if (manual_ticks_) continue;
        thread.StartTick(CBattleTime::TIC_RATE_MILLISECOND, "CBattleThreadMgr", false);
    }
}

std::shared_ptr<CBattleRoom> CBattleCreator::CreateBattleRoom() {
    if (m_listBattleThread.empty()) CreateCreator(1);
    const auto& thread = m_listBattleThread[m_nSelector];
    m_nSelector = (m_nSelector + 1) % m_listBattleThread.size();

    auto room = thread->CreateBattleRoom();
    // The thread already has the room in its map and may be ticking it, so this write needs the
    // room's lock.
    const auto lock = room->Lock();
    room->m_BattleThread = thread;
    return room;
}

std::shared_ptr<CBattleRoom> CBattleCreator::CreateBattleRoomSingle() {
    auto room = std::make_shared<CBattleRoom>();
    if (!m_listBattleThread.empty()) room->m_nBattleIdx = m_listBattleThread.front()->AddCounter();
    return room;
}

void CBattleCreator::RemoveAll() {
    for (const auto& thread : m_listBattleThread) thread->Stop();
    m_listBattleThread.clear();
    m_nSelector = 0;
}

}  // namespace BattleServer
