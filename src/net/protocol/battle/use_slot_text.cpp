/*
 * Converts skill card parameters between typed values and comma-separated text; the constructors
 * read by position what the ToString methods write, so both must keep the same field order.
 */
#include "net/protocol/battle/use_slot_text.h"

#include "core/format.h"
#include "core/parse.h"
#include "core/text.h"

namespace Protocol {
namespace {

// Splits the whole text again on each call. An index past the last field gives Parse an empty
// text, as index 2 does for "1,2".
template <typename T>
T Field(std::string_view text, size_t index) {
    const auto fields = core::Split(text, ",");
    return core::Parse<T>(index < fields.size() ? fields[index] : "");
}

}  // namespace

CUseSlot_DAMAGE_NONE_TARGET::CUseSlot_DAMAGE_NONE_TARGET(std::string_view text)
    : vecTargetPos(Field<float>(text, 0), Field<float>(text, 1), Field<float>(text, 2)) {}

std::string CUseSlot_DAMAGE_NONE_TARGET::ToString(BattleServer::CVector3 vec) {
    return core::Format("{0},{1},{2}", vec.x, vec.y, vec.z);
}

CUseSlot_HQ_ENERGY::CUseSlot_HQ_ENERGY(std::string_view text)
    : nEnergyMax(Field<int>(text, 0)), fEnergyRegen(Field<float>(text, 1)) {}

std::string CUseSlot_HQ_ENERGY::ToString(int nEnergyMax, float fEnergyRegen) {
    return core::Format("{0},{1}", nEnergyMax, fEnergyRegen);
}

}  // namespace Protocol
