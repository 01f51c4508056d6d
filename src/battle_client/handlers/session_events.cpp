// Logging in to a battle server and out again, reconnecting, and following its clock.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/resources/resource_pool.h"
#include "battle_client/battle_client.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "connection/battle_handlers.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numeric.h"
#include "core/work_budget.h"
#include "engine/templates/template.h"
#include "handlers/reply.h"
#include "net/protocol/battle_messages.h"

using namespace Protocol::CPVPPacket;
using OnError = BattleMessageOptions::OnError;

namespace {

void Process_PVP_C_LOGIN(const PVP_C_LOGIN& message) {
    CiNetworkMgr::AddLog(core::Format("[NetResult] : {0}", EnumName(message.sError)));
    if (!Succeeded(message)) return;
    CiNetworkMgr::AddLog(core::Format("내유저키 : {0}", message.lUserIdx.ToString()));
    HideWaitIndicator();
}
REGISTER_BATTLE_MESSAGE(PVP_C_LOGIN, .on_error = OnError::Handle);

void KeepSession(const auto& login) {
    CiNetworkMgr::MyUserID = login.lUserIdx;
    CiNetworkMgr::MySessionKey = login.unSessionKey;
}

void Process_PVP_C_LOGIN_SINGLE(const PVP_C_LOGIN_SINGLE& message) {
    KeepSession(message);
    NiProxy_C2PVP::Send_C_PVP_SINGLE_REG();
}
REGISTER_BATTLE_MESSAGE(PVP_C_LOGIN_SINGLE,
                        .log = "[Net] : PVP_C_LOGIN_SINGLE = ", .on_error = OnError::HideWait);

void Process_PVP_C_LOGIN_PVP(const PVP_C_LOGIN_PVP& message) {
    KeepSession(message);
    NiProxy_C2PVP::Send_C_PVP_MATCH_REG();
}
REGISTER_BATTLE_MESSAGE(PVP_C_LOGIN_PVP,
                        .log = "[Net] : PVP_C_LOGIN_PVP = ", .on_error = OnError::HideWait);

// After a registration, the server goes on with the load start.
void Process_PVP_C_SINGLE_REG(const PVP_C_SINGLE_REG&) {}
REGISTER_BATTLE_MESSAGE(PVP_C_SINGLE_REG, .on_error = OnError::HideWait);

void Process_PVP_C_MATCH_REG(const PVP_C_MATCH_REG&) {}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_REG, .on_error = OnError::HideWait);

void Process_PVP_C_MATCH_UNREG(const PVP_C_MATCH_UNREG&) {}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_UNREG);

void Process_PVP_C_MATCH_START_NEXT(const PVP_C_MATCH_START_NEXT&) {
    NiProxy_C2PVP::Send_C_PVP_SINGLE_REG();
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_START_NEXT, .log = "PVP_C_MATCH_START_NEXT : ");

void Process_PVP_C_LOGOUT(const PVP_C_LOGOUT&) { CiNetworkMgr::DisconnectSocketServer(); }
REGISTER_BATTLE_MESSAGE(PVP_C_LOGOUT,
                        .log = "[Net] : PVP_C_LOGOUT = ", .on_error = OnError::HideWait);

void Process_PVP_C_REQ_LOGOUT(const PVP_C_REQ_LOGOUT&) { NiProxy_C2PVP::Send_C_PVP_LOGOUT(); }
REGISTER_BATTLE_MESSAGE(PVP_C_REQ_LOGOUT,
                        .log = "[Net] : PVP_C_REQ_LOGOUT = ", .on_error = OnError::HideWait);

void Process_C_C_RECONNECT_POPUP(const C_C_RECONNECT_POPUP&) {
    core::LogInfo("[Net] : Request Reconnect");
    CiNetworkMgr::ReconnectPVP();
}
REGISTER_BATTLE_MESSAGE(C_C_RECONNECT_POPUP, .log = "C_C_RECONNECT_POPUP : ");

