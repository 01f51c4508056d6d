// The structured values inside battle messages. Teams, states and modes are `NetDefine` numbers.
#pragma once

#include "net/common/vector3.h"
#include "net/packet/record.h"

namespace Protocol::CGamePacket {
struct CChapterInfo;
struct CInvenCardInfo;
struct CInvenItemInfo;
}  // namespace Protocol::CGamePacket

namespace Protocol::CPVPPacket {

using namespace NetworkLib;

/// A position or direction.
struct PVector : CNetObjTypeBase {
    PFloat x = 0;
    PFloat y = 0;
    PFloat z = 0;

    /// From and to any vector with x, y and z: the simulation's or the engine's.
    template <typename Vector>
    void Set(const Vector& v) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    template <typename Vector>
    Vector Get() const {
        return {x, y, z};
    }
    BattleServer::CVector3 Getc() const { return Get<BattleServer::CVector3>(); }

    NET_RECORD(PVector, x, y, z);
};

/// The head of every unit event.
struct PUnitBaseInfo : CNetObjTypeBase {
    PInteger nUnitIdx = 0;
    PVector vecPosition;

    NET_RECORD(PUnitBaseInfo, nUnitIdx, vecPosition);
};

/// The head of every user-skill result message.
struct PUserSkillBase : CNetObjTypeBase {
    /// Team that used the skill.
    PByte bTeam = 0;
    /// Id of the skill card that was played.
    PObjectID lCardIdx;

    NET_RECORD(PUserSkillBase, bTeam, lCardIdx);
};

/// One deck card of a team.
struct PCardInfo : CNetObjTypeBase {
    PObjectID lCardIdx;
    PInteger nRefID = 0;
    /// Deck slot 0 to 9; any other value means the card is in no slot.
    PSByte bSlot = 0;
    /// Not filled by the battle simulation (0).
    PInteger nHP = 0;
    PByte bEnhance = 0;

    NET_RECORD(PCardInfo, lCardIdx, nRefID, bSlot, nHP, bEnhance);
};

/// One team at load.
struct PMatchTeamInfo : CNetObjTypeBase {
    /// Unit index of the team's head-quarters (its Queen).
    PInteger nHQUnitIdx = 0;
    /// Id of the Queen card.
    PObjectID lHQCardIdx;
    /// Unit reference id of the Queen.
    PInteger nHQRefID = 0;
    PVector vecHQPosition;
    PInteger nHQHP = 0;
    /// Current energy, truncated to a whole number.
    PInteger nHQEnergy = 0;
    PInteger nHQEnergyMax = 0;
    /// Energy regeneration, truncated to a whole number.
    PInteger nHQEnergyRegen = 0;
    /// Current Queen upgrade grade.
    PByte bQueenGrade = 0;
    PString strNickName;
    PInteger nPvpPoint = 0;
    PInteger nExp = 0;
    PShort sClanMark = 0;
    PString strClanName;
    /// The team's deck cards (ability cards are not listed).
    PArray<PCardInfo> arrCardInfo;
    /// Deck slots whose cards are shown to the other side before the battle.
    PArray<PByte> arrViewSlot;

    NET_RECORD(PMatchTeamInfo, nHQUnitIdx, lHQCardIdx, nHQRefID, vecHQPosition, nHQHP, nHQEnergy,
               nHQEnergyMax, nHQEnergyRegen, bQueenGrade, strNickName, nPvpPoint, nExp, sClanMark,
               strClanName, arrCardInfo, arrViewSlot);
};

/// Everything a client needs to load a battle; carried by `PVP_C_MATCH_LOAD_START` and
/// `PVP_C_MATCH_RESTART`.
struct CSingleLoadStart : CNetObjTypeBase {
    /// The battle runs on the client's in-process battle server.
    PBool bLocalBattleServer = false;
    /// The opponent's user id.
    PObjectID lUserIdxOther;
    /// This client's team; index into `arrMatchTeamInfo`.
    PByte bMyTeamType = 0;
    /// Chapter reference id of the stage (single-player modes).
    PInteger nCurChapter = 0;
    PInteger nCurStage = 0;
    /// `GAME_MODE`.
    PByte bGameMode = 0;
    /// `PVP_MODE`.
    PByte bPvpMode = 0;
    /// The battle's id, also the id of its replay.
    PObjectID oiGameID;
    /// The two teams, element 0 blue and element 1 red.
    PArray<PMatchTeamInfo> arrMatchTeamInfo;
    /// Battle length in seconds (the battle clock counts down from it).
    PInteger nPlayTime = 0;

    NET_RECORD(CSingleLoadStart, bLocalBattleServer, lUserIdxOther, bMyTeamType, nCurChapter,
               nCurStage, bGameMode, bPvpMode, oiGameID, arrMatchTeamInfo, nPlayTime);
};

/// One side in the challenge deck phase (`PVP_C_CHALLENGE_SLOT_INFO`).
struct PChallengeTeamInfo : CNetObjTypeBase {
    PString strNickName;
    PString strClanName;
    PShort sClanMark = 0;
    /// The cards the side may choose from.
    PArray<PCardInfo> arrCardInfo;
    /// Slots whose cards are shown to the other side.
    PArray<PByte> arrViewSlot;

