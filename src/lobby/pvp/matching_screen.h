// The wait for an opponent.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Matching : public Window<LH_Matching> {
public:
    enum class Opentype { Normal, FriendReq, FriendRes, Challenge };

    void Show(const Args& = {}) override { NOT_BUILT(); }

    Opentype type = Opentype::Normal;
};
