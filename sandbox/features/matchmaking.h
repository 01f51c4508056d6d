// Pairs players who search at the same time, and finds a lone one a scripted opponent.
#pragma once

#include "sandbox/battles/match.h"

namespace sandbox {

/// The one whose points are nearest.
Account& ScriptedOpponentFor(const Account& player);

/// Opens a ranked or friend match and sends its real players to it.
void StartPvpMatch(MatchPlan plan);

/// Players with equal searches are paired. The challenge is 0 for a ranked match.
void Search(const Account& player, int challenge, void (*on_paired)(Account& blue, Account& red));
void CancelSearch(const Account& player);

}  // namespace sandbox
