// Reporting and selling the energy that stages cost.
#pragma once

#include "sandbox/state/account.h"

namespace sandbox {

/// The client learns its energy, and when to ask again, from nothing else.
void PushEnergy(Account& account);

}  // namespace sandbox
