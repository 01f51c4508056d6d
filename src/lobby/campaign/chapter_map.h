// The map of chapters and their stages.
#pragma once

#include "core/log.h"
#include "net/define/social_enums.h"
#include "ui/window.h"

class LH_ChapterSelect : public Window<LH_ChapterSelect> {
public:
    enum class TYPE { Normal = 0, Open_StarCollect = 10 };

    void RefreshNew(NetDefine::NEW_NOTICE, bool) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
