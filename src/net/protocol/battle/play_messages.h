// The messages for a running battle. `unSyncTime` is its play time in milliseconds.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/battle/records.h"

namespace Protocol::CPVPPacket {

/// Play a card; answer gives the outcome for either team.
struct C_PVP_MATCH_USE_SLOT : Message<SUP::C_PVP, 250> {
    PObjectID lCardIdx;
    /// The position chosen for it.
    PVector vecTargetPos;
    /// True: place at `vecTargetPos` (checked against the card's placement area).
    PBool bUseUserPosition = false;
    /// A second card that this play brings in.
    PObjectID lRelateCardIdx;
    /// A unit index (carried, not read).
    PInteger nUnitIdx = 0;
    /// A second position (carried, not read).
    PVector vecRelateTargetPos;

    NET_MESSAGE(C_PVP_MATCH_USE_SLOT, lCardIdx, vecTargetPos, bUseUserPosition, lRelateCardIdx,
                nUnitIdx, vecRelateTargetPos);
};

/// Play a card; answer gives the outcome for either team.
struct PVP_C_MATCH_USE_SLOT : Message<SUP::PVP_C, 251> {
    PObjectID lCardIdx;
    /// `USE_SLOT_RET`.
    PByte bRet = 0;
    /// `USE_CARD_TYPE`: UNIT 0, SKILL 1, QUEEN 2.
    PByte bType = 0;
    /// Team that played it.
    PByte bTeam = 0;
    PInteger nRefCardID = 0;
    /// That team's head-quarters energy afterwards, truncated to a whole number.
    PInteger nHQEnergy = 0;
    /// For a skill card: effect kind, parameter form and text.
    PUseSlotSkill UseSkill;
    /// Energy the play cost.
    PShort sUseCost = 0;

    NET_MESSAGE(PVP_C_MATCH_USE_SLOT, lCardIdx, bRet, bType, bTeam, nRefCardID, nHQEnergy, UseSkill,
                sUseCost);
};

struct C_PVP_MATCH_UPDATE : Message<SUP::C_PVP, 252> {
    NET_MESSAGE(C_PVP_MATCH_UPDATE);
};

/// Periodic full update of energies and moving units.
struct PVP_C_MATCH_UPDATE : Message<SUP::PVP_C, 253> {
    PInteger nHQEnergyBlue = 0;
    PFloat fHQEnergyBlueRegen = 0;
    PInteger nHQEnergyRed = 0;
    PFloat fHQEnergyRedRegen = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitUpdate> arrUnitUpdate;

    NET_MESSAGE(PVP_C_MATCH_UPDATE, nHQEnergyBlue, fHQEnergyBlueRegen, nHQEnergyRed,
                fHQEnergyRedRegen, unSyncTime, arrUnitUpdate);
};

struct C_PVP_MATCH_EVENT_IDLE : Message<SUP::C_PVP, 254> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_IDLE);
};

struct PVP_C_MATCH_EVENT_IDLE : Message<SUP::PVP_C, 255> {
    NET_MESSAGE(PVP_C_MATCH_EVENT_IDLE);
};

struct C_PVP_MATCH_EVENT_CREATE : Message<SUP::C_PVP, 256> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_CREATE);
};

/// Units spawned.
struct PVP_C_MATCH_EVENT_CREATE : Message<SUP::PVP_C, 257> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitCreate> arrUnitCreate;

    NET_MESSAGE(PVP_C_MATCH_EVENT_CREATE, bState, unSyncTime, arrUnitCreate);
};

struct C_PVP_MATCH_EVENT_BUILD : Message<SUP::C_PVP, 258> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_BUILD);
};

/// Units built.
struct PVP_C_MATCH_EVENT_BUILD : Message<SUP::PVP_C, 259> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitCreate> arrUnitCreate;

    NET_MESSAGE(PVP_C_MATCH_EVENT_BUILD, bState, unSyncTime, arrUnitCreate);
};

struct C_PVP_MATCH_EVENT_MOVE : Message<SUP::C_PVP, 260> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_MOVE);
};

/// Units started moving.
struct PVP_C_MATCH_EVENT_MOVE : Message<SUP::PVP_C, 261> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitMove> arrUnitMove;

    NET_MESSAGE(PVP_C_MATCH_EVENT_MOVE, bState, unSyncTime, arrUnitMove);
};

struct C_PVP_MATCH_EVENT_CHASE : Message<SUP::C_PVP, 262> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_CHASE);
};

/// Units started chasing.
struct PVP_C_MATCH_EVENT_CHASE : Message<SUP::PVP_C, 263> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitChase> arrUnitChase;

    NET_MESSAGE(PVP_C_MATCH_EVENT_CHASE, bState, unSyncTime, arrUnitChase);
};

struct C_PVP_MATCH_EVENT_ATTACK : Message<SUP::C_PVP, 264> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_ATTACK);
};