void Process_PVP_C_RECONNECT(const PVP_C_RECONNECT& message) {
    core::LogInfo("[Net] : PVP_C_RECONNECT = {}, {}", EnumName(message.sError),
                  core::ToString(message.bMatchResetNeed));
    // The server has forgotten the battle, so its end and its result will never come.
    if (!Succeeded(message)) return CloseConnectionsAndRestart(message.sError);
    CiNetworkMgr::SendReconnectLossPacket(message.nRecvPacketCount);
    if (message.bMatchResetNeed) {
        CiNetworkMgr::SendPacket(New<C_PVP_MATCH_RESET>());
    } else {
        CiNetworkMgr::SetReconnecting_PS(false);
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_RECONNECT, .on_error = OnError::Handle);

/// The teams' snapshots, each with its head-quarters, in team order; a team without its Queen on
/// the field is passed over, and so is a snapshot of a team that the battle does not have.
std::vector<std::pair<BiHeadQuarter*, const PGameReset*>> Snapshots(
    const PVP_C_MATCH_RESET& message) {
    std::vector<std::pair<BiHeadQuarter*, const PGameReset*>> snapshots;
    for (const auto& hq : BiBattleInfo::HQs) {
        const auto snapshot = message.arrGameReset.Get(hq->Team);
        if (snapshot && hq->queen) snapshots.emplace_back(hq.get(), snapshot.get());
    }
    return snapshots;
}

/// Pays for all that the reset will do, and checks the units that a team may have, before the
/// field is cleared, so that a reset that is refused leaves the field as it was: the clear, every
/// unit of the snapshots, and the views that they are placed with, the copies of those that the
/// clear and the pool leave none for included. Once the field is clear the Queens are left, and
/// each unit that comes back is looked up among those made before it. Returns what the copies
/// will charge, paid for already.
uint64_t PayForTheField(
    const std::vector<std::pair<BiHeadQuarter*, const PGameReset*>>& snapshots) {
    // Each card's units that the snapshots place, and its views that the clear frees.
    BiHeadQuarter::Views views;
    for (const auto& team : BiBattleInfo::HQs) {
        for (const auto& unit : team->spawnedUnitList) {
            core::ChargeWork(MessageWork::kUnitCleared);
            if (unit && unit != team->queen) ++views[unit->netID].second;
        }
    }
    uint64_t on_field = snapshots.size();
    for (const auto& [hq, snapshot] : snapshots) {
        const int queen = hq->queen->unitID;
        const auto units = std::ranges::count_if(
            snapshot->arrUnit, [&](const auto& unit) { return unit->nUnitIdx != queen; });
        if (static_cast<size_t>(units) + 1 > BiHeadQuarter::kMostUnits)
            MessageWork::RefuseMore("a team's units", BiHeadQuarter::kMostUnits);
        for (const auto& unit : snapshot->arrUnit) {
            core::ChargeWork(MessageWork::kRecordHandled + MessageWork::kUnitRespawned +
                             on_field++);
            // A unit of a Queen's card is not placed (`BiHeadQuarter::MakesAQueen`).
            if (unit->nUnitIdx != queen && !BiHeadQuarter::MakesAQueen(unit->lCardIdx))
                ++views[unit->lCardIdx].first;
        }
    }
    return BiHeadQuarter::PayForViews(views, "the snapshot's new views");
}

void Respawn(BiHeadQuarter& team, const PGameResetUnit& unit) {
    constexpr char kLog[] = "[Reconnect] : received.arrGameReset.array[i].arrUnit.array[j]";
    const auto place = unit.vecPosition.Get<engine::Vec3>();
    core::LogInfo("{}.lCardIdx.n : {}", kLog, unit.lCardIdx.ToString());
    core::LogInfo("{}.vecPosition.Get() : ({:.1f}, {:.1f}, {:.1f})", kLog, place.x, place.y,
                  place.z);
    core::LogInfo("{}.nHP.n : {}", kLog, unit.nHP);
    team.ReconnectSpawn(unit.lCardIdx, unit.nUnitIdx, place, unit.nHP, unit.nRefCardID);
}

void Rebuild(const PVP_C_MATCH_RESET& message) {
    const auto snapshots = Snapshots(message);
    // The snapshot replaces the field, so the field's own bounds hold what it places.
    const CiResourcePool::Replacing replacing;
    const engine::Template::Prepaid copies(PayForTheField(snapshots));
    BiBattleClient::Instance()->FieldClear();
    for (const auto& [hq, snapshot] : snapshots) {
        for (const auto& unit : snapshot->arrUnit) Respawn(*hq, *unit);
    }
}

void Process_PVP_C_MATCH_RESET(const PVP_C_MATCH_RESET& message) {
    // However the reset ends, refused included, the reconnection is over, so that the player is
    // never left without input; one that cannot be taken leaves the field as it was. Also when
    // the match has ended meanwhile.
    try {
        if (message.bGamePlaying) Rebuild(message);
    } catch (...) {
        CiNetworkMgr::SetReconnecting_PS(false);
        throw;
    }
    CiNetworkMgr::SetReconnecting_PS(false);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_RESET);

void Process_PVP_C_MATCH_SYNC_TIME(const PVP_C_MATCH_SYNC_TIME& message) {
    const float now = BiTimer::GetTime();
    const float one_way = (now - message.fCltTime) / 2;
    core::LogInfo("[Server Ping] : {}", one_way);
    const bool replay = CiNetworkMgr::socketClient && CiNetworkMgr::socketClient->IsReplay();
    const float stamped_at = replay ? now : now - one_way;
    CiNetworkMgr::ServerTimerDelta =
        message.unSyncTime - core::Truncate<uint32_t>(core::Round(stamped_at * 1000));
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_SYNC_TIME);

}  // namespace
