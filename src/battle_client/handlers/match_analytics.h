// What the analytics are told about a match. Training is not reported.
#pragma once

#include "battle_client/messages.h"

namespace match_analytics {

void ReportDeck(const Protocol::CPVPPacket::CSingleLoadStart& battle);
void ReportStart();
// These two come after the player's cache has taken the result.
void ReportResult(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result, int exp_before,
                  int level_before);
void ReportRewardCard(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result);

}  // namespace match_analytics
