// The messages for the results of user skills. A skill is played like any card, so the requests are
// empty.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/battle/records.h"

namespace Protocol::CPVPPacket {

/// What every skill's result starts with.
struct SkillResult : CPacketUnit {
    using CPacketUnit::CPacketUnit;

    // Every result below names this field first in its NET_MESSAGE list, ahead of its own fields.
    // Inherited fields are listed there just like declared ones, so a new result should list
    // SkillBase itself.
    PUserSkillBase SkillBase;
};

/// The result of a skill that is shown where it was aimed.
struct PositionedSkillResult : SkillResult {
    using SkillResult::SkillResult;

    // Listed right after SkillBase by each result that uses this base. It has no initializer,
    // unlike the number fields below, so its start value is whatever PVector's default constructor
    // gives.
    PVector vecPosition;
};

// Ids come in pairs: a request has an even number under SUP::C_PVP and its result the next odd
// number under SUP::PVP_C, here 280 and 281. The run goes on without a gap to 340 and 341. Both
// ends must agree on the numbers, so inserting a pair in the middle would change what the later
// ids mean.
struct C_PVP_SKILL_NORMAL : Message<SUP::C_PVP, 280> {
    NET_MESSAGE(C_PVP_SKILL_NORMAL);
};

// The third template argument is the base that supplies the shared fields; the requests leave it
// out. This result adds nothing to SkillBase.
struct PVP_C_SKILL_NORMAL : Message<SUP::PVP_C, 281, SkillResult> {
    NET_MESSAGE(PVP_C_SKILL_NORMAL, SkillBase);
};

struct C_PVP_SKILL_NUCLEAR : Message<SUP::C_PVP, 282> {
    NET_MESSAGE(C_PVP_SKILL_NUCLEAR);
};

// Both fields come from PositionedSkillResult, so the body only has to list them. The other
// results with this base repeat the shape under their own name and id.
struct PVP_C_SKILL_NUCLEAR : Message<SUP::PVP_C, 283, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_NUCLEAR, SkillBase, vecPosition);
};

struct C_PVP_SKILL_INCREASE_MAXENERGY : Message<SUP::C_PVP, 284> {
    NET_MESSAGE(C_PVP_SKILL_INCREASE_MAXENERGY);
};

// Carries an integer maximum and then a float regeneration, the order and types in which
// CUseSlot_HQ_ENERGY reads a card text such as "12,0.5".
struct PVP_C_SKILL_INCREASE_MAXENERGY : Message<SUP::PVP_C, 285, SkillResult> {
    PInteger nMaxEnergy = 0;
    PFloat fEnergyRegen = 0;

    // Declaring a field does not put it in this list, so a new one has to be named here as well.
    NET_MESSAGE(PVP_C_SKILL_INCREASE_MAXENERGY, SkillBase, nMaxEnergy, fEnergyRegen);
};

struct C_PVP_SKILL_INCREASE_ENERGYREGEN : Message<SUP::C_PVP, 286> {
    NET_MESSAGE(C_PVP_SKILL_INCREASE_ENERGYREGEN);
};

// Has no nMaxEnergy, unlike result 285, so a handler must leave the maximum as it is or take it
// from elsewhere.
struct PVP_C_SKILL_INCREASE_ENERGYREGEN : Message<SUP::PVP_C, 287, SkillResult> {
    PFloat fEnergyRegen = 0;
    NET_MESSAGE(PVP_C_SKILL_INCREASE_ENERGYREGEN, SkillBase, fEnergyRegen);
};

struct C_PVP_SKILL_FULL_MAXENERGY : Message<SUP::C_PVP, 288> {
    NET_MESSAGE(C_PVP_SKILL_FULL_MAXENERGY);
};

// The second value is the integer nEnergy, not the regeneration as in result 285, although both
// start with nMaxEnergy.
struct PVP_C_SKILL_FULL_MAXENERGY : Message<SUP::PVP_C, 289, SkillResult> {
    PInteger nMaxEnergy = 0;
    PInteger nEnergy = 0;

    NET_MESSAGE(PVP_C_SKILL_FULL_MAXENERGY, SkillBase, nMaxEnergy, nEnergy);
};

struct C_PVP_SKILL_QUEEN_SHIELD : Message<SUP::C_PVP, 290> {
    NET_MESSAGE(C_PVP_SKILL_QUEEN_SHIELD);
};

struct PVP_C_SKILL_QUEEN_SHIELD : Message<SUP::PVP_C, 291, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_QUEEN_SHIELD, SkillBase, vecPosition);
};

struct C_PVP_SKILL_OUTOFCONTROL : Message<SUP::C_PVP, 292> {
    NET_MESSAGE(C_PVP_SKILL_OUTOFCONTROL);
};

// Like results 295 and 297, this is SkillBase alone: there is no vecPosition to read.
struct PVP_C_SKILL_OUTOFCONTROL : Message<SUP::PVP_C, 293, SkillResult> {
    NET_MESSAGE(PVP_C_SKILL_OUTOFCONTROL, SkillBase);
};

