// Friendships, presents and notes. Scripted players accept every request and return every favour.
#pragma once

#include "sandbox/state/account.h"

namespace sandbox {

bool AreFriends(const Account& account, ObjectId other);

}  // namespace sandbox
