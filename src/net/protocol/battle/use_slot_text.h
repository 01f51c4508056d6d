// The parameter texts of a played skill card (`PUseSlotSkill::strValue`), one class per
// `CARD_PARSER_TYPE`. Reading a malformed text throws `core::ParseError`.
#pragma once

#include <string>
#include <string_view>

#include "net/common/vector3.h"

namespace Protocol {

struct CUseSlot_DAMAGE_NONE_TARGET {
    explicit CUseSlot_DAMAGE_NONE_TARGET(std::string_view text);
    static std::string ToString(BattleServer::CVector3 vec);

    BattleServer::CVector3 vecTargetPos;
};

struct CUseSlot_HQ_ENERGY {
    explicit CUseSlot_HQ_ENERGY(std::string_view text);
    static std::string ToString(int nEnergyMax, float fEnergyRegen);

    int nEnergyMax;
    float fEnergyRegen;
};

struct CUseSlot_NONE {
    explicit CUseSlot_NONE(std::string_view) {}
    static std::string ToString() { return {}; }
};

}  // namespace Protocol