/// Units attacked, with damage.
struct PVP_C_MATCH_EVENT_ATTACK : Message<SUP::PVP_C, 265> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitAttack> arrUnitAttack;

    NET_MESSAGE(PVP_C_MATCH_EVENT_ATTACK, bState, unSyncTime, arrUnitAttack);
};

struct C_PVP_MATCH_EVENT_DIE : Message<SUP::C_PVP, 266> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_DIE);
};

/// Units died.
struct PVP_C_MATCH_EVENT_DIE : Message<SUP::PVP_C, 267> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitDie> arrUnitDie;

    NET_MESSAGE(PVP_C_MATCH_EVENT_DIE, bState, unSyncTime, arrUnitDie);
};

struct C_PVP_MATCH_EVENT_SIEGE : Message<SUP::C_PVP, 268> {
    NET_MESSAGE(C_PVP_MATCH_EVENT_SIEGE);
};

/// Units entered or left siege mode.
struct PVP_C_MATCH_EVENT_SIEGE : Message<SUP::PVP_C, 269> {
    PByte bState = 0;
    PUInteger unSyncTime = 0;
    PArray<PUnitSiege> arrUnitSiege;

    NET_MESSAGE(PVP_C_MATCH_EVENT_SIEGE, bState, unSyncTime, arrUnitSiege);
};

struct C_PVP_MATCH_INFO_UNIT_SKILL : Message<SUP::C_PVP, 270> {
    NET_MESSAGE(C_PVP_MATCH_INFO_UNIT_SKILL);
};

/// Unit abilities fired.
struct PVP_C_MATCH_INFO_UNIT_SKILL : Message<SUP::PVP_C, 271> {
    PUInteger unSyncTime = 0;
    PArray<PUnitSkill> arrUnitSkill;

    NET_MESSAGE(PVP_C_MATCH_INFO_UNIT_SKILL, unSyncTime, arrUnitSkill);
};

struct C_PVP_MATCH_UNIT_STAT : Message<SUP::C_PVP, 272> {
    NET_MESSAGE(C_PVP_MATCH_UNIT_STAT);
};

/// Unit stat changes.
struct PVP_C_MATCH_UNIT_STAT : Message<SUP::PVP_C, 273> {
    PUInteger unSyncTime = 0;
    PArray<PUnitStat> arrUnitStat;

    NET_MESSAGE(PVP_C_MATCH_UNIT_STAT, unSyncTime, arrUnitStat);
};

struct C_PVP_MATCH_STAR_COND : Message<SUP::C_PVP, 274> {
    NET_MESSAGE(C_PVP_MATCH_STAR_COND);
};

/// Progress of the stage's star conditions.
struct PVP_C_MATCH_STAR_COND : Message<SUP::PVP_C, 275> {
    PUInteger unSyncTime = 0;
    PArray<PFloat> arrValues;

    NET_MESSAGE(PVP_C_MATCH_STAR_COND, unSyncTime, arrValues);
};

/// The client's battle-clock reading in seconds when sent.
struct C_PVP_MATCH_SYNC_TIME : Message<SUP::C_PVP, 276> {
    PFloat fCltTime = 0;
    NET_MESSAGE(C_PVP_MATCH_SYNC_TIME, fCltTime);
};

/// The client's reading echoed, and the battle's play time in milliseconds when answered.
struct PVP_C_MATCH_SYNC_TIME : Message<SUP::PVP_C, 277> {
    PFloat fCltTime = 0;
    PUInteger unSyncTime = 0;

    NET_MESSAGE(PVP_C_MATCH_SYNC_TIME, fCltTime, unSyncTime);
};

struct C_PVP_QUEEN_UPGRADE : Message<SUP::C_PVP, 350> {
    NET_MESSAGE(C_PVP_QUEEN_UPGRADE);
};

/// A Queen card was played: its id, the team, the head-quarters' new grade and the upgrades
/// applied with their new totals.
struct PVP_C_QUEEN_UPGRADE : Message<SUP::PVP_C, 351> {
    PObjectID lCardIdx;
    PByte bTeam = 0;
    PByte bQueenGrade = 0;
    PArray<PUseSlotQueen> arrUseQueen;

    NET_MESSAGE(PVP_C_QUEEN_UPGRADE, lCardIdx, bTeam, bQueenGrade, arrUseQueen);
};

/// The quick-chat entry chosen in the battle HUD.
struct C_PVP_EMOTION_CHAT : Message<SUP::C_PVP, 352> {
    PInteger nEmotion = 0;
    NET_MESSAGE(C_PVP_EMOTION_CHAT, nEmotion);
};

/// The sender's team and its entry.
struct PVP_C_EMOTION_CHAT : Message<SUP::PVP_C, 353> {
    PByte bTeamType = 0;
    PInteger nEmotion = 0;

    NET_MESSAGE(PVP_C_EMOTION_CHAT, bTeamType, nEmotion);
};

}  // namespace Protocol::CPVPPacket