    NET_RECORD(PChallengeTeamInfo, strNickName, strClanName, sClanMark, arrCardInfo, arrViewSlot);
};

/// One chosen card of a challenge deck (`C_PVP_CHALLENGE_SLOT_READY`).
struct PCardSlotInfo : CNetObjTypeBase {
    PObjectID lCardIdx;
    /// Slot given to the card.
    PSByte bSlot = 0;

    NET_RECORD(PCardSlotInfo, lCardIdx, bSlot);
};

/// The skill part of `PVP_C_MATCH_USE_SLOT`.
struct PUseSlotSkill : CNetObjTypeBase {
    /// The skill's effect kind, `EFFECT_TYPE`.
    PShort sEffectID = 0;
    /// Form of `strValue`, `CARD_PARSER_TYPE`.
    PShort sParserType = 0;
    /// The skill's parameter text.
    PString strValue;

    NET_RECORD(PUseSlotSkill, sEffectID, sParserType, strValue);
};

/// One upgrade applied by a Queen card (`PVP_C_QUEEN_UPGRADE`).
struct PUseSlotQueen : CNetObjTypeBase {
    /// `QUEEN_UPGRADE_TYPE` (MAX_ENERGY 1, ENERGY_REGEN 2).
    PInteger nQueenUpgradeTypeID = 0;
    /// The head-quarters' new total.
    PFloat fValue = 0;

    NET_RECORD(PUseSlotQueen, nQueenUpgradeTypeID, fValue);
};

/// A unit made by a card. No message carries it.
struct PUseSlotUnit : CNetObjTypeBase {
    PInteger nUnitIdx = 0;
    PVector vecPosition;
    PInteger nHP = 0;

    NET_RECORD(PUseSlotUnit, nUnitIdx, vecPosition, nHP);
};

/// A moving unit in the periodic update.
struct PUnitUpdate : CNetObjTypeBase {
    PByte bState = 0;
    PUnitBaseInfo UnitInfo;

    NET_RECORD(PUnitUpdate, bState, UnitInfo);
};

/// A unit that appeared.
struct PUnitCreate : CNetObjTypeBase {
    PUnitBaseInfo UnitInfo;
    /// Card that produced the unit.
    PObjectID lCardIdx;
    PByte bTeam = 0;
    PInteger nRefCardID = 0;
    PInteger nHP = 0;
    /// Attack of the unit's reference row.
    PInteger nAtt = 0;
    PInteger nDef = 0;
    PFloat fMovSpd = 0;
    /// Attack speed of the unit's reference row.
    PFloat fAtkSpd = 0;
    /// `UNIT_TYPE`.
    PByte bUnitType = 0;

    NET_RECORD(PUnitCreate, UnitInfo, lCardIdx, bTeam, nRefCardID, nHP, nAtt, nDef, fMovSpd,
               fAtkSpd, bUnitType);
};

/// A unit that started moving or dashing.
struct PUnitMove : CNetObjTypeBase {
    PUnitBaseInfo UnitInfo;
    PFloat fSpeed = 0;
    /// The unit's dash-motion flag.
    PByte bMotion = 0;

    NET_RECORD(PUnitMove, UnitInfo, fSpeed, bMotion);
};

/// A unit that started chasing.
struct PUnitChase : CNetObjTypeBase {
    PUnitBaseInfo UnitInfo;
    /// Index of the unit chased.
    PInteger nUnitTargetIdx = 0;

    NET_RECORD(PUnitChase, UnitInfo, nUnitTargetIdx);
};

/// One unit hit.
struct PAttackTarget : CNetObjTypeBase {
    /// Index of the unit hit.
    PInteger nUnitIdxTarget = 0;
    /// Its HP after the hit.
    PInteger nTargetHP = 0;
    /// Damage dealt (0 for a hit that deals none).
    PInteger nDemage = 0;
    PVector vecPos;

    NET_RECORD(PAttackTarget, nUnitIdxTarget, nTargetHP, nDemage, vecPos);
};

/// One projectile or explosion and the units it hit.
struct PAttackDemage : CNetObjTypeBase {
    /// The ID of the projectile definition.
    PShort sProjectileID = 0;
    PVector vecPos;
    PArray<PAttackTarget> arrAttackTarget;

    NET_RECORD(PAttackDemage, sProjectileID, vecPos, arrAttackTarget);
};

/// One attack of a unit.
struct PUnitAttack : CNetObjTypeBase {
    /// Attacker's index and position.
    PUnitBaseInfo UnitInfo;
    PInteger nHP = 0;
    /// Index of the attack target; -1 for none.
    PInteger nUnitIdxTarget = -1;
    /// The hits of this attack.
    PArray<PAttackDemage> arrAttackDemage;
    /// `UNIT_SUB_CMD` (NONE 0, DISAPPEAR 1, SUICIDE 2).
    PByte bSubCmd = 0;