struct C_PVP_SKILL_BLOCKADE : Message<SUP::C_PVP, 294> {
    NET_MESSAGE(C_PVP_SKILL_BLOCKADE);
};

struct PVP_C_SKILL_BLOCKADE : Message<SUP::PVP_C, 295, SkillResult> {
    NET_MESSAGE(PVP_C_SKILL_BLOCKADE, SkillBase);
};

struct C_PVP_SKILL_RESOURCEBLOCKADE : Message<SUP::C_PVP, 296> {
    NET_MESSAGE(C_PVP_SKILL_RESOURCEBLOCKADE);
};

struct PVP_C_SKILL_RESOURCEBLOCKADE : Message<SUP::PVP_C, 297, SkillResult> {
    NET_MESSAGE(PVP_C_SKILL_RESOURCEBLOCKADE, SkillBase);
};

struct C_PVP_SKILL_HEALINGWAVE : Message<SUP::C_PVP, 298> {
    NET_MESSAGE(C_PVP_SKILL_HEALINGWAVE);
};

struct PVP_C_SKILL_HEALINGWAVE : Message<SUP::PVP_C, 299, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_HEALINGWAVE, SkillBase, vecPosition);
};

struct C_PVP_SKILL_ENERGYSHIELD : Message<SUP::C_PVP, 300> {
    NET_MESSAGE(C_PVP_SKILL_ENERGYSHIELD);
};

struct PVP_C_SKILL_ENERGYSHIELD : Message<SUP::PVP_C, 301, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_ENERGYSHIELD, SkillBase, vecPosition);
};

struct C_PVP_SKILL_POWERUP : Message<SUP::C_PVP, 302> {
    NET_MESSAGE(C_PVP_SKILL_POWERUP);
};

struct PVP_C_SKILL_POWERUP : Message<SUP::PVP_C, 303, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_POWERUP, SkillBase, vecPosition);
};

struct C_PVP_SKILL_DEFENSEUP : Message<SUP::C_PVP, 304> {
    NET_MESSAGE(C_PVP_SKILL_DEFENSEUP);
};

struct PVP_C_SKILL_DEFENSEUP : Message<SUP::PVP_C, 305, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_DEFENSEUP, SkillBase, vecPosition);
};

struct C_PVP_SKILL_SPEEDUP : Message<SUP::C_PVP, 306> {
    NET_MESSAGE(C_PVP_SKILL_SPEEDUP);
};

struct PVP_C_SKILL_SPEEDUP : Message<SUP::PVP_C, 307, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_SPEEDUP, SkillBase, vecPosition);
};

struct C_PVP_SKILL_SURPRISEATTACK : Message<SUP::C_PVP, 308> {
    NET_MESSAGE(C_PVP_SKILL_SURPRISEATTACK);
};

struct PVP_C_SKILL_SURPRISEATTACK : Message<SUP::PVP_C, 309, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_SURPRISEATTACK, SkillBase, vecPosition);
};

struct C_PVP_SKILL_TOWERNEUTRALIZATION : Message<SUP::C_PVP, 310> {
    NET_MESSAGE(C_PVP_SKILL_TOWERNEUTRALIZATION);
};

struct PVP_C_SKILL_TOWERNEUTRALIZATION : Message<SUP::PVP_C, 311, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_TOWERNEUTRALIZATION, SkillBase, vecPosition);
};

struct C_PVP_SKILL_SMOKEBOMB : Message<SUP::C_PVP, 312> {
    NET_MESSAGE(C_PVP_SKILL_SMOKEBOMB);
};

struct PVP_C_SKILL_SMOKEBOMB : Message<SUP::PVP_C, 313, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_SMOKEBOMB, SkillBase, vecPosition);
};

struct C_PVP_SKILL_UNITCRUSH : Message<SUP::C_PVP, 314> {
    NET_MESSAGE(C_PVP_SKILL_UNITCRUSH);
};

struct PVP_C_SKILL_UNITCRUSH : Message<SUP::PVP_C, 315, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_UNITCRUSH, SkillBase, vecPosition);
};

struct C_PVP_SKILL_OVERWORK22 : Message<SUP::C_PVP, 316> {
    NET_MESSAGE(C_PVP_SKILL_OVERWORK22);
};

// The three OVERWORK results differ in layout: 317 adds nEnergy, 319 adds nEnergy and nQueenHP,
// and 321 adds nothing. Code that handles one cannot be reused for another without checking its
// fields.
struct PVP_C_SKILL_OVERWORK22 : Message<SUP::PVP_C, 317, SkillResult> {
    PInteger nEnergy = 0;
    NET_MESSAGE(PVP_C_SKILL_OVERWORK22, SkillBase, nEnergy);
};

struct C_PVP_SKILL_OVERWORK23 : Message<SUP::C_PVP, 318> {
    NET_MESSAGE(C_PVP_SKILL_OVERWORK23);
};

struct PVP_C_SKILL_OVERWORK23 : Message<SUP::PVP_C, 319, SkillResult> {
    PInteger nEnergy = 0;
    PInteger nQueenHP = 0;

    NET_MESSAGE(PVP_C_SKILL_OVERWORK23, SkillBase, nEnergy, nQueenHP);
};

