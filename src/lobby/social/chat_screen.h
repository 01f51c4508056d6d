// The public and the clan chat.
#pragma once

#include "core/log.h"
#include "ui/notice_badge.h"
#include "ui/window.h"

class LH_Chat : public Window<LH_Chat> {
public:
    void RefreshNew(NUNotice::Type, bool) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
