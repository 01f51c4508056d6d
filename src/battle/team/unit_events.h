// Turns what happened to an actor into the records from which clients draw the battle.
#pragma once

#include "battle/types.h"

namespace BattleServer {

/// A tower's construction has begun.
void ReportBuild(const CActor& actor, CMatchEventPacket& events);
/// A unit has entered the field, or a tower is finished. It counts as spawned from here on.
void ReportCreation(const CActor& actor, CMatchEventPacket& events);

/// Everything that the actor has to report after its turn. `positions` is there on full-update
/// ticks only.
void ReportUnitEvents(CActor& actor, const ActorMap& enemies, CMatchEventPacket& events,
                      PArray<PUnitUpdate>* positions);

}  // namespace BattleServer
