// Stages, auto battles and star rewards.
#pragma once

#include "net/protocol/game/campaign_messages.h"
#include "sandbox/battles/match.h"

namespace sandbox {

inline constexpr int kMaxStars = 3;

/// A stage keeps its best result.
CChapterInfo& RecordStars(Account& account, StagePlace place, int stars);

/// Opens a battle against a stage's script and sends the player to it.
void StartStageBattle(const Account& account, MatchPlan plan);

/// Grants what that many wins of a stage would, without taking energy.
void PlayAutomatically(Account& account, ObjectId stage_record, int runs, G_C_SINGLE_AUTO_REG& into,
                       bool card_is_certain = false);

}  // namespace sandbox
