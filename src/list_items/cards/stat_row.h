// One stat of a card, and optionally its value after the next enhancement.
#pragma once

#include "data/client/card_records.h"
#include "engine/engine.h"

namespace toolkit {
class Label;
}

class IH_Stat : public engine::Component {
public:
    using CardType = DiCardInfo::CARD_TYPE;
    using ValueType = DiCardInfo::VALUE_TYPE;

    /// Also hides the row.
    void Clear();
    void SetData(CardType cardType, ValueType valueType, const std::string& value,
                 bool enhance = false, const std::string& value2 = "");
    /// Only for a row on display.
    void SetEnhanceData(CardType cardType, bool enhance, const std::string& value2);

    static void Describe(engine::Schema<IH_Stat>& schema);

    ValueType StatType = ValueType::NONE;

private:
    engine::Ref<toolkit::Label> lb_Type, lb_Current, lb_Next;
    engine::Ref<engine::Object> go_Arrow;
};
