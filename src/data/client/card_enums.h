// The client's own vocabulary for cards. Its numbers differ in places from `NetDefine`'s.
#pragma once

#include "core/named_enum.h"

namespace QD {

NAMED_ENUM(CardActiveType, int, None = 0, Time = 1);
NAMED_ENUM(CardUseMethod, int, None = 0, Simple = 1, Select = 2, Dash = 4, Sight = 5);
NAMED_ENUM(Team, int, Both = -1, Blue = 0, Red = 1, None = 2);
NAMED_ENUM(MoveType, int, None = 0, Land = 1, Air = 2, Both = 3);
/// Bit flags.
NAMED_ENUM(UnitType, int, None = 0, Queen = 1, Unit = 2, Tower = 4, Both = 7);
NAMED_ENUM(AbilityUseCondition, int, None = 0);
NAMED_ENUM(AbilityApplyType, int, None = 0);

}  // namespace QD
