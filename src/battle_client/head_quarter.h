// One team in the battle on screen: its player, card slots, Queen and units, as the server last
// reported them.
#pragma once

#include <map>

#include <memory>
#include <string>
#include <vector>

#include "app/resources/resource_pool.h"
#include "battle_client/messages.h"
#include "engine/math/math.h"
#include "engine/objects/ref.h"
#include "net/packet/fields.h"
#include "net/protocol/battle/play_messages.h"
#include "net/protocol/battle/skill_messages.h"

class BiCommand;
class BiProjectile;
class BiUnit;
struct BiStats;

/// It only lists views; the resource pool owns them. What concerns the Queen throws `core::Error`
/// while there is none.
class BiHeadQuarter {
public:
    using Commands = std::vector<std::shared_ptr<BiCommand>>;

    /// The units that a team may have on the field, the Queen included: five times the heaviest
    /// honest field. A team that spends all the energy of a five-minute match (300 at the start,
    /// 15 a second, 20.5 with both of the Queen's regeneration upgrades) on the cheapest unit (30)
    /// has some 215 on the field if none falls, 250 with what its units give back. A message that
    /// would make more is refused as one that spends its work budget is.
    static constexpr size_t kMostUnits = 1'250;

    // Setting up
    /// Throws `core::Error` when the pool has no view for the card.
    void PrepareQueen(ObjectId netID, int unitID, engine::Vec3 pos);
    /// Replaces a command in the same slot.
    void SetCommand(std::shared_ptr<BiCommand> command);

    // The course of a battle
    void BeginCommand();
    void Update();
    /// Every unit but the Queen stands still.
    void Stop();
    void End();
    void DisableAllProjectiles();
    void Reset();
    void Restart(const Protocol::CPVPPacket::CSingleLoadStart& packet);
    /// Takes every unit but the Queen off the field.
    void FieldClear();
    void Clear();

    // The server's events
    /// A unit that is on the field already is not made again, unless it is a tower that was
    /// shown while it was built.
    void SpawnUnit(const Protocol::CPVPPacket::PUnitCreate& netData, uint8_t state);
    void ReconnectSpawn(ObjectId netID, int unitID, engine::Vec3 pos, int hp, int refID);
    /// Whether the card's units are Queens. Each team has its own, made at the battle's start, and
    /// a unit of such a card that a message asks for is not placed: a Queen is never recycled, so
    /// a copy of one would stay on the field when it is cleared.
    static bool MakesAQueen(ObjectId card);
    /// Each card's units that a message will place, and its views that the message frees first.
    using Views = std::map<ObjectId, std::pair<size_t, size_t>>;
    /// Pays for the views that placing them makes anew, the copies of those that no view in the
    /// pool serves, before any is made, and refuses the message, as one that passes its budget,
    /// where the field could not hold them all (`what` says whose). Returns what the copies will
    /// charge, paid for already.
    static uint64_t PayForViews(const Views& views, const char* what);
    void UseSlot(const Protocol::CPVPPacket::PVP_C_MATCH_USE_SLOT& packet);
    void Skill_QueenUpgrade(const Protocol::CPVPPacket::PVP_C_QUEEN_UPGRADE& packet);
    void Apply_QueenUpgradeEffect(int type, float value);

    // Skills that show their card's effect at a point. What they do arrives as unit events.
#define SKILL_AT_POINT(name, Message)                                                   \
    void name(const Protocol::CPVPPacket::Message& packet) {                            \
        ShowSkillAt(packet.SkillBase.lCardIdx, packet.vecPosition.Get<engine::Vec3>()); \
    }
    SKILL_AT_POINT(Skill_Nuclear, PVP_C_SKILL_NUCLEAR)
    SKILL_AT_POINT(Skill_QueenShield, PVP_C_SKILL_QUEEN_SHIELD)
    SKILL_AT_POINT(Skill_HealingWave, PVP_C_SKILL_HEALINGWAVE)
    SKILL_AT_POINT(Skill_EnergyShield, PVP_C_SKILL_ENERGYSHIELD)
    SKILL_AT_POINT(Skill_PowerUp, PVP_C_SKILL_POWERUP)
    SKILL_AT_POINT(Skill_DefenseUp, PVP_C_SKILL_DEFENSEUP)
    SKILL_AT_POINT(Skill_SpeedUp, PVP_C_SKILL_SPEEDUP)
    SKILL_AT_POINT(Skill_SurpriseAttack, PVP_C_SKILL_SURPRISEATTACK)
    SKILL_AT_POINT(Skill_TowerNeutralization, PVP_C_SKILL_TOWERNEUTRALIZATION)
    SKILL_AT_POINT(Skill_SmokeBomb, PVP_C_SKILL_SMOKEBOMB)
    SKILL_AT_POINT(Skill_UnitCrush, PVP_C_SKILL_UNITCRUSH)
    SKILL_AT_POINT(Skill_PowerUp_B, PVP_C_SKILL_POWERUP_B)
    SKILL_AT_POINT(Skill_DefenseUp_B, PVP_C_SKILL_DEFENSEUP_B)
    SKILL_AT_POINT(Skill_SpeedUp_B, PVP_C_SKILL_SPEEDUP_B)
    SKILL_AT_POINT(Skill_EnergyShield_B, PVP_C_SKILL_ENERGYSHIELD_B)
    SKILL_AT_POINT(Skill_StickyBomb, PVP_C_SKILL_STICKY_BOMB)
    SKILL_AT_POINT(Skill_FrostNova, PVP_C_SKILL_FROST_NOVA)
    SKILL_AT_POINT(Skill_ShockWave, PVP_C_SKILL_SHOCK_WAVE)
    SKILL_AT_POINT(Skill_DefenseDown, PVP_C_SKILL_DEFENSEDOWN)
#undef SKILL_AT_POINT

