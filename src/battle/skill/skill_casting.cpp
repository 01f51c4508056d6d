// What each kind of user skill does when it is cast, and the message that shows it.
#include "battle/actor/first_part.h"
#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "battle/session/match_requests.h"
#include "net/protocol/battle/play_messages.h"
#include "net/protocol/battle/skill_messages.h"
#include "net/protocol/battle/use_slot_text.h"

namespace BattleServer {
namespace {

// The share is taken from the HP that the Queen has now, not from her maximum.
constexpr float kOverworkShareOfHP = 0.9f;
/// How far in front of a Queen teleported units arrive.
constexpr float kTeleportDistanceFromQueen = 15;

}  // namespace

/// One skill being cast.
struct CSkill::Cast {
    /// Makes the result message, which is at `position` if it has one.
    template <typename Packet>
    Packet& Show() {
        auto packet = std::make_shared<Packet>();
        packet->SkillBase.bTeam = ToByte(team);
        packet->SkillBase.lCardIdx = card_id;
        // The position is copied at this moment, so a cast that changes `position` has to do so
        // before it calls `Show`.
        if constexpr (std::is_base_of_v<PositionedSkillResult, Packet>)
            packet->vecPosition.Set(position);
        // `message` shares the packet, so the returned reference stays good while the caller fills
        // in further fields. A second call would replace the first message.
        message = packet;
        return *packet;
    }

    /// Puts the skill into an area slot, and shows it.
    template <typename Packet>
    void Place(auto& slot) {
        // Copies `row` instead of moving it, because a cast may need it again. The slot may be a
        // timed area or a pulse; both take a position and a row.
        slot.Set(position, row);
        Show<Packet>();
    }

    /// Puts the skill into a timed slot, and shows it.
    template <typename Packet>
    void Impose(CSkill_TimeEffect& slot) {
        // These slots have no position: they hold for the whole team until the duration is over.
        slot.Set(row->m_fDuration);
        Show<Packet>();
    }

