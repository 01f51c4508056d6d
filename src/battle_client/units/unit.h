// The view of one unit in battle.
#pragma once

#include "battle_client/units/stats.h"
#include "engine/objects/component.h"

class BiUnit : public engine::Component {
public:
    // What its card gives it.
    std::shared_ptr<BiStats> Stats;
    std::string ProjectileName;
    core::OrderedMap<int, std::shared_ptr<BiAbility>> abilityDic;
};
