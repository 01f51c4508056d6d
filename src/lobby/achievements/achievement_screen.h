// The achievements.
#pragma once

#include "core/log.h"
#include "net/define/social_enums.h"
#include "ui/window.h"

class LH_Achieve : public Window<LH_Achieve> {
public:
    void RefreshNew(NetDefine::NEW_NOTICE, bool) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
