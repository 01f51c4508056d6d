/*
 * Writes a stat's name and value, and an arrow with the next value if there is an enhancement.
 * StatType doubles as the mark of an empty row, since SetEnhanceData does nothing while it is
 * NONE.
 */
#include "list_items/cards/stat_row.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

void IH_Stat::Describe(engine::Schema<IH_Stat>& schema) {
    FIELDS(lb_Type, lb_Current, lb_Next, go_Arrow);
}
REGISTER_COMPONENT(IH_Stat);

void IH_Stat::Clear() {
    StatType = ValueType::NONE;
    go_Arrow->SetActive(false);
    object().SetActive(false);
}

void IH_Stat::SetData(CardType cardType, ValueType valueType, const std::string& value,
                      bool enhance, const std::string& value2) {
    StatType = valueType;
    lb_Type->SetText(QD::UI::ConvertStatTypeName(cardType, valueType));
    lb_Current->SetText(QD::UI::ConvertStatValue(cardType, valueType, value));
    // Has to precede SetEnhanceData, which ignores a hidden row and would drop the next value.
    object().SetActive(true);
    SetEnhanceData(cardType, enhance, value2);
}

void IH_Stat::SetEnhanceData(CardType cardType, bool enhance, const std::string& value2) {
    if (!object().IsActive() || StatType == ValueType::NONE) return;
    go_Arrow->SetActive(enhance);
    lb_Next->SetText(enhance ? QD::UI::ConvertStatValue(cardType, StatType, value2) : "");
}
