/*
 * Fills the client's card records from columns addressed by position and copies them into the
 * objects of the battle client. Units and Queens share the reading of their first columns and of
 * their abilities, while skills and abilities have layouts of their own. `Extract` looks up each
 * ability by id in the container of `DiAbility`, so those records must be loaded before a unit is
 * extracted.
 */
#include "data/client/card_records.h"

#include "battle_client/units/unit.h"

// Units and Queens have the same layout up to position 11. `ReadPair` fills two fields from one
// column, which is why the next read starts just one position further on.
void DiUnit::ReadHead(const RecordFields& values) {
    values.Read(1, refID, equipCost, useCost, useCooldown, unitType);
    values.ReadPair(6, activeType, activeValue);
    values.ReadPair(7, useMethod, useValue);
    values.Read(8, useArea, enchantType, resourceName);
    projName = values.Name(11);
}

// The ids stand in one column and their texts in the next, matched by index. An id of "0" is an
// empty slot that still counts: with the ids 0 and 57, ability 57 gets the second text.
void DiUnit::ReadAbilities(const RecordFields& values, size_t position) {
    abilityDic.Clear();
    const auto ids = values.List(position);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != "0")
            abilityDic.Add(values.Convert<int>(position, ids[i]),
                           values.List(position + 1, i + 1)[i]);
    }
}

void DiUnit::SetRawData(const RecordFields& values) {
    ReadHead(values);
    // A new `Read` starts wherever columns are skipped: `hp` comes from position 14 and `att` from
    // 16, so 15 is not read.
    values.Read(13, size, hp);
    values.Read(16, att, atkCnt);
    values.Read(20, def, pierce, sight, rangeMin, rangeMax);
    values.Read(26, attackType, moveType, battleType, atkSpd);
    values.Read(31, movSpd);
    values.Read(33, siegeDelay);
    ReadAbilities(values, 43);
    values.Read(47, grade, whereTypes, whereValues, availableType);
    values.Read(52, detailInfoType);
    // Read as a signed number, since `QD::Team::Both` is -1.
    teamType = QD::Team{values.As<int16_t>(53)};
    values.Read(54, targetType);
}

void DiUnit::Extract(BiStats& out) const {
    // A unit starts with full health.
    out.maxHP = out.curHP = hp;
    out.att = att;
    out.def = def;
    out.pierce = pierce;
    out.sight = sight;
    out.rangeMin = rangeMin;
    out.rangeMax = rangeMax;
    out.atkType = attackType;
    out.movType = moveType;
    out.battleType = battleType;
    out.unitType = unitType;
    out.atkSpd = atkSpd;
    out.movSpd = movSpd;
    out.size = size;
}

void DiUnit::Extract(BiUnit& out) const {
    out.Stats = std::make_shared<BiStats>();
    Extract(*out.Stats);
    out.ProjectileName = projName;
    for (const auto& [id, state] : abilityDic) {
        // An ability without a record is left out silently.
        if (const auto ability = CiContainer<DiAbility>::Get(id)) {
            ability->Extract(*out.abilityDic.Add(id, std::make_shared<BiAbility>()));
        }
    }
}

// The Queens' sheet has no attack count, so later fields stand one place earlier than a unit's.
void DiQueen::SetRawData(const RecordFields& values) {
    ReadHead(values);
    values.Read(14, hp);
    values.Read(16, att);
    values.Read(19, def, pierce, sight, rangeMin, rangeMax);
    values.Read(25, attackType, moveType);
    values.Read(28, atkSpd);
    values.Read(30, movSpd);
    values.Read(32, siegeDelay);
    ReadAbilities(values, 42);
    // The three energy columns are the Queens' own, and after them `grade` is at 48, one place
    // later than a unit's.
    values.Read(44, maxEnergy, initEnergy, energyRegen);
    values.Read(48, grade, whereTypes, whereValues, availableType);
}

void DiQueen::Extract(BiStatsQueen& out) const {
    // The qualified name matters: a plain `Extract(out)` would pick this same overload and never
    // return.
    DiUnit::Extract(out);
    out.maxEnergy = maxEnergy;
    out.currentEnergy = initEnergy;
    out.energyRegen = energyRegen;
}

void DiQueen::Extract(BiUnit& out) const {
    // This has to come first, because it puts plain `BiStats` into `out.Stats`, which are then
    // replaced by the Queen's stats with her energy.
    DiUnit::Extract(out);
    const auto stats = std::make_shared<BiStatsQueen>();
    Extract(*stats);
    out.Stats = stats;
}

void DiSkill::SetRawData(const RecordFields& values) {
    values.Read(1, refID, equipCost, useCost);
    values.Read(5, useCooldown);
    values.ReadPair(6, activeType, activeValue);
    values.ReadPair(7, useMethod, useValue);
    values.Read(8, useArea, enchantType);
    projName = values.Name(10);
    values.Read(11, duration, grade);
    // These nine fields fill positions 14 to 22, one column each, so the team follows at 23.
    values.Read(14, whereTypes, whereValues, availableType, effectID, effectValue, buffFunctions,
                valueTypes, buffValues, detailInfoType);
    teamType = QD::Team{values.As<int16_t>(23)};
    values.Read(24, attackType, targetType);
}

void DiAbility::SetRawData(const RecordFields& values) {
    values.Read(1, refID);
    values.ReadPair(2, useCondition, useValue);
    values.ReadPair(3, applyType, applyValue);
    projName = values.Name(4);
    std::vector<NetDefine::ABILITY_EFFECT_ID> effects;
    values.Read(5, duration, effects);
    // Effects and texts are parallel lists in positions 6 and 7, so the number of effects sets how
    // many texts are needed.
    const auto texts = values.List(7, effects.size());
    effectDic.Clear();
    for (size_t i = 0; i < effects.size(); ++i) effectDic.Add(effects[i], texts[i]);
}

void DiAbility::Extract(BiAbility& out) const {
    out.ProjectileName = projName;
    out.useCondition = useCondition;
    out.useValue = useValue;
    out.applyType = applyType;
    out.applyValue = applyValue;
    out.duration = duration;
    out.effectDic = effectDic;
}

DiCardInfo::DiCardInfo(CARD_TYPE kind, const RecordFields& values)
    : CiContainerElement(Type::CardInfo), cardType(kind) {
    values.Read(1, refID);
    mosType = MOS_TYPE{values.As<uint8_t>(2)};
    // The range of value columns depends on the kind: 6 to 19 for a unit, 5 to 15 for the others.
    const auto [first, last] = kind == CARD_TYPE::UNIT ? std::pair(6, 19) : std::pair(5, 15);
    for (int position = first; position <= last; ++position) {
        // The column's position itself becomes the `VALUE_TYPE` key, which ties that enum's
        // numbers to the layout of the sheet. A text of exactly "0" is not stored, so a lookup
        // must allow for a missing key.
        if (values.Text(position) != "0") valueDic[VALUE_TYPE{position}] = values.Text(position);
    }
}
