// The lists of unit events that each tick of a battle sends. A unit that is not shown is skipped.
#include <map>
#include <set>
#include <unordered_set>

#include "app/resources/resource_pool.h"
#include "battle_client/battle_info.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "battle_fx/effect_pack.h"
#include "battle_fx/unit_display.h"
#include "connection/battle_handlers.h"
#include "connection/message_work.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "engine/templates/template.h"

using namespace Protocol::CPVPPacket;
using engine::Ref;
using NetDefine::UNIT_STATE;

namespace {

/// The unit of that index, after charging the walk over the field that finding it takes.
Ref<BiUnit> Find(int index) {
    core::ChargeWork(MessageWork::kRecordHandled + BiBattleInfo::CountUnits());
    return BiBattleInfo::GetUnit(index);
}

Ref<BiUnit> UnitOf(const auto& record) { return Find(record.UnitInfo.nUnitIdx); }

engine::Vec3 PlaceOf(const auto& record) {
    return record.UnitInfo.vecPosition.template Get<engine::Vec3>();
}

void ForEachLiveTarget(const PAttackDemage& part, const auto& hit) {
    for (const auto& target : part.arrAttackTarget) {
        const auto unit = Find(target->nUnitIdxTarget);
        if (unit && !unit->isDead) hit(*unit, target->nDemage);
    }
}

/// Repeated parts and targets add up, so that no damage is lost.
DamageListPtr DamageOf(const PUnitAttack& attack) {
    auto list = std::make_shared<DamageList>();
    for (const auto& part : attack.arrAttackDemage) {
        core::ChargeWork(MessageWork::kRecordHandled);
        PartDamage& share = list->Part(static_cast<uint8_t>(part->sProjectileID));
        ForEachLiveTarget(*part,
                          [&](BiUnit& target, int damage) { share.Add(*target.UnitData, damage); });
    }
    return list;
}

/// For an attacker that is not there to show it.
void DealAtOnce(const PUnitAttack& attack, void (BiUnit::*take)(int)) {
    for (const auto& part : attack.arrAttackDemage) {
        core::ChargeWork(MessageWork::kRecordHandled);
        ForEachLiveTarget(*part, [&](BiUnit& target, int damage) { (target.*take)(damage); });
    }
}

void UpdateEnergy(NetDefine::TEAM team, int energy, float regen) {
    const auto hq = BiBattleInfo::FindHQ(static_cast<uint8_t>(team));
    if (!hq) return;
    hq->SetQueenEnergy(energy);
    hq->SetQueenEnergyRegen(regen);
}

void Process_PVP_C_MATCH_UPDATE(const PVP_C_MATCH_UPDATE& message) {
    UpdateEnergy(NetDefine::TEAM::BLUE, message.nHQEnergyBlue, message.fHQEnergyBlueRegen);
    UpdateEnergy(NetDefine::TEAM::RED, message.nHQEnergyRed, message.fHQEnergyRedRegen);
    for (const auto& update : message.arrUnitUpdate) {
        const auto unit = UnitOf(*update);
        if (!unit) continue;
        if (update->bState == UNIT_STATE::IDLE) {
            unit->Idle();
        } else if (update->bState == UNIT_STATE::CHASE) {
            unit->ApproachUpdate(PlaceOf(*update), message.unSyncTime);
        } else if (update->bState == UNIT_STATE::MOVE) {
            unit->ForwardUpdate(PlaceOf(*update), message.unSyncTime);
        }
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_UPDATE);

/// Pays for all that placing the records will do, and checks the units that each team may have
/// and the views that the field may hold, before any unit is placed, so that a message that is
/// refused places none of them: each record's look-ups, and the copies of the views that the pool
/// has none to recycle for. A record makes a view where its team is on the field and no unit of
/// its index is, neither before the message nor made by an earlier record of it, and its card's
/// units are no Queens (`BiHeadQuarter::SpawnUnit`). Returns what the copies will charge, paid for
/// already.
uint64_t PayForTheUnits(const PArray<PUnitCreate>& records, uint8_t state) {
    const bool places = state == UNIT_STATE::CREATE || state == UNIT_STATE::BUILD;
    // Each card's views that the message makes, and each team's.
    BiHeadQuarter::Views views;
    std::map<const BiHeadQuarter*, size_t> made;
    std::unordered_set<int> indices;
    uint64_t on_field = BiBattleInfo::CountUnits();
    for (const auto& record : records) {
        // Here and again as the head-quarters places it, the record's unit is looked for among
        // those on the field.
        core::ChargeWork(MessageWork::kRecordHandled + MessageWork::kUnitPlaced + 2 * on_field);
        const auto hq = places ? BiBattleInfo::FindHQ(record->bTeam) : nullptr;
        const int index = record->UnitInfo.nUnitIdx;
        if (!hq || indices.contains(index) || BiBattleInfo::GetUnit(index) ||
            BiHeadQuarter::MakesAQueen(record->lCardIdx))
            continue;
        indices.insert(index);
        ++views[record->lCardIdx].first;
        if (hq->spawnedUnitList.size() + ++made[hq.get()] > BiHeadQuarter::kMostUnits)
            MessageWork::RefuseMore("a team's units", BiHeadQuarter::kMostUnits);
        ++on_field;
    }
    return BiHeadQuarter::PayForViews(views, "the message's new units");
}

void SpawnAll(const PArray<PUnitCreate>& records, uint8_t state) {
    const engine::Template::Prepaid copies(PayForTheUnits(records, state));
    for (const auto& record : records) {
        if (const auto hq = BiBattleInfo::FindHQ(record->bTeam)) hq->SpawnUnit(*record, state);
    }
}

void Process_PVP_C_MATCH_EVENT_CREATE(const PVP_C_MATCH_EVENT_CREATE& message) {
    SpawnAll(message.arrUnitCreate, message.bState);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_CREATE);

void Process_PVP_C_MATCH_EVENT_BUILD(const PVP_C_MATCH_EVENT_BUILD& message) {
    SpawnAll(message.arrUnitCreate, message.bState);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_BUILD);

void Process_PVP_C_MATCH_EVENT_MOVE(const PVP_C_MATCH_EVENT_MOVE& message) {
    for (const auto& move : message.arrUnitMove) {
        if (const auto unit = UnitOf(*move))
            unit->Forward(PlaceOf(*move), message.unSyncTime, move->fSpeed, move->bMotion);
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_MOVE);

void Process_PVP_C_MATCH_EVENT_CHASE(const PVP_C_MATCH_EVENT_CHASE& message) {
    for (const auto& chase : message.arrUnitChase) {
        const auto unit = UnitOf(*chase);
        const auto target = unit ? Find(chase->nUnitTargetIdx) : nullptr;
        if (unit && target) unit->Approach(PlaceOf(*chase), message.unSyncTime, target);
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_CHASE);

void Process_PVP_C_MATCH_EVENT_SIEGE(const PVP_C_MATCH_EVENT_SIEGE& message) {
    for (const auto& siege : message.arrUnitSiege) {
        if (const auto unit = UnitOf(*siege))
            unit->Siege(PlaceOf(*siege), message.unSyncTime, siege->bSiege);
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_SIEGE);

void Process_PVP_C_MATCH_EVENT_ATTACK(const PVP_C_MATCH_EVENT_ATTACK& message) {
    for (const auto& attack : message.arrUnitAttack) {
        const auto attacker = UnitOf(*attack);
        if (!attacker) {
            DealAtOnce(*attack, &BiUnit::DamagedHit);
            continue;
        }
        const engine::Vec3 place = PlaceOf(*attack);
        attacker->StopMove(place, false);
        if (const auto target = Find(attack->nUnitIdxTarget)) {
            attacker->Attack(place, message.unSyncTime, *target, DamageOf(*attack),
                             attack->bSubCmd);
        } else {
            attacker->Attack(place, message.unSyncTime, DamageOf(*attack), attack->bSubCmd);
        }
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_ATTACK);

/// What the shots that the records' abilities will copy hold, at most one a record whose caster is
/// on the field, to be paid for before any ability is shown. Where the field cannot take them all,
/// the message shows none of them, and each record's damage lands at once, as for an ability whose
/// shot cannot be had.
engine::Footprint ShotsOf(const PVP_C_MATCH_INFO_UNIT_SKILL& message) {
    std::map<std::string, size_t> shots;
    for (const auto& skill : message.arrUnitSkill) {
        core::ChargeWork(MessageWork::kRecordHandled);
        const PUnitAttack& attack = skill->UnitAttack;
        if (attack.arrAttackDemage.IsNull()) continue;
        const auto caster = UnitOf(attack);
        const auto ability = caster ? caster->abilityDic.Get(skill->nRefAbilityID) : nullptr;
        if (ability && !ability->ProjectileName.empty()) ++shots[ability->ProjectileName];
    }
    engine::Footprint holds;
    for (const auto& [name, count] : shots) holds += CiResourcePool::ShotsHolds(name, count);
    return holds;
}

void Process_PVP_C_MATCH_INFO_UNIT_SKILL(const PVP_C_MATCH_INFO_UNIT_SKILL& message) {
    const CiResourcePool::WholeCopies whole(ShotsOf(message));
    for (const auto& skill : message.arrUnitSkill) {
        core::ChargeWork(MessageWork::kRecordHandled);
        const PUnitAttack& attack = skill->UnitAttack;
        // An ability that kills have earned is reported without hits, and there is nothing of it
        // to play.
        if (attack.arrAttackDemage.IsNull()) continue;
        const auto caster = UnitOf(attack);
        if (!caster) {
            DealAtOnce(attack, &BiUnit::Damage);
            continue;
        }
        const engine::Vec3 place = PlaceOf(attack);
        caster->StopMove(place, false);
        if (const auto target = Find(attack.nUnitIdxTarget)) {
            caster->Ability(skill->nRefAbilityID, place, message.unSyncTime, *target,
                            DamageOf(attack));
        } else {
            caster->Ability(skill->nRefAbilityID, place, message.unSyncTime, DamageOf(attack));
        }
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_INFO_UNIT_SKILL);

/// What the statuses that the records will show hold, to be paid for before any is shown: a unit's
/// first of each kind in the message that it does not wear already takes a player of the effect
/// pack. Where the field cannot take them all, the message shows none of them, and its changes of
/// life and speed are made all the same.
engine::Footprint StatusesOf(const PVP_C_MATCH_UNIT_STAT& message) {
    const auto pack = DiEffectPack::GetInstance();
    if (!pack) return {};
    std::map<uint8_t, size_t> shown;
    std::set<std::pair<int, uint8_t>> worn;
    for (const auto& stat : message.arrUnitStat) {
        const auto unit = Find(stat->nUnitIdx);
        if (!unit) continue;
        for (const uint8_t type : stat->arrStatType) {
            core::ChargeWork(MessageWork::kRecordHandled);
            if (type == NetDefine::UNIT_STAT_TYPE::VISIBLE ||
                type == NetDefine::UNIT_STAT_TYPE::INVISIBLE || unit->Wears(type) ||
                !worn.emplace(stat->nUnitIdx, type).second)
                continue;
            ++shown[type];
        }
    }
    engine::Footprint holds;
    for (const auto& [type, count] : shown)
        holds += pack->EffectsHolds(static_cast<NetDefine::UNIT_STAT_TYPE>(type), count);
    return holds;
}

void Process_PVP_C_MATCH_UNIT_STAT(const PVP_C_MATCH_UNIT_STAT& message) {
    const CiResourcePool::WholeCopies whole(StatusesOf(message));
    for (const auto& stat : message.arrUnitStat) {
        if (const auto unit = Find(stat->nUnitIdx)) {
            unit->SetStat(message.unSyncTime, *stat);
        } else {
            static core::RepeatedLine unknown(core::LogLevel::Error);
            core::ChargeWork(MessageWork::kLineLogged);
            unknown.Write("[Stat 변경을 요청한 유닛을 찾을수 없음] : {}", stat->nUnitIdx);
        }
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_UNIT_STAT);

// A unit dies on screen when the shots have reached it, which is later than on the server.
void Process_PVP_C_MATCH_EVENT_DIE(const PVP_C_MATCH_EVENT_DIE&) {}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_DIE);

void Process_PVP_C_MATCH_EVENT_IDLE(const PVP_C_MATCH_EVENT_IDLE&) {}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_EVENT_IDLE);

}  // namespace
