// The rows of the card table as the battle reads them: units, Queens, skills and abilities.
#pragma once

#include <array>

#include "data/card/projectile_table.h"
#include "net/define/battle_enums.h"

namespace BattleServer {

/// `m_CardType` tells which of the derived rows it is.
struct CRefCard {
    void SetRawData(const PVPServer::TableRow& values);

    int m_nRefID = 0;
    NetDefine::CARD_TYPE m_CardType{};
    std::string m_strProjName;
    /// Never null once the tables are linked, except in an ability.
    std::shared_ptr<CRefProjectile> m_Projectile;
};

/// What the cards in a deck have in common: their price, their timing and how they are placed.
struct PlayableCardRow : CRefCard {
    void SetRawData(const PVPServer::TableRow& values);

    int16_t m_sEquipCost = 0;
    int16_t m_sUseCost = 0;
    /// Seconds.
    float m_fUseCooldown = 0;
    /// With `TIME`, the card can first be played that many seconds into the battle.
    NetDefine::CARD_ACTIVETYPE m_ActiveType{};
    float m_fActiveValue = 0;
    NetDefine::CARD_USE_METHOD m_UseMethod{};
    std::string m_strUseValue;
    /// The map area where it may be placed.
    uint8_t m_btAreaIdx = 0;
    int16_t m_sGrade = 0;
    uint8_t m_bEnchantType = 0;
    int16_t m_sAvailability = 0;
    /// The side, layers and kinds of unit that it acts on.
    int m_nTeamType = 0;
    /// Each kind reads its own, since a unit's column holds only unsigned 16-bit numbers.
    NetDefine::MOVE_TYPE m_AttackType{};
    NetDefine::UNIT_TYPE m_TargetUnitType{};
};

struct CRefAbility : CRefCard {
    void SetRawData(const PVPServer::TableRow& values);

    NetDefine::ABILITY_CONDITION_ID m_AbilityConditionID{};
    int m_nAbilityConditionValue = 0;
    NetDefine::ABILITY_APPLY_TYPE m_ApplyType{};
    std::string m_strApplyValue;
    float m_fDuration = 0;
    /// The first of `m_dicEffect`, and the only one that the battle applies.
    NetDefine::ABILITY_EFFECT_ID m_AbilityEffectID{};
    int m_nAbilityEffectValue = 0;
    core::OrderedMap<NetDefine::ABILITY_EFFECT_ID, int> m_dicEffect;
};

/// Delays and the two attack speeds are seconds; `m_fMovSpd` is distance per second.
struct CRefUnit : PlayableCardRow {
    void SetRawData(const PVPServer::TableRow& values);
    /// 0 without an ability.
    int GetFirstAbEffectValue() const;

    NetDefine::UNIT_TYPE m_UnitType{};
    std::string m_strResourceName;
    float m_fRadius = 0;
    /// The room it takes on the spawn line.
    float m_fSize = 0;
    int m_nHP = 0;
    int m_nAtt = 0;
    /// Extra damage, in percent of the target's current and of its maximum HP.
    int m_nAddAttHP = 0;
    int m_nAddAttMaxHP = 0;
    int m_nDef = 0;
    int m_nPierce = 0;
    float m_fSight = 0;
    /// An enemy this near makes it transform into its siege form.
    float m_fRangeTransform = 0;
    float m_fRangeMin = 0;
    float m_fRangeMax = 0;
    NetDefine::ATTACK_ACTION m_AttackAction{};
    NetDefine::MOVE_TYPE m_MoveType{};
    /// Its layer in siege form.
    NetDefine::MOVE_TYPE m_BattleType{};
    float m_fAtkSpd = 1;
    float m_fSkillSpd = 1;
    float m_fMovSpd = 1;
    int m_nAtkCnt = 0;
    float m_fDashDist = 0;
    /// Into the siege form, waiting in it for a target, and back out of it.
    float m_fTransformDelayS = 0;
    float m_fTransformSearchDelay = 0;
    float m_fTransformDelayL = 0;
    int16_t m_sEchance = 0;
    int16_t m_sLevel = 0;
    /// How the computer player rates its attack and defence against ground, air and underground.
    std::array<int16_t, 3> m_AIAPs{};
    std::array<int16_t, 3> m_AIDPs{};
    float m_fSpawnTime = 0;
    bool m_bSpawnInvincibility = false;
    /// What a tower gains when it is finished.
    int m_nSpawnDef = 0;
    int m_nSpawnHP = 0;
    NetDefine::MOVE_TYPE m_SpawnMoveType{};
    std::vector<int> m_listAbility;
    /// Those of `m_listAbility` that the ability table has.
    core::OrderedMap<int, std::shared_ptr<CRefAbility>> m_dicAbility;
    float m_fProjectileDelay = 0;
};

struct CRefQueen : CRefUnit {
    void SetRawData(const PVPServer::TableRow& values);

    int m_nMaxEnergy = 0;
    int m_nInitEnergy = 0;
    float m_fEnergyRegen = 0;
    bool m_bDefault = false;
};

/// One value of a skill.
struct CBuffFunc {
    enum class BUFF_FUNC { NONE, ATTACK, DEFENSE, SPEED, HP, DEMAGE };
    enum class VALUE_TYPE : uint8_t { NUMBER, PERCENT };

    BUFF_FUNC m_BuffFunc{};
    VALUE_TYPE m_ValueType{};
    /// A `PERCENT` value is a factor: 1.2 raises by a fifth.
    float m_fValue = 0;
};

struct CRefSkill : PlayableCardRow {
    void SetRawData(const PVPServer::TableRow& values);
    float GetBuffDemageValue() const {
        return m_dicBuffFunc.Get(CBuffFunc::BUFF_FUNC::DEMAGE).m_fValue;
    }
    float GetBuffHPValue() const { return m_dicBuffFunc.Get(CBuffFunc::BUFF_FUNC::HP).m_fValue; }

    /// Each play makes the next this much dearer.
    int16_t m_sUseCostAdd = 0;
    float m_fDuration = 0;
    NetDefine::EFFECT_TYPE m_EffectType{};
    float m_fSkillValue = 0;
    /// The lowest Queen grade that may cast it.
    uint8_t m_bNeedGrade = 0;
    core::OrderedMap<CBuffFunc::BUFF_FUNC, CBuffFunc> m_dicBuffFunc;

    /// The strength of the area buffs and of the energy advances. No column fills these.
    float m_fEffectValue = 0;
    int m_nSpd = 0;
};

/// Ties an extra card to its unit.
struct CRefCardEx {
    void SetRawData(const PVPServer::TableRow& values);

    int m_nRefID = 0;
    int m_nUnitID = 0;
};
using CRefCardSpecial = CRefCardEx;

}  // namespace BattleServer
