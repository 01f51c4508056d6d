// The client's records of cards, for the lobby and for the views of units in battle.
#pragma once

#include "data/client/card_enums.h"
#include "data/client/container.h"
#include "net/define/battle_enums.h"

class BiUnit;
struct BiAbility;
struct BiStats;
struct BiStatsQueen;

struct DiCard : CiContainerElement {
    using CiContainerElement::CiContainerElement;

    virtual std::shared_ptr<DiCard> Clone() const { return nullptr; }

    int16_t equipCost = 0;
    int16_t useCost = 0;
    float useCooldown = 0;
    QD::CardActiveType activeType{};
    /// For `Time`, the seconds before the card can first be played.
    std::string activeValue;
    QD::CardUseMethod useMethod{};
    std::string useValue;
    uint8_t useArea = 0;
    /// Only kind 0 is changed by enhancement.
    uint8_t enchantType = 0;
    uint8_t grade = 1;
    /// Where it is obtained: 0 nowhere, 1 a stage, 2 the clan shop, 3 cubes, 4 the lab, 5 a
    /// chapter's stars, 6 PVP. The value is the stage for 1 and the chapter for 5.
    std::array<uint8_t, 3> whereTypes{};
    std::array<int, 3> whereValues{};
    /// 0 keeps it out of the list of cards not yet owned.
    uint8_t availableType = 0;
    uint8_t detailInfoType = 0;
    QD::Team teamType = QD::Team::None;
    QD::MoveType attackType{};
    QD::UnitType targetType{};
};

struct DiUnit : DiCard {
    explicit DiUnit(Type kind = Type::Unit) : DiCard(kind) {}

    void SetRawData(const RecordFields& values) override;
    std::shared_ptr<DiCard> Clone() const override { return std::make_shared<DiUnit>(*this); }
    /// Gives a view without abilities this card's stats, projectile and abilities.
    virtual void Extract(BiUnit& out) const;
    void Extract(BiStats& out) const;

    std::string resourceName;
    /// Empty for none.
    std::string projName;
    float size = 0;
    int hp = 0, att = 0, atkCnt = 0, def = 0, pierce = 0;
    float sight = 0, rangeMin = 0, rangeMax = 0;
    QD::UnitType unitType{};
    QD::MoveType moveType{}, battleType{};
    float atkSpd = 1, movSpd = 1;
    float siegeDelay = 0;
    /// Ability id to its state text.
    core::OrderedMap<int, std::string> abilityDic;

protected:
    /// Fields 1 to 11, which units and Queens share.
    void ReadHead(const RecordFields& values);
    void ReadAbilities(const RecordFields& values, size_t position);
};

struct DiQueen : DiUnit {
    DiQueen() : DiUnit(Type::Queen) {}

    void SetRawData(const RecordFields& values) override;
    std::shared_ptr<DiCard> Clone() const override { return std::make_shared<DiQueen>(*this); }
    void Extract(BiUnit& out) const override;
    void Extract(BiStatsQueen& out) const;

    int maxEnergy = 100, initEnergy = 100;
    float energyRegen = 10;
};

struct DiSkill : DiCard {
    DiSkill() : DiCard(Type::Skill) {}

    void SetRawData(const RecordFields& values) override;
    std::shared_ptr<DiCard> Clone() const override { return std::make_shared<DiSkill>(*this); }

    /// Empty for none.
    std::string projName;
    float duration = 0;
    int effectID = 0;
    float effectValue = 0;
    /// Parallel lists: the function, 0 for a number or 1 for percent, and the value.
    std::vector<int> buffFunctions, valueTypes;
    std::vector<float> buffValues;
};

struct DiAbility : CiContainerElement {
    DiAbility() : CiContainerElement(Type::Ability) {}

    void SetRawData(const RecordFields& values) override;
    void Extract(BiAbility& out) const;

    QD::AbilityUseCondition useCondition{};
    std::string useValue;
    QD::AbilityApplyType applyType{};
    std::string applyValue;
    /// Empty for none.
    std::string projName;
    float duration = 0;
    core::OrderedMap<NetDefine::ABILITY_EFFECT_ID, std::string> effectDic;
};

/// The values that a card's detail view shows, as text.
struct DiCardInfo : CiContainerElement {
    enum class CARD_TYPE { UNIT = 1, SKILL = 10 };
    /// The card's role.
    enum class MOS_TYPE : uint8_t { NONE, NUKE, DEAL, HP, DEF, SKILL, SPECIAL };
    /// Each is the position of its field, so units and skills reuse numbers.
    enum class VALUE_TYPE {
        NONE = 0,
        // Units
        MAXENERGY = 6,
        COOLDOWN_UNIT,
        HP,
        ATTPOINT,
        INC_ENERGY,
        ATKSPD,
        DPS,
        DEF,
        PIERCE,
        SIGHT,
        RANGE,
        MOVSPD,
        ATTACKTYPE,
        // Skills
        ATK = 5,
        INC_ATK,
        DEC_ATK,
        INC_DEF,
        DEC_DEF,
        INC_SPD,
        DEC_SPD,
        HEALING,
        RADIUS,
        DURATION,
        COOLDOWN_SKILL,
    };

    DiCardInfo(CARD_TYPE kind, const RecordFields& values);

    CARD_TYPE cardType;
    MOS_TYPE mosType{};
    std::map<VALUE_TYPE, std::string> valueDic;
};
