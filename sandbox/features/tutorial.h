// Which steps of the tutorial a player has left, and what each step grants.
#pragma once

#include "sandbox/battles/match.h"

namespace sandbox {

void BeginTutorial(Account& account);
bool IsStepOpen(const Account& account, TUTORIAL_INDEX step);

/// The scripted match that a search leads to while one of the two PVP lessons is open.
std::optional<MatchPlan> PlanPvpLesson(const Account& account);

/// The client never asks for the second cube lesson. It has to start just before the PVP screen's
/// data arrives.
void StartSecondCubeLessonIfDue(Account& account);
/// A new login begins on the home screen, where that lesson cannot start and would keep the
/// nickname waiting. Its cards are granted without it.
void SkipMissedCubeLesson(Account& account);

}  // namespace sandbox
