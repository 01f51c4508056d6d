// The steps of setting a field up and taking it down that a battle and a replay share. A step that
// fails throws `core::Error`.
#pragma once

#include "battle_client/commands/command.h"
#include "engine/engine.h"
#include "net/protocol/battle/records.h"

class BiHeadQuarter;

namespace field {

inline constexpr size_t kTeamCount = 2;
/// The map's share of the loading bar.
inline constexpr float kMapShare = 0.3f;

/// Notes the mode, chapter and stage, and checks that there are two teams.
void TakeStage(const Protocol::CPVPPacket::CSingleLoadStart& battle);
void PlayBattleMusic();
/// Builds the stage's map, files its markers and puts the camera on the player's side.
engine::Routine LoadMap(engine::Color& fog_color);

/// The next team, still without a Queen.
std::shared_ptr<BiHeadQuarter> AddTeam(const Protocol::CPVPPacket::PMatchTeamInfo& info);
engine::Routine LoadQueen(BiHeadQuarter& team, const Protocol::CPVPPacket::PMatchTeamInfo& info);
/// Builds the card's views and gives the team its command.
engine::Routine LoadCard(BiHeadQuarter& team, BiCommand::Card card);

/// Takes units and effects off the field, and puts the camera back.
void Reset();
/// Destroys the pooled units, projectiles and effects.
void ReleasePools();

}  // namespace field