    NET_RECORD(PUnitAttack, UnitInfo, nHP, nUnitIdxTarget, arrAttackDemage, bSubCmd);
};

/// A unit that died. Only its index is filled.
struct PUnitDie : CNetObjTypeBase {
    PUnitBaseInfo UnitInfo;
    NET_RECORD(PUnitDie, UnitInfo);
};

/// A unit that entered or left siege mode.
struct PUnitSiege : CNetObjTypeBase {
    PUnitBaseInfo UnitInfo;
    /// The unit is now in siege mode.
    PBool bSiege = false;

    NET_RECORD(PUnitSiege, UnitInfo, bSiege);
};

/// A unit ability that fired.
struct PUnitSkill : CNetObjTypeBase {
    /// Index of the unit whose ability fired.
    PInteger nUnitIdx = 0;
    PInteger nRefAbilityID = 0;
    /// The ability's attack (attacker, HP, target, hits).
    PUnitAttack UnitAttack;

    NET_RECORD(PUnitSkill, nUnitIdx, nRefAbilityID, UnitAttack);
};

/// A unit whose stats changed.
struct PUnitStat : CNetObjTypeBase {
    PInteger nUnitIdx = 0;
    PByte bState = 0;
    PVector vecPosition;
    /// Card that produced the unit.
    PObjectID lCardIdx;
    PByte bTeam = 0;
    PInteger nMaxHP = 0;
    /// HP added since the last report.
    PInteger nAddHP = 0;
    PFloat fMovSpd = 0;
    /// Stat effects started since the last report, each a `UNIT_STAT_TYPE`.
    PArray<PByte> arrStatType;

    NET_RECORD(PUnitStat, nUnitIdx, bState, vecPosition, lCardIdx, bTeam, nMaxHP, nAddHP, fMovSpd,
               arrStatType);
};

/// The player's record of the stage just played.
struct PChapterInfo : CNetObjTypeBase {
    /// Id of the record; the empty id means none.
    PObjectID oiChapterIdx;
    PInteger nChapter = 0;
    PInteger nStage = 0;
    PByte bStarScore = 0;
    PByte bDropDayCount = 0;
    PByte bMaxDropDayCount = 0;

    Shared<CGamePacket::CChapterInfo> ToGamePacket() const;

    NET_RECORD(PChapterInfo, oiChapterIdx, nChapter, nStage, bStarScore, bDropDayCount,
               bMaxDropDayCount);
};

/// A card received.
struct PInvenCardInfo : CNetObjTypeBase {
    /// The card's id; the empty id means no card.
    PObjectID oiCardIdx;
    PInteger nRefID = 0;
    /// The card's slot in each of the player's three decks, one entry per deck.
    PArray<PShort> arrDeck;
    PByte bEnhance = 0;
    PShort sCount = 0;

    Shared<CGamePacket::CInvenCardInfo> ToGamePacket() const;

    NET_RECORD(PInvenCardInfo, oiCardIdx, nRefID, arrDeck, bEnhance, sCount);
};

/// An item received.
struct PInvenItemInfo : CNetObjTypeBase {
    PObjectID oiItemIdx;
    PInteger nRefID = 0;
    PInteger nCount = 0;

    Shared<CGamePacket::CInvenItemInfo> ToGamePacket() const;

    NET_RECORD(PInvenItemInfo, oiItemIdx, nRefID, nCount);
};

/// One player's standing after the battle.
struct PResultUserInfo : CNetObjTypeBase {
    PObjectID oiUserIdx;
    PByte bTeamType = 0;
    /// PVP points after the battle.
    PInteger nPvpPoint = 0;
    /// PVP points gained in this battle.
    PInteger nGetPvpPoint = 0;
    PShort sClanMark = 0;
    PString strNickName;
    PString strClanName;
    PInteger nProfileID = 0;
    /// Level after the battle.
    PShort sLevel = 0;
    /// Experience after the battle.
    PInteger nExp = 0;
    /// The player's single-player energy after the battle.
    PShort sActionPve = 0;

    NET_RECORD(PResultUserInfo, oiUserIdx, bTeamType, nPvpPoint, nGetPvpPoint, sClanMark,
               strNickName, strClanName, nProfileID, sLevel, nExp, sActionPve);
};

/// One live unit after a reconnection.
struct PGameResetUnit : CNetObjTypeBase {
    /// Card that produced the unit.
    PObjectID lCardIdx;
    PInteger nUnitIdx = 0;
    PInteger nRefCardID = 0;
    PVector vecPosition;
    PInteger nHP = 0;

    NET_RECORD(PGameResetUnit, lCardIdx, nUnitIdx, nRefCardID, vecPosition, nHP);
};

/// Every live unit of one team.
struct PGameReset : CNetObjTypeBase {
    PArray<PGameResetUnit> arrUnit;
    NET_RECORD(PGameReset, arrUnit);
};

}  // namespace Protocol::CPVPPacket
