// The one-line banner that shows in every scene.
#pragma once

#include "core/log.h"
#include "engine/engine.h"
#include "ui/prebuilt.h"

class GH_GlobalNotice : public engine::Component, public Prebuilt<GH_GlobalNotice> {
public:
    void Show(const std::string& /*msg*/, float /*duration*/, int /*priority*/) { NOT_BUILT(); }
    void Hide() { NOT_BUILT(); }
};
