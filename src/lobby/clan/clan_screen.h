// The player's clan, or the search for one.
#pragma once

#include "core/log.h"
#include "ui/window.h"

namespace toolkit {
class Sprite;
}

class LH_Clan : public Window<LH_Clan> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }

    engine::Ref<toolkit::Sprite> sp_New;
};
