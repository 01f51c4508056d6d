// Store purchases, which arrive by mail, and the banners and monthly package that lead to them.
#pragma once

#include "net/protocol/game/shop_records.h"
#include "sandbox/state/account.h"

namespace sandbox {

/// The packages that the player has not bought yet.
List<CBanner> BannersFor(const Account& account);

}  // namespace sandbox
