// Playing unit, Queen and skill cards.
#include "battle/actor/queen.h"
#include "battle/actor/special_units.h"
#include "battle/room/battle_room.h"
#include "battle/session/card.h"
#include "core/format.h"
#include "net/common/ex_check.h"
#include "net/protocol/battle/play_messages.h"

namespace BattleServer {

using CommonSvr::CExCheck::AssertXLog;
using PVPServer::CCard;

namespace {

// Ties a unit id to the actor class that plays it, with the model name as a cross-check on the
// row.
struct SpecialUnit {
    int ref_id;
    std::string_view model;
    std::shared_ptr<CActor> (*make)();
};

// Gives the different actor classes one function signature, so that the table can hold plain
// function pointers.
template <typename Kind>
std::shared_ptr<CActor> Make() {
    return std::make_shared<Kind>();
}

constexpr SpecialUnit kSpecialUnits[] = {
    {110007, "U_SpikeTonfa", Make<CTonfa>},    {110010, "U_Decapede", Make<CDecapede>},
    {110017, "U_Banshee", Make<CBanshee>},     {110022, "U_BBomb", Make<CBBomb>},
    {110027, "U_ReconWing", Make<CReconWing>}, {110028, "U_Hacker", Make<CHacker>},
    {110029, "U_RedMine", Make<CRedMine>},     {110030, "U_Kenta", Make<CKenta>},
};

}  // namespace

// An id outside the table gets a plain CActor, whatever its model. Id 110007 gives a CTonfa if the
// row's model is "U_SpikeTonfa" and null otherwise, so a shifted id does not silently bring the
// wrong behaviour.
std::shared_ptr<CActor> CTeam::AllocateUnit(const CRefUnit& refUnit) {
    const SpecialUnit* special =
        std::ranges::find(kSpecialUnits, refUnit.m_nRefID, &SpecialUnit::ref_id);
    if (special == std::end(kSpecialUnits)) return Make<CActor>();
    return special->model == refUnit.m_strResourceName ? special->make() : nullptr;
}

std::shared_ptr<CActor> CTeam::QueueUnit(std::shared_ptr<CCard> card,
                                         std::shared_ptr<CRefUnit> refUnit,
                                         const CVector3& position, const CVector3& dash_target) {
    auto actor = AllocateUnit(*refUnit);
    // Leaves before a unit index is drawn or the queue is touched, so a failure changes nothing in
    // the team.
    if (!actor) return nullptr;
    actor->CreateUnit(std::move(card), m_BattleRoom->CreateUnitIdx(), std::move(refUnit), *this,
                      position, dash_target);
    m_queCreateActor.push_back(actor);
    return actor;
}

// Checks the energy, then the place, then the class, and charges last, so a refusal on the way
// costs nothing. The returned actor is only queued and not yet in `m_dicActor`.
std::shared_ptr<CActor> CTeam::UseUnit(const std::shared_ptr<CCard>& card,
                                       const std::shared_ptr<CRefUnit>& refUnit,
                                       const C_PVP_MATCH_USE_SLOT& packet, USE_SLOT_RET& Ret) {
    // This mode must skip both the check and the charge; skipping the check alone could drive the
    // energy below 0.
    const bool is_free = m_BattleRoom->m_IsRecMode_eng;
    if (!is_free && !CanAfford(card->GetAllCost())) {
        Ret = USE_SLOT_RET::NOT_ENOUGH_QUEEN_ENERGY;
        return nullptr;
    }
    CVector3 position;
    CVector3 dash_target;
    Ret = PlaceUnit(*refUnit, packet, position, dash_target);
    if (Ret != USE_SLOT_RET::OK) return nullptr;

    auto actor = QueueUnit(card, refUnit, position, dash_target);
    if (!actor) {
        AssertXLog(false, core::Format("AllocateUnit {0}", refUnit->m_nRefID));
        Ret = USE_SLOT_RET::NOT_EXIT_CARD;
        return nullptr;
    }
    if (!is_free) m_ActorHQ->m_fEnergy -= card->GetAllCost();
    return actor;
}

USE_SLOT_RET CTeam::PlaceUnit(const CRefUnit& row, const C_PVP_MATCH_USE_SLOT& request,
                              CVector3& position, CVector3& dash_target) {
    const CVector3 chosen = request.vecTargetPos.Getc();
    switch (row.m_UseMethod) {
        case CARD_USE_METHOD::SIMPLE:
            if (!request.bUseUserPosition) {
                const bool found = m_SpawnGrid.GetSpawnPosition(m_TeamFlag, row, position);
                return found ? USE_SLOT_RET::OK : USE_SLOT_RET::NOT_ENOUGH_SPAWN;
            }
            // The player chooses the place along the line, but the depth is forced to the spawn
            // line before the area is checked.
            position = {chosen.x, chosen.y, m_SpawnGrid.SpawnPosZ()};
            return CheckArea(row.m_btAreaIdx, position);
        case CARD_USE_METHOD::SELECT:
            position = chosen;
            return CheckArea(row.m_btAreaIdx, position);
        case CARD_USE_METHOD::HOLD: return USE_SLOT_RET::OK;
        case CARD_USE_METHOD::SIMPLE_SELECT:
        case CARD_USE_METHOD::IN_SIGHT:
            // The unit appears on the spawn line and dashes to the chosen point. With the line at
            // z = -20 and a choice of (3, 0, 12), it starts at (3, 0, -20) and heads for (3, 0,
            // 12). The area check is on the choice, not on the start.
            position = {chosen.x, 0, m_SpawnGrid.SpawnPosZ()};
            dash_target = {chosen.x, 0, chosen.z};
            return CheckArea(row.m_btAreaIdx, chosen);
        default:
            AssertXLog(false, "테이블에 잘못된 CARD_USE_METHOD 값이 있음.");
            return USE_SLOT_RET::NOT_EXIT_CARD;
    }
}

USE_SLOT_RET CTeam::UseQueen(const CCard& card, PVP_C_QUEEN_UPGRADE& SendQueen) {
    CQueenUpgrade& upgrades = m_ActorHQ->m_QueenUpgrade;
    const CQueenUpgradeGrade* grade = upgrades.GetQueenUpgradeGrade();
    if (!grade) return USE_SLOT_RET::FAIL_QUEEN_UPGRADE;
    // Read once, before the grade moves on, so that the amount charged below is the amount checked
    // here.
    const int16_t cost = upgrades.GetNextCost(card);
    if (!CanAfford(cost)) return USE_SLOT_RET::NOT_ENOUGH_QUEEN_ENERGY;

    for (const auto& [id, row] : grade->dicQueenUpgradeGrade()) {
        const CRefQueenUpgradeType& type = *row->m_RefQueenUpgradeType;
        PUseSlotQueen& record = SendQueen.arrUseQueen.AddNew();
        record.nQueenUpgradeTypeID = static_cast<int>(type.m_UpgradeType);
        // Applying and recording go together: the client is sent the value that `ApplyUpgrade`
        // returns.
        record.fValue = m_ActorHQ->ApplyUpgrade(type);
    }
    // Comes after the loop over the bought grade and before the packet is filled, which reports
    // the new grade.
    upgrades.SetNextGrade();
    SendQueen.lCardIdx = card.m_lCardIdx;
    SendQueen.bTeam = ToByte(m_TeamFlag);
    SendQueen.bQueenGrade = upgrades.GetCurGrade();

    m_ActorHQ->m_fEnergy -= cost;
    m_Stats.Increase_QueenUpgradeCount();
    return USE_SLOT_RET::OK;
}

USE_SLOT_RET CTeam::UseSkill(CCard& card, const C_PVP_MATCH_USE_SLOT& packet,
                             PUseSlotSkill& UseSlotSkill, PacketPtr& SendSkill) {
    // Cleared first, so that an early refusal does not hand back a packet the caller already held.
    SendSkill = nullptr;
    const auto row = card.SkillRow();
    if (!row) return USE_SLOT_RET::NOT_EXIT_CARD;
    const int16_t cost = card.GetAllCost();
    if (!CanAfford(cost)) return USE_SLOT_RET::NOT_ENOUGH_QUEEN_ENERGY;

    USE_SLOT_RET result = CheckSkillPlacement(*row, packet);
    // `ProcUserSkill` starts the effect and can itself refuse, so the energy, the surcharge and
    // the count wait for its answer.
    if (result == USE_SLOT_RET::OK)
        result = m_Skill.ProcUserSkill(card, packet, UseSlotSkill, SendSkill);
    if (result != USE_SLOT_RET::OK) return result;

    m_ActorHQ->m_fEnergy -= cost;
    // Each successful cast raises the card's surcharge by the row's step: from 0 with a step of 2
    // it becomes 2, then 4. This cast's cost was read before, so the rise does not touch it. The
    // sum is computed as int, hence the cast back.
    card.m_sUseCostAdd = static_cast<int16_t>(card.m_sUseCostAdd + row->m_sUseCostAdd);
    m_Stats.Increase_UseSkillCount(row->m_nRefID);
    return USE_SLOT_RET::OK;
}

// Only the verdict leaves this method. The position is a local copy, and the request goes on to
// `ProcUserSkill` unchanged.
USE_SLOT_RET CTeam::CheckSkillPlacement(const CRefSkill& row, const C_PVP_MATCH_USE_SLOT& request) {
    CVector3 position = request.vecTargetPos.Getc();
    switch (row.m_UseMethod) {
        case CARD_USE_METHOD::NONE:
        case CARD_USE_METHOD::HOLD: return USE_SLOT_RET::OK;
        case CARD_USE_METHOD::SIMPLE: position.z = m_SpawnGrid.SpawnPosZ(); break;
        case CARD_USE_METHOD::SELECT:
        case CARD_USE_METHOD::IN_SIGHT: break;
        default: return USE_SLOT_RET::INVALID_SPAWN_POSITION;
    }
    // With a point from the player that point must lie in the skill's area; without one, the area
    // must be able to yield a random point.
    if (request.bUseUserPosition) return CheckArea(row.m_btAreaIdx, position);
    const bool found = m_SpawnGrid.GetRandomSpawnPos(m_TeamFlag, row.m_btAreaIdx, position);
    return found ? USE_SLOT_RET::OK : USE_SLOT_RET::NOT_ENOUGH_SPAWN;
}

USE_SLOT_RET CTeam::CheckArea(uint8_t area, const CVector3& position) const {
    return m_SpawnGrid.IsIn(m_TeamFlag, area, position) ? USE_SLOT_RET::OK
                                                        : USE_SLOT_RET::INVALID_SPAWN_POSITION;
}

// Energy is fractional and equality is enough: 5.0 pays a cost of 5, while 4.9 does not.
bool CTeam::CanAfford(int cost) const { return m_ActorHQ->m_fEnergy >= static_cast<float>(cost); }

}  // namespace BattleServer