struct C_PVP_SKILL_OVERWORK24 : Message<SUP::C_PVP, 320> {
    NET_MESSAGE(C_PVP_SKILL_OVERWORK24);
};

struct PVP_C_SKILL_OVERWORK24 : Message<SUP::PVP_C, 321, SkillResult> {
    NET_MESSAGE(PVP_C_SKILL_OVERWORK24, SkillBase);
};

struct C_PVP_SKILL_MASSTELEPORT : Message<SUP::C_PVP, 322> {
    NET_MESSAGE(C_PVP_SKILL_MASSTELEPORT);
};

// Has two places, a target and a recall position, so it derives from SkillResult and has no
// vecPosition; code written for PositionedSkillResult does not accept it.
struct PVP_C_SKILL_MASSTELEPORT : Message<SUP::PVP_C, 323, SkillResult> {
    PBool bEffect = false;
    PVector vecTargetPosition;
    PVector vecRecallPosition;
    // The only array declared in these results, so one message can describe several units.
    PArray<PUnitBaseInfo> arrUnitInfo;

    NET_MESSAGE(PVP_C_SKILL_MASSTELEPORT, SkillBase, bEffect, vecTargetPosition, vecRecallPosition,
                arrUnitInfo);
};

struct C_PVP_SKILL_POWERUP_B : Message<SUP::C_PVP, 324> {
    NET_MESSAGE(C_PVP_SKILL_POWERUP_B);
};

// Same fields as PVP_C_SKILL_POWERUP but a separate type with id 325 instead of 303, so each needs
// its own handling. The results 327, 329 and 331 relate to 305, 307 and 301 in the same way.
struct PVP_C_SKILL_POWERUP_B : Message<SUP::PVP_C, 325, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_POWERUP_B, SkillBase, vecPosition);
};

struct C_PVP_SKILL_DEFENSEUP_B : Message<SUP::C_PVP, 326> {
    NET_MESSAGE(C_PVP_SKILL_DEFENSEUP_B);
};

struct PVP_C_SKILL_DEFENSEUP_B : Message<SUP::PVP_C, 327, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_DEFENSEUP_B, SkillBase, vecPosition);
};

struct C_PVP_SKILL_SPEEDUP_B : Message<SUP::C_PVP, 328> {
    NET_MESSAGE(C_PVP_SKILL_SPEEDUP_B);
};

struct PVP_C_SKILL_SPEEDUP_B : Message<SUP::PVP_C, 329, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_SPEEDUP_B, SkillBase, vecPosition);
};

struct C_PVP_SKILL_ENERGYSHIELD_B : Message<SUP::C_PVP, 330> {
    NET_MESSAGE(C_PVP_SKILL_ENERGYSHIELD_B);
};

struct PVP_C_SKILL_ENERGYSHIELD_B : Message<SUP::PVP_C, 331, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_ENERGYSHIELD_B, SkillBase, vecPosition);
};

struct C_PVP_SKILL_FROST_NOVA : Message<SUP::C_PVP, 332> {
    NET_MESSAGE(C_PVP_SKILL_FROST_NOVA);
};

struct PVP_C_SKILL_FROST_NOVA : Message<SUP::PVP_C, 333, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_FROST_NOVA, SkillBase, vecPosition);
};

// This spelling is the class name given to NET_MESSAGE, and CreateByName finds messages by class
// name, so renaming the class would also change the tag that replay files use.
struct C_PVP_SKILL_ENERTGY_BARRIER : Message<SUP::C_PVP, 334> {
    NET_MESSAGE(C_PVP_SKILL_ENERTGY_BARRIER);
};

struct PVP_C_SKILL_ENERTGY_BARRIER : Message<SUP::PVP_C, 335, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_ENERTGY_BARRIER, SkillBase, vecPosition);
};

struct C_PVP_SKILL_STICKY_BOMB : Message<SUP::C_PVP, 336> {
    NET_MESSAGE(C_PVP_SKILL_STICKY_BOMB);
};

struct PVP_C_SKILL_STICKY_BOMB : Message<SUP::PVP_C, 337, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_STICKY_BOMB, SkillBase, vecPosition);
};

struct C_PVP_SKILL_SHOCK_WAVE : Message<SUP::C_PVP, 338> {
    NET_MESSAGE(C_PVP_SKILL_SHOCK_WAVE);
};

struct PVP_C_SKILL_SHOCK_WAVE : Message<SUP::PVP_C, 339, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_SHOCK_WAVE, SkillBase, vecPosition);
};

struct C_PVP_SKILL_DEFENSEDOWN : Message<SUP::C_PVP, 340> {
    NET_MESSAGE(C_PVP_SKILL_DEFENSEDOWN);
};

// A further skill follows the same pattern: an empty request, then a result with the next id,
// based on PositionedSkillResult if it has one position and on SkillResult otherwise.
struct PVP_C_SKILL_DEFENSEDOWN : Message<SUP::PVP_C, 341, PositionedSkillResult> {
    NET_MESSAGE(PVP_C_SKILL_DEFENSEDOWN, SkillBase, vecPosition);
};

}  // namespace Protocol::CPVPPacket
