// The challenges.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Challenge : public Window<LH_Challenge> {
public:
    enum class EffectType { NONE, WIN, LOSS };
    /// How the last challenge battle ended.
    static inline EffectType eEffectType{};

    void RefreshDeck() { NOT_BUILT(); }
    void RewardResult() { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
