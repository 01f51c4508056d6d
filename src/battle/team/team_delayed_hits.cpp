// Landing a team's delayed shots and user skills. Their damage is reported as the Queen's attack.
#include "battle/actor/queen.h"
#include "battle/room/match_event_packet.h"
#include "battle/team/team.h"
#include "net/protocol/battle/skill_messages.h"

namespace BattleServer {
namespace {

constexpr int kNoTarget = -1;

/// Removes the entries whose time has come, and returns them in order.
template <typename Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& waiting) {
    std::vector<Entry> due;
    if (waiting.empty()) return due;
    // The clock is read once, so that the copy and the erase agree on which entries are due. With
    // a reading for each pass, an entry that fell due between them would be erased without being
    // returned.
    const core::DateTime now = core::Clock::UtcNow();
    const auto is_due = [&](const Entry& entry) { return entry.m_Time <= now; };
    std::ranges::copy_if(waiting, std::back_inserter(due), is_due);
    std::erase_if(waiting, is_due);
    return due;
}

}  // namespace

void CTeam::ProcProjectile(const ActorMap& enemies) {
    for (const CProjectileData& shot : TakeDue(m_listProjectileData)) {
        const auto target = enemies.Get(shot.m_nTargetIdx);
        // The shot has already left the waiting list, so a skip here drops it for good. The strike
        // is added after this test, so a shot that finds no valid target leaves no strike behind.
        if (!target || target->IsDead() || target->InnerShield()) continue;
        PAttackDemage& strike =
            AddStrike(m_ActorHQ->m_listAttackDemage, *shot.m_Prj, shot.m_vecEffectPos);
        ReportQueenHit(strike, *target, target->CalcDemage(shot.m_nAddAbRet, 1, *shot.m_refUnit));
    }
}

void CTeam::ProcSlotSkill(CMatchEventPacket& events, const ActorMap& enemies) {
    // ReportQueenHit fills this field only while it holds kNoTarget. Without the reset, the target
    // of an earlier call would stay and be reported for the new hits.
    m_ActorHQ->m_nUnitIdxAttackTarget = kNoTarget;
    for (const CSlotSkillData& skill : TakeDue(m_listUserSkillData)) {
        switch (skill.m_EffectType) {
            case EFFECT_TYPE::ADD_DAMAGE:
            case EFFECT_TYPE::FROST_NOVA:
            case EFFECT_TYPE::SHOCK_WAVE: UserSkillDamage(skill, enemies); break;
            case EFFECT_TYPE::MASS_TELEPORT: MassTeleport(events, enemies); break;
            // Skills of other types were taken off the list as well, so they end here without
            // effect.
            default: break;
        }
    }
}

void CTeam::UserSkillDamage(const CSlotSkillData& sq, const ActorMap& dicTargetTemp) {
    // The value becomes an integer once, before the loops, so each part and each enemy starts from
    // the same attack.
    const int attack = core::Truncate(sq.m_refSkill->GetBuffDemageValue());
    for (const auto& [id, part] : sq.m_refSkill->m_Projectile->m_dicProjectileUnit) {
        // A part with a hit count below 1 deals no damage and gets no strike.
        if (part->m_sHitCount < 1) continue;
        PAttackDemage& strike = AddStrike(m_ActorHQ->m_listAttackDemage, *part, sq.m_vecEffectPos);
        for (const auto& [index, enemy] : dicTargetTemp) {
            if (enemy->IsDead() || enemy->InnerShield()) continue;
            // A negative result means that the enemy is out of the part's reach. Zero still counts
            // as a hit.
            if (CProjectileUnit::IsDist(sq.m_vecEffectPos, enemy->m_vecPosition,
                                        part->m_vecColScl.x, enemy->m_refUnit->m_fRadius) < 0)
                continue;
            ReportQueenHit(strike, *enemy, enemy->CalcDemage(attack, 1, *m_ActorHQ->m_refUnit));
        }
    }
}

void CTeam::ReportQueenHit(PAttackDemage& strike, const CActor& target, int damage) {
    AddHit(strike, target, damage);
    int& reported_target = m_ActorHQ->m_nUnitIdxAttackTarget;
    // The first hit decides the target. If units 7 and 9 are hit in that order, the Queen reports
    // 7, while the strike holds both hits.
    if (reported_target == kNoTarget) reported_target = target.m_nUnitIdx;
    // For every hit, whatever the target was: a client never learns of damage that is left out.
    m_ActorHQ->ChangeState(UNIT_STATE::ATTACK, true);
}

void CTeam::MassTeleport(CMatchEventPacket& events, const ActorMap& enemies) {
    const CSkill_MassTeleport& teleport = m_Skill.m_SkillMassTeleport;
    auto packet = std::make_shared<PVP_C_SKILL_MASSTELEPORT>();
    packet->SkillBase.bTeam = ToByte(m_TeamFlag);
    packet->SkillBase.lCardIdx = teleport.m_CardIdx;
    packet->vecTargetPosition.Set(teleport.m_vecFrom);
    packet->vecRecallPosition.Set(teleport.m_vecTo);

    for (const auto& [index, actor] : m_dicActor) {
        // A dead actor whose die action is set still passes as alive and is teleported with the
        // others.
        const bool alive = !actor->IsDead() || actor->m_bDieAction;
        if (!alive || actor == m_ActorHQ || !teleport.IsActivate(*actor)) continue;
        packet->arrUnitInfo.AddNew() = actor->BaseInfo();
        for (const auto& [enemy_index, enemy] : enemies) {
            // This is reached just for units that are teleported, so enemies chasing the Queen or
            // a unit that stays behind are left alone.
            if (enemy->m_nUnitIdxChaseTarget == index) enemy->ExecuteMove();
        }
    }
    // The message goes out even when no unit qualified. Its unit list is then empty.
    events.listSkillMassTeleport.push_back(std::move(packet));
}

}  // namespace BattleServer
