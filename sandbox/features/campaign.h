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

/// How the wins of a stage pay, besides their gold and experience.
struct WinTerms {
    bool card_is_certain = false;
    /// The tutorial's free run gives none, because its client leaves the energy as it was.
    bool levels_give_energy = true;
};

/// Grants what that many wins of a stage would, without taking energy.
void PlayAutomatically(Account& account, ObjectId stage_record, int runs, G_C_SINGLE_AUTO_REG& into,
                       WinTerms terms = {});

}  // namespace sandbox
