// A unit's battle values as the client shows them, and its abilities.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "core/ordered_map.h"
#include "data/client/card_enums.h"
#include "net/define/battle_enums.h"

class BiUnit;

/// Only a Queen has energy; here every energy query is 0 and every change ignored.
struct BiStats {
    virtual ~BiStats() = default;

    virtual std::shared_ptr<BiStats> Clone() const;
    /// The copy has full hit points.
    virtual void CopyTo(BiStats& to) const;
    virtual void Init() { curHP = maxHP; }
    virtual void Update() {}

    virtual float GetNormalizedEnergy() const { return 0; }
    virtual int GetCurrentEnergy() const { return 0; }
    virtual void SetCurrentEnergy(int) {}
    virtual int GetMaxEnergy() const { return 0; }
    virtual void SetMaxEnergy(int) {}
    virtual float GetEnergyRegen() const { return 0; }
    virtual void SetEnergyRegen(float) {}

    void SetDamage(int damage);
    float GetNormalizedLife() const { return Share(curHP, maxHP); }
    int GetCurrentHP() const { return curHP; }
    int GetMaxHP() const { return maxHP; }
    void SetCurrentHP(int hp) { curHP = hp; }

    int maxHP = 0, curHP = 0;
    int att = 0, def = 0, pierce = 0;
    float sight = 0, rangeMin = 0, rangeMax = 0;
    /// What it can attack, how it moves, and what it counts as.
    QD::MoveType atkType{}, movType{}, battleType{};
    QD::UnitType unitType{};
    float atkSpd = 0, movSpd = 0;
    float size = 0;
    bool IsPaused = false;

protected:
    static float Share(int part, int whole) {
        return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
    }
};

/// Regenerates energy between the server's updates, so that the bar moves smoothly.
struct BiStatsQueen : BiStats {
    std::shared_ptr<BiStats> Clone() const override;
    void CopyTo(BiStats& to) const override;
    void Init() override;
    void Update() override;

    float GetNormalizedEnergy() const override { return Share(currentEnergy, maxEnergy); }
    int GetCurrentEnergy() const override { return currentEnergy; }
    void SetCurrentEnergy(int energy) override {
        realEnergy = static_cast<float>(currentEnergy = energy);
    }
    int GetMaxEnergy() const override { return maxEnergy; }
    void SetMaxEnergy(int energy) override { maxEnergy = energy; }
    float GetEnergyRegen() const override { return energyRegen; }
    void SetEnergyRegen(float regen) override { energyRegen = regen; }

    int maxEnergy = 0, currentEnergy = 0;
    /// Per second of battle time.
    float energyRegen = 0;
    int QueenGrade = 0;
    float realEnergy = 0;
};

struct BiAbility {
    bool Use(BiUnit&) const { return false; }

    std::string TriggerName;
    std::string ProjectileName;
    QD::AbilityUseCondition useCondition{};
    std::string useValue;
    QD::AbilityApplyType applyType{};
    std::string applyValue;
    float duration = 0;
    /// The value of `C_PLAY_SKILL` is the number of the model's skill animation.
    core::OrderedMap<NetDefine::ABILITY_EFFECT_ID, std::string> effectDic;
};
