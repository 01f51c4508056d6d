// The root part of a projectile, which gives a skill or a special strike its size and timing.
#pragma once

#include "data/card/projectile_table.h"
#include "net/common/ex_check.h"

namespace BattleServer {

/// Null, and a line in the error log, when the tables give no such part.
inline std::shared_ptr<CProjectileUnit> RequireFirstPart(const CRefProjectile* projectile) {
    auto part = projectile ? projectile->GetFirstProj() : nullptr;
    if (!part) CommonSvr::CExCheck::AssertXLog(false, "null == pu");
    return part;
}

}  // namespace BattleServer