    TEAM team;
    ObjectId card_id;
    std::shared_ptr<CRefSkill> row;
    // Starts as the point that the player aimed at. The Queen's shield replaces it with her own
    // position.
    CVector3 position;
    // Null until `Show` is called, and still null after a cast that has nothing to show.
    PacketPtr message;
};

USE_SLOT_RET CSkill::ProcUserSkill(const PVPServer::CCard& card, const C_PVP_MATCH_USE_SLOT& packet,
                                   PUseSlotSkill& UseSlotSkill, PacketPtr& OutSendSkill) {
    // The values fill the fields in the order of their declaration, and `message` stays null. The
    // card must have a skill row, as `row` is used unchecked from here on.
    Cast cast{m_Team->m_TeamFlag, card.m_lCardIdx, card.SkillRow(), packet.vecTargetPos.Getc()};
    // Set before the cast is tried, so the effect is named in `UseSlotSkill` even if the cast is
    // refused.
    UseSlotSkill.sEffectID = static_cast<int16_t>(cast.row->m_EffectType);

    USE_SLOT_RET result;
    switch (cast.row->m_EffectType) {
        case EFFECT_TYPE::INCREASE_MAXENERGY:
        case EFFECT_TYPE::INCREASE_ENERGY_REGEN:
        case EFFECT_TYPE::FULL_MAXENERGY:
        case EFFECT_TYPE::QUEEN_SHIELD: result = CastOnQueen(cast); break;
        case EFFECT_TYPE::OVERWORK_22:
        case EFFECT_TYPE::OVERWORK_23:
        case EFFECT_TYPE::OVERWORK_24: result = CastOverwork(cast); break;
        case EFFECT_TYPE::MASS_TELEPORT: result = CastMassTeleport(cast); break;
        case EFFECT_TYPE::SURPRISE_ATTACK:
            result = Skill_SURPRISE_ATTACK(packet, UseSlotSkill);
            // Made without looking at `result`, since the message is dropped below if the unit was
            // refused.
            cast.Show<PVP_C_SKILL_SURPRISEATTACK>();
            break;
        default: result = CastOnField(cast); break;
    }
    // A refused cast hands out no message, whatever it had prepared.
    OutSendSkill = result == USE_SLOT_RET::OK ? cast.message : nullptr;
    return result;
}

// These work on the caster's own Queen and can't be refused. The changes to her energy have no
// timer here, so they don't wear off by themselves.
USE_SLOT_RET CSkill::CastOnQueen(Cast& cast) {
    CActorQueen& queen = *m_Team->m_ActorHQ;
    const CRefSkill& row = *cast.row;

    switch (row.m_EffectType) {
        case EFFECT_TYPE::INCREASE_MAXENERGY: {
            // Adds whole points to the limit only: 10 with a skill value of 3.7 becomes 13, and
            // the energy she holds stays the same.
            queen.m_nMaxEnergy += core::Truncate(row.m_fSkillValue);
            auto& shown = cast.Show<PVP_C_SKILL_INCREASE_MAXENERGY>();
            shown.nMaxEnergy = queen.m_nMaxEnergy;
            shown.fEnergyRegen = queen.m_fEnergyRegen;
            break;
        }
        case EFFECT_TYPE::INCREASE_ENERGY_REGEN:
            queen.m_fEnergyRegen += row.m_fSkillValue;
            cast.Show<PVP_C_SKILL_INCREASE_ENERGYREGEN>().fEnergyRegen = queen.m_fEnergyRegen;
            break;
        case EFFECT_TYPE::FULL_MAXENERGY: {
            // Replaces the limit instead of adding to it, then fills her up. With a value of 20, a
            // limit of 10 becomes 20 and so does her energy; a higher limit would be lowered to
            // 20.
            queen.m_nMaxEnergy = core::Truncate(row.m_fSkillValue);
            queen.m_fEnergy = static_cast<float>(queen.m_nMaxEnergy);
            auto& shown = cast.Show<PVP_C_SKILL_FULL_MAXENERGY>();
            shown.nMaxEnergy = queen.m_nMaxEnergy;
            shown.nEnergy = queen.WholeEnergy();
            break;
        }
        case EFFECT_TYPE::QUEEN_SHIELD:
            // The shield goes where the Queen stands, not where the player aimed. This comes
            // before `Create` and `Show`, which both use the position.
            cast.position = queen.m_vecPosition;
            m_Team->m_MgrShield.Create(cast.position, row.m_Projectile->GetFirstProjColSclX(),
                                       row.m_fDuration);
            cast.Show<PVP_C_SKILL_QUEEN_SHIELD>();
            break;
        default: break;
    }
    return USE_SLOT_RET::OK;
}

USE_SLOT_RET CSkill::CastOverwork(Cast& cast) {
    CActorQueen& queen = *m_Team->m_ActorHQ;
    const CRefSkill& row = *cast.row;
    const bool has_grade = queen.m_QueenUpgrade.GetCurGrade() >= row.m_bNeedGrade;
    const int advance = core::Truncate(row.m_fEffectValue);

    switch (row.m_EffectType) {
        case EFFECT_TYPE::OVERWORK_22:
            // The grade is checked before anything changes, so a refused cast leaves neither
            // energy nor debt behind.
            if (!has_grade) return USE_SLOT_RET::INVALID_QUEEN_GRADE;
            // The advance is recorded as a debt and paid out at once. `ApplyToQueen` then blocks
            // her regeneration while it is worked off: 8 advanced at a regeneration of 3 goes 8,
            // 5, 2, -1, which is three blocked seconds.
            m_SkillOverwork22.Set(advance);
            queen.AddEnergy(static_cast<float>(advance));
            cast.Show<PVP_C_SKILL_OVERWORK22>().nEnergy = queen.WholeEnergy();
            break;
        case EFFECT_TYPE::OVERWORK_23: {
            // The loss is cut to whole points: 1000 HP lose 900 and keep 100, 9 HP lose 8 and keep
            // 1, and 1 HP loses nothing.
            queen.m_nCurHP -=
                core::Truncate(static_cast<float>(queen.m_nCurHP) * kOverworkShareOfHP);
            queen.AddEnergy(static_cast<float>(advance));
            auto& shown = cast.Show<PVP_C_SKILL_OVERWORK23>();
            shown.nEnergy = queen.WholeEnergy();
            shown.nQueenHP = queen.m_nCurHP;
            break;
        }
        case EFFECT_TYPE::OVERWORK_24:
            if (!has_grade) return USE_SLOT_RET::INVALID_QUEEN_GRADE;
            // Starts the boosted period. The exhaustion that follows it comes from
            // `CSkill_StatOverwork24::IsActivate`.
            m_SkillOverwork24.Set(row);
            cast.Show<PVP_C_SKILL_OVERWORK24>();
            break;
        default: break;
    }
    return USE_SLOT_RET::OK;
}

USE_SLOT_RET CSkill::CastOnField(Cast& cast) {
    using enum EFFECT_TYPE;
    // Each `CSkill` works on its own team, so a harmful effect goes into the enemy's slot and a
    // helpful one into the caster's. Putting one into the wrong object would turn it against the
    // wrong side.
    CSkill& enemy = m_Team->TeamTarget().m_Skill;
    switch (cast.row->m_EffectType) {
        // The message goes out now, but the hit is only queued here and falls due after the
        // projectile's delay.
        case ADD_DAMAGE:
            Skill_ADD_Q(cast.position, cast.row);
            cast.Show<PVP_C_SKILL_NUCLEAR>();
            break;
        case SHOCK_WAVE:
            Skill_ADD_Q(cast.position, cast.row);
            cast.Show<PVP_C_SKILL_SHOCK_WAVE>();
            break;
        // Does two things: it queues the hit like the cases above, and arms the pulse that freezes
        // the enemy's units.
        case FROST_NOVA:
            Skill_ADD_Q(cast.position, cast.row);
            cast.Place<PVP_C_SKILL_FROST_NOVA>(enemy.m_SkillFrostNova);
            break;
        case SMOKE_BOMB:
            // The smoke works on both teams. The enemy's slot is set directly, because `Place` on
            // the caster's own slot already makes the one message.
            enemy.m_SkillSmokeBomb.Set(cast.position, cast.row);
            cast.Place<PVP_C_SKILL_SMOKEBOMB>(m_SkillSmokeBomb);
            break;

        case OUT_OF_CONTROL:
            cast.Impose<PVP_C_SKILL_OUTOFCONTROL>(enemy.m_SkillOutOfControl);
            break;
        case SKILL_BLOCKADE: cast.Impose<PVP_C_SKILL_BLOCKADE>(enemy.m_SkillBlockade); break;
        case RESOURCE_BLOCKADE:
            cast.Impose<PVP_C_SKILL_RESOURCEBLOCKADE>(enemy.m_SkillResourceBlockade);
            break;
        case TOWER_NEUTRALIZATION:
            cast.Place<PVP_C_SKILL_TOWERNEUTRALIZATION>(enemy.m_SkillTowerNeutralization);
            break;
        case STICKY_BOMB: cast.Place<PVP_C_SKILL_STICKY_BOMB>(enemy.m_SkillStickyBomb); break;
        case DEFENSE_DOWN: cast.Place<PVP_C_SKILL_DEFENSEDOWN>(enemy.m_SkillDefenseDown); break;

        case HEALING_WAVE: cast.Place<PVP_C_SKILL_HEALINGWAVE>(m_SkillHealingWave); break;
        case ENERGY_SHIELD: cast.Place<PVP_C_SKILL_ENERGYSHIELD>(m_SkillEnergyShield); break;
        case POWER_UP: cast.Place<PVP_C_SKILL_POWERUP>(m_SkillPowerUp); break;
        case DEFENSE_UP: cast.Place<PVP_C_SKILL_DEFENSEUP>(m_SkillDefenseUp); break;
        case SPEED_UP: cast.Place<PVP_C_SKILL_SPEEDUP>(m_SkillSpeedUp); break;
        // Shares its message type with `SPEED_UP`, but fills another slot, which is applied
        // without regard to position.
        case SPEED_UP_C: cast.Place<PVP_C_SKILL_SPEEDUP>(m_SkillSpeedUp_C); break;
        // The `_B` slots are pulses: they stay armed until `DisarmPulses` runs after the units
        // have had their turn.
        case POWER_UP_B: cast.Place<PVP_C_SKILL_POWERUP_B>(m_SkillPowerUp_B); break;
        case DEFENSE_UP_B: cast.Place<PVP_C_SKILL_DEFENSEUP_B>(m_SkillDefenseUp_B); break;
        case SPEED_UP_B: cast.Place<PVP_C_SKILL_SPEEDUP_B>(m_SkillSpeedUp_B); break;
        case ENERGY_SHIELD_B: cast.Place<PVP_C_SKILL_ENERGYSHIELD_B>(m_SkillEnergyShield_B); break;

        case UNIT_CRUSH: cast.Show<PVP_C_SKILL_UNITCRUSH>(); break;
        case ENERTGY_BARRIER: break;
        default: CommonSvr::CExCheck::AssertXLog(false, "default"); break;
    }
    return USE_SLOT_RET::OK;
}

// From the caster's half units go to the enemy Queen; from the other half they come home.
USE_SLOT_RET CSkill::CastMassTeleport(Cast& cast) {
    const auto area = RequireFirstPart(cast.row->m_Projectile.get());
    if (!area) return USE_SLOT_RET::NOT_EXIT_CARD;

    const CVector3 from = cast.position;
    // A team that moves towards positive z has its home at negative z. With a forward value of 1,
    // a cast at z -20 is in its own half, so the enemy is the host. If the enemy Queen stands at z
    // 40 and her forward value is -1, the units arrive at 40 - 15 = 25.
    const bool in_own_half = (from.z <= 0) == (m_Team->m_fZMoveForward > 0);
    const CTeam& host = in_own_half ? m_Team->TeamTarget() : *m_Team;
    const CVector3 to{
        from.x, from.y,
        host.m_ActorHQ->m_vecPosition.z + kTeleportDistanceFromQueen * host.m_fZMoveForward};
    // The range is cut to a whole number, so 7.8 becomes 7. The last argument has to be `from -
    // to`, because `CSkill_MassTeleport::IsActivate` subtracts it: -20 - (-45) = 25.
    m_SkillMassTeleport.Set(cast.card_id, std::trunc(area->m_vecColScl.x), from, to, from - to);
    Skill_ADD_Q(from, cast.row);

    auto& shown = cast.Show<PVP_C_SKILL_MASSTELEPORT>();
    shown.bEffect = true;
    shown.vecTargetPosition.Set(from);
    shown.vecRecallPosition.Set(to);
    return USE_SLOT_RET::OK;
}

void CSkill::Skill_ADD_Q(const CVector3& vecPosition, const std::shared_ptr<CRefSkill>& refSkill) {
    const auto root = RequireFirstPart(refSkill->m_Projectile.get());
    // Without a first part there is no hit delay to go by, so nothing is queued.
    if (!root) return;
    m_Team->AddUserSkillData(
        {refSkill->m_EffectType, refSkill, vecPosition, SecondsFromNow(root->m_fHitDelay)});
}

// The unit is played, paid for and answered like any other.
USE_SLOT_RET CSkill::Skill_SURPRISE_ATTACK(const C_PVP_MATCH_USE_SLOT& packet,
                                           PUseSlotSkill& UseSlotSkill) {
    // Found by the team's flag, so this works the same for a side that the computer plays.
    PVPServer::CConnection& caster = *m_Team->m_BattleRoom->GetCon(m_Team->m_TeamFlag);
    const auto card = caster.Session().m_MgrCard.GetCard(packet.lRelateCardIdx);
    // The related card has to exist and be a unit; otherwise the cast is refused before any unit
    // is played.
    if (!card || !card->UnitRow()) return USE_SLOT_RET::NOT_EXIT_CARD;

    // A fresh request for the unit's card, aimed at the skill's target. Passing `packet` on would
    // name the skill card instead.
    C_PVP_MATCH_USE_SLOT request;
    request.lCardIdx = card->m_lCardIdx;
    request.vecTargetPos = packet.vecTargetPos;
    request.bUseUserPosition = true;
    // `UseUnit` sends its own answer, so the players hear of the unit before they hear of the
    // skill. It also expects the room to be locked already.
    const USE_SLOT_RET result = PVPServer::CtsMatch::UseUnit(caster, card, request);

    UseSlotSkill.strValue = Protocol::CUseSlot_NONE::ToString();
    UseSlotSkill.sParserType = static_cast<int16_t>(CARD_PARSER_TYPE::NONE);
    return result;
}

}  // namespace BattleServer