    // Skills that show only in the energy bar
    void Skill_IncreaseMaxEnergy(
        const Protocol::CPVPPacket::PVP_C_SKILL_INCREASE_MAXENERGY& packet);
    void Skill_IncreaseEnergyRegen(
        const Protocol::CPVPPacket::PVP_C_SKILL_INCREASE_ENERGYREGEN& packet);
    void Skill_FullMaxEnergy(const Protocol::CPVPPacket::PVP_C_SKILL_FULL_MAXENERGY& packet);

    // Skills that overwork the Queen, and are shown over her
    void Skill_OverWork22(const Protocol::CPVPPacket::PVP_C_SKILL_OVERWORK22& packet);
    void Skill_OverWork23(const Protocol::CPVPPacket::PVP_C_SKILL_OVERWORK23& packet);
    void Skill_OverWork24(const Protocol::CPVPPacket::PVP_C_SKILL_OVERWORK24& packet);

    /// The first of its two messages shows the effect, and the second moves the units.
    void Skill_MassTeleport(const Protocol::CPVPPacket::PVP_C_SKILL_MASSTELEPORT& packet);

    // Skills that hinder the whole of the other team
    void Skill_OutofControl(const Protocol::CPVPPacket::PVP_C_SKILL_OUTOFCONTROL& packet);
    void Skill_Blockade(const Protocol::CPVPPacket::PVP_C_SKILL_BLOCKADE& packet);
    void Skill_ResourceBlockade(const Protocol::CPVPPacket::PVP_C_SKILL_RESOURCEBLOCKADE& packet);

    // Called by the views
    /// Only the player's own projectiles that give sight are listed.
    void SpawnProj(BiProjectile& proj);
    void DismissProj(BiProjectile& proj);
    /// The Queen stays listed.
    void RemoveUnit(BiUnit& unit);

    int GetQueenLife() const;
    void SetQueenLife(int hp);
    int GetQueenMaxLife() const;
    float GetNormalizedQueenLife() const;
    int GetQueenEnergy() const;
    void SetQueenEnergy(int energy);
    int GetQueenMaxEnergy() const;
    void SetQueenMaxEnergy(int energy);
    float GetQueenEnergyRegen() const;
    void SetQueenEnergyRegen(float regen);
    float GetNormalizedQueenEnergy() const;
    engine::Vec3 GetQueenPos() const;
    /// A z far along the direction in which the team attacks.
    float GetForwardZ() const;

    int GetTotalUnit() const { return static_cast<int>(spawnedUnitList.size()); }
    const Commands& GetCommandList() const { return commandList; }
    // Null when the team has none of that id.
    engine::Ref<BiUnit> FindUnit(int unitID) const;
    std::shared_ptr<BiCommand> FindCommand(ObjectId card) const;

    uint8_t Team = 0;
    std::string Nick, Clan;
    int ClanMarkID = 0;
    /// PVP points.
    int Score = 0;
    Commands commandList;
    engine::Ref<BiUnit> queen;
    /// With the Queen.
    std::vector<engine::Ref<BiUnit>> spawnedUnitList;
    std::vector<engine::Ref<BiProjectile>> spawnedProjList;

private:
    /// Ends the handling of the message when the team has `kMostUnits` on the field.
    void RequireRoom() const;

    /// The name of the card's effect; empty when the card is no skill of this team.
    std::string SkillEffectOf(ObjectId card) const;
    /// Pays for `shots` copies of the card's effect that the message will show, before it changes
    /// anything: while it lives they draw on that payment, or, where the field cannot take them
    /// all, none of them is made.
    CiResourcePool::WholeCopies PayForSkillShots(ObjectId card, size_t shots) const;
    /// Null when the card is no skill of this team, or has no effect.
    engine::Ref<BiProjectile> TakeSkillEffect(ObjectId card) const;
    /// Of a message that has paid for it.
    void FireSkillEffectAt(ObjectId card, engine::Vec3 position) const;
    /// For a message that shows nothing else and changes nothing.
    void ShowSkillAt(ObjectId card, engine::Vec3 position) const;
    /// Each player mostly looks at their own end of the field, and both need to see it.
    void ShowSkillOverBothQueens(ObjectId card) const;
};
