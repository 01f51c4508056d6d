// The popup that shows one card: after enhancing it, as a new card, or for information.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_EnhanceResult : public Window<LH_EnhanceResult> {
public:
    enum TYPE : int { NONE, ENHANCE_RESULT, NEW_CARD, CARD_INFO, NETCARD_INFO, BATTLECARD_INFO };

    void Show(const Args& = {}) override { NOT_BUILT(); }
};
