// The options.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Setting : public Window<LH_Setting> {
public:
    void ChangeLang(const std::string&) { NOT_BUILT(); }
    void Refresh() { NOT_BUILT(); }
    void HideLangList() { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
