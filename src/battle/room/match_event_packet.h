// Collects what happens to the units of both teams in one tick.
#pragma once

#include <vector>

#include "battle/types.h"

namespace BattleServer {

struct CMatchEventPacket {
    PArray<PUnitCreate> listCreate;
    PArray<PUnitCreate> listBuild;
    PArray<PUnitMove> listMove;
    PArray<PUnitChase> listChase;
    PArray<PUnitAttack> listAttack;
    PArray<PUnitDie> listDie;
    /// Abilities that fired, reported after the tick's attacks.
    PArray<PUnitSkill> listSkillPost;
    PArray<PUnitSiege> listSiege;
    PArray<PUnitStat> listStat;
    std::vector<std::shared_ptr<PVP_C_SKILL_MASSTELEPORT>> listSkillMassTeleport;
};

}  // namespace BattleServer
