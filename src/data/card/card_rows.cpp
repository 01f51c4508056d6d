/*
 * Fills card records from the named cells of a table row, each cell converting to the type of its
 * field. A derived record calls its base's `SetRawData` first and then reads its own columns, so a
 * unit's row also supplies the columns of the levels above it. Lists and dictionaries are added to
 * without being cleared, so a record is meant to be filled once. Where a column is guarded by
 * `Has`, its field keeps its earlier value when the column is absent.
 */
#include "data/card/card_rows.h"

namespace BattleServer {

using PVPServer::TableCell;
using PVPServer::TableRow;

namespace {

// Takes the three weights from parts 0 to 2 of a single cell.
void ReadWeights(std::array<int16_t, 3>& weights, const TableRow& values, std::string_view column) {
    if (!values.Has(column)) return;
    for (size_t i = 0; i < weights.size(); ++i) weights[i] = values[column].Part(i);
}

}  // namespace

void CRefCard::SetRawData(const TableRow& values) {
    m_nRefID = values["refID"];
    m_strProjName = values["projName"].Text();
}

void PlayableCardRow::SetRawData(const TableRow& values) {
    CRefCard::SetRawData(values);
    m_sEquipCost = values["equipCost"];
    m_sUseCost = values["useCost"];
    m_fUseCooldown = values["useCooldown"];
    // One cell carries two fields: part 0 is the type and part 1 its value. `useMethod` is divided
    // in the same way, but its value is kept as text.
    m_ActiveType = values["activeType"].Part(0).Unsigned16();
    m_fActiveValue = values["activeType"].Part(1);
    m_UseMethod = values["useMethod"].Part(0).Unsigned16();
    m_strUseValue = values["useMethod"].Part(1).Text();
    m_btAreaIdx = values["useArea"];
    m_sGrade = values["Grade"];
    m_bEnchantType = values["enchantType"];
    m_sAvailability = values["Availability"];
    m_nTeamType = values["teamType"];
    m_TargetUnitType = values["targetUnitType"];
}

void CRefAbility::SetRawData(const TableRow& values) {
    CRefCard::SetRawData(values);
    m_AbilityConditionID = values["useCondition"].Part(0);
    m_nAbilityConditionValue = values["useCondition"].Part(1);
    m_ApplyType = values["applyType"].Part(0).Unsigned16();
    m_strApplyValue = values["applyType"].Part(1).Text();
    m_fDuration = values["duration"];

    // The two columns are parallel lists, in which part i of `effectValues` belongs to effect i:
    // ids 5 and 9 with values 10 and 20 are stored as 5 with 10 and 9 with 20. The values are
    // split once, before the loop, and the list is handed to `PartOf` each time.
    const std::vector<TableCell> effects = values["effectIDs"].Parts();
    const TableCell effect_values = values["effectValues"];
    const std::vector<TableCell> amounts = effect_values.Parts();
    for (size_t i = 0; i < effects.size(); ++i) {
        // `TryAdd` refuses a key that is already there, and the failure is raised on the cell of
        // the id, not on that of the value.
        if (!m_dicEffect.TryAdd(effects[i].Unsigned16(), effect_values.PartOf(amounts, i)))
            effects[i].Fail("occurs twice");
    }
    // The dictionary's first entry, in its own order, also goes into the two single fields. This
    // has to follow the loop and relies on at least one effect having been added.
    std::tie(m_AbilityEffectID, m_nAbilityEffectValue) = *m_dicEffect.begin();
}

void CRefUnit::SetRawData(const TableRow& values) {
    PlayableCardRow::SetRawData(values);
    m_UnitType = values["UnitType"];
    m_strResourceName = values["resourceName"].Text();
    m_fRadius = values["radius"];
    m_fSize = values["size"];
    m_nHP = values["hp"];
    m_nAtt = values["att"];
    m_nAddAttHP = values["addAttHP"];
    m_nAddAttMaxHP = values["addAttMaxHP"];
    m_nDef = values["def"];
    m_nPierce = values["pierce"];
    m_fSight = values["sight"];
    m_fRangeTransform = values["rangeTransform"];
    m_fRangeMin = values["rangeMin"];
    m_fRangeMax = values["rangeMax"];
    m_AttackAction = values["attackAction"].Unsigned16();
    m_AttackType = values["attackType"].Unsigned16();
    m_MoveType = values["moveType"].Unsigned16();
    m_BattleType = values["battleType"].Unsigned16();
    m_fAtkSpd = values["atkSpd"];
    m_fSkillSpd = values["skillSpd"];
    m_fMovSpd = values["movSpd"];
    // Without this column the record keeps the count it was made with.
    if (values.Has("atkCnt")) m_nAtkCnt = values["atkCnt"];
    m_fDashDist = values["dashDist"];
    m_fTransformDelayS = values["TransformDelayS"];
    m_fTransformSearchDelay = values["TransformSearchDelay"];
    m_fTransformDelayL = values["TransformDelayE"];
    m_sEchance = values["Enhance"];
    m_sLevel = values["Level"];
    ReadWeights(m_AIAPs, values, "aiAP");
    ReadWeights(m_AIDPs, values, "aiDP");
    m_fSpawnTime = values["SpawnTime"];
    m_bSpawnInvincibility = values["SpawnInvincibility"];
    m_nSpawnDef = values["SpawnDef"];
    m_nSpawnHP = values["SpawnHP"];
    m_SpawnMoveType = values["SpawnMoveType"];
    m_fProjectileDelay = values["ProjectileDelay"];
    // A 0 stands for no ability and is left out: 12, 0, 15 gives the list 12, 15. The order of the
    // cell is kept, and so is an id that occurs twice.
    for (const int ability : values["abilityIDs"].Parts()) {
        if (ability != 0) m_listAbility.push_back(ability);
    }
    values["abilityStates"];  // Only the client's record uses it, but a sheet has to have it.
}

// `SetRawData` collects ids in `m_listAbility` and does not touch `m_dicAbility`, so the result
// stays 0 until something else fills that dictionary.
int CRefUnit::GetFirstAbEffectValue() const {
    return m_dicAbility.empty() ? 0 : m_dicAbility.begin()->second->m_nAbilityEffectValue;
}

// Goes through every level from the card to the unit before the energy columns, so a queen's row
// needs all the columns that a unit's row needs.
void CRefQueen::SetRawData(const TableRow& values) {
    CRefUnit::SetRawData(values);
    m_nMaxEnergy = values["maxEnergy"];
    m_nInitEnergy = values["initEnergy"];
    m_fEnergyRegen = values["energyRegen"];
    m_bDefault = values["Default"];
}

void CRefSkill::SetRawData(const TableRow& values) {
    PlayableCardRow::SetRawData(values);
    m_sUseCostAdd = values["useCostAdd"];
    m_fDuration = values["duration"];
    m_bNeedGrade = values["needGrade"];
    m_AttackType = values["attackType"];
    // A row without effects ends here, and the columns below are not asked for. A column that
    // applies to every skill has to be read above this line.
    if (!values.Has("effectIDs")) return;

    // The whole cell is one effect here, whereas `CRefAbility` reads a list from the column of the
    // same name.
    m_EffectType = values["effectIDs"];
    m_fSkillValue = values["effectValues"];
    const std::vector<TableCell> functions = values["buffFunction"].Parts();
    const TableCell value_type = values["valueType"];
    const TableCell buff_value = values["buffValue"];
    const std::vector<TableCell> value_types = value_type.Parts();
    const std::vector<TableCell> buff_values = buff_value.Parts();
    for (size_t i = 0; i < functions.size(); ++i) {
        const CBuffFunc::BUFF_FUNC function = functions[i];
        // The entry is skipped but its index still counts, so the lists stay aligned: after a
        // leading NONE, the second function takes part 1 of `valueType` and `buffValue`. Skipping
        // ahead of `TryAdd` also lets NONE occur more than once.
        if (function == CBuffFunc::BUFF_FUNC::NONE) continue;
        const CBuffFunc buff{function, value_type.PartOf(value_types, i),
                             buff_value.PartOf(buff_values, i)};
        if (!m_dicBuffFunc.TryAdd(function, buff)) functions[i].Fail("occurs twice");
    }
}

// Does not go through `CRefCard::SetRawData`, so its rows need no `projName`.
void CRefCardEx::SetRawData(const TableRow& values) {
    m_nRefID = values["refID"];
    m_nUnitID = values["UnitID"];
}

}  // namespace BattleServer
