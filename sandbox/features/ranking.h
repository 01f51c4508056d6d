// The ranked ladder: points, leagues, reward cubes and the monthly season.
#pragma once

#include "sandbox/battles/match.h"

namespace sandbox {

uint8_t LeagueOf(int points);
/// The league follows: up at its threshold, down only below its demotion score.
void SetPvpPoints(Account& account, int points);
/// Players with equal points share a rank.
int RankOf(const Account& account);

/// The gold and experience of a win in the player's league.
void PayWinner(Account& winner, PVP_C_MATCH_RESULT& result);
void SettleRankedMatch(int opponent_points, Account& player, PVP_C_MATCH_RESULT& result);

}  // namespace sandbox
