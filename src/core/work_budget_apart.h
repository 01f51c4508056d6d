// A work budget that counts its own work only, for handling that is no load but may start one.
#pragma once

#include "core/work_budget.h"

namespace core {

/// Until `budget` closes, it is a boundary: work charged to a budget opened inside it does not
/// reach it, and its own work reaches no budget outside it. The handling of a server's message
/// counts the message's own loops this way, while a load that the handling starts, such as a
/// picture that a row shows, is bounded by the budget that the load opens.
void KeepWorkApart(const WorkBudget& budget);

}  // namespace core
