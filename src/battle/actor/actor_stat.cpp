/*
 * Keeps lists of skill buffs with their timers and folds them into flat sums and percent factors.
 * Nothing expires by itself: a buff counts in the values until `Counter` is called after its time
 * is up. Callers add the flat sum first and then apply the factors to the total. The shield at the
 * end is a single switch on the same kind of timer.
 */
#include "battle/actor/actor_stat.h"

#include <algorithm>

#include "core/numeric.h"

namespace BattleServer {
namespace {

/// Longer than any battle.
constexpr uint32_t kUntimedMilliseconds = 600'000;

// One skill may hold several buff functions of both kinds, so each is tested by itself.
template <typename Visit>
void ForEachValue(const std::vector<CStat>& stats, CBuffFunc::VALUE_TYPE type, Visit visit) {
    for (const CStat& stat : stats) {
        for (const auto& [function, buff] : stat.m_refSkill->m_dicBuffFunc) {
            if (buff.m_ValueType == type) visit(buff.m_fValue);
        }
    }
}

}  // namespace

uint32_t WholeSecondsInMilliseconds(float seconds) {
    return core::Truncate<uint32_t>(seconds) * 1000;
}

bool CActorStat::Add(const std::shared_ptr<CRefSkill>& refSkill, bool bDuration) {
    const auto same_skill = [&](const CStat& stat) {
        return stat.m_refSkill->m_nRefID == refSkill->m_nRefID;
    };
    if (std::ranges::any_of(m_listStat, same_skill)) return false;
    CStat& stat = m_listStat.emplace_back();
    stat.m_refSkill = refSkill;
    // An untimed buff needs a running timer too, because `Counter` asks every entry.
    stat.m_Time.Init(bDuration ? WholeSecondsInMilliseconds(refSkill->m_fDuration)
                               : kUntimedMilliseconds);
    return true;
}

bool CActorStat::Remove(int nRefID) {
    return std::erase_if(m_listStat, [&](const CStat& stat) {
               return stat.m_refSkill->m_nRefID == nRefID;
           }) > 0;
}

bool CActorStat::Counter() {
    return std::erase_if(m_listStat,
                         [](const CStat& stat) { return stat.m_Time.EnableTimeOnlyCheck(); }) > 0;
}

bool CActorStat::IsExistFrost() const {
    return std::ranges::any_of(m_listStat, [](const CStat& stat) {
        return stat.m_refSkill->m_EffectType == NetDefine::EFFECT_TYPE::FROST_NOVA;
    });
}

float CActorStat::GetNumberValue() const {
    float sum = 0;
    ForEachValue(m_listStat, CBuffFunc::VALUE_TYPE::NUMBER, [&](float value) { sum += value; });
    return sum;
}

// Factors multiply one another: 1.5 and 0.5 together give 0.75.
void CActorStat::GetPercentValue(float& fValue) const {
    ForEachValue(m_listStat, CBuffFunc::VALUE_TYPE::PERCENT,
                 [&](float factor) { fValue *= factor; });
}

// The fraction is dropped once, at the end. A value of 5 with two factors of 1.5 gives 11, where
// dropping it after each factor would give 10.
void CActorStat::GetPercentValue(int& nValue) const {
    auto value = static_cast<float>(nValue);
    GetPercentValue(value);
    nValue = core::Truncate(value);
}

// Unlike a buff in `CActorStat`, a shield that is already on gets its time set anew.
void CActorEnable::Add(const CRefSkill& refSkill) {
    m_bEnable = true;
    m_Time.Init(WholeSecondsInMilliseconds(refSkill.m_fDuration));
}

void CActorEnable::Counter() {
    if (m_bEnable && m_Time.EnableTime()) m_bEnable = false;
}

}  // namespace BattleServer
