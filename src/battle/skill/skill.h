// A team's user skills: casting them, and the effects that work on the team, whoever cast them.
#pragma once

#include "battle/skill/skill_slots.h"

namespace BattleServer {

class CSkill {
public:
    /// Casts a skill card that the team has accepted. `OutSendSkill` is the message that shows it
    /// to both players, if there is one.
    USE_SLOT_RET ProcUserSkill(const PVPServer::CCard& card, const C_PVP_MATCH_USE_SLOT& packet,
                               PUseSlotSkill& UseSlotSkill, PacketPtr& OutSendSkill);

    /// Once per second.
    void ApplyToQueen(CActorQueen& queen);
    /// Once per tick for each unit and tower, followed by `ApplyFrostNova`.
    void ApplyToUnit(CActor& unit);
    /// True when the unit is caught by a frost nova in this tick.
    bool ApplyFrostNova(CActor& unit);
    /// After all units have had their turn.
    void DisarmPulses();

    /// No card can be played, no skill card can be played, and no energy is gained.
    CSkill_TimeEffect m_SkillOutOfControl;
    CSkill_TimeEffect m_SkillBlockade;
    CSkill_TimeEffect m_SkillResourceBlockade;
    CSkill_ObjectTimeEffect m_SkillEnergyShield;
    /// Hides enemies from this team.
    CSkill_ObjectTimeEffect m_SkillSmokeBomb;
    CSkill_MassTeleport m_SkillMassTeleport;
    CTeam* m_Team = nullptr;

private:
    struct Cast;

    USE_SLOT_RET CastOnQueen(Cast& cast);
    USE_SLOT_RET CastOverwork(Cast& cast);
    USE_SLOT_RET CastOnField(Cast& cast);
    USE_SLOT_RET CastMassTeleport(Cast& cast);
    void Skill_ADD_Q(const CVector3& vecPosition, const std::shared_ptr<CRefSkill>& refSkill);
    USE_SLOT_RET Skill_SURPRISE_ATTACK(const C_PVP_MATCH_USE_SLOT& packet,
                                       PUseSlotSkill& UseSlotSkill);

    void ApplyEachSecond(CActor& unit);
    void ApplyEnergyShield(CActor& unit);
    void ApplyNeutralization(CActor& tower);
    void ApplyStickyBomb(CActor& unit);

    CSkill_ObjectTimeEffect m_SkillHealingWave;
    // These boost a unit for as long as it stands in the area.
    CSkill_ObjectTimeEffect m_SkillPowerUp;
    CSkill_ObjectTimeEffect m_SkillDefenseUp;
    CSkill_ObjectTimeEffect m_SkillSpeedUp;
    // These put a timed buff on the units that stand in the area when they are cast.
    CSkill_ObjectStatEffect m_SkillPowerUp_B;
    CSkill_ObjectStatEffect m_SkillDefenseUp_B;
    CSkill_ObjectStatEffect m_SkillDefenseDown;
    CSkill_ObjectStatEffect m_SkillSpeedUp_B;
    CSkill_ObjectStatEffect m_SkillEnergyShield_B;
    CSkill_ObjectStatEffect m_SkillFrostNova;
    /// Speeds up the whole team, wherever it was cast.
    CSkill_ObjectTimeEffect m_SkillSpeedUp_C;
    CSkill_ObjectTimeEffect m_SkillTowerNeutralization;
    CSkill_ObjectTimeEffect m_SkillStickyBomb;
    /// Energy that was advanced, and is paid back from the regeneration.
    CSkill_StatEffect m_SkillOverwork22;
    CSkill_StatOverwork24 m_SkillOverwork24;
};

}  // namespace BattleServer
