// Holds the two lobby effects that the card screens and the shop show and hide.
#pragma once

#include "engine/engine.h"
#include "ui/prebuilt.h"

class NUFX : public engine::Component, public Prebuilt<NUFX> {
public:
    /// Each is active while it plays.
    engine::Ref<engine::Object> fx_MakeCard, fx_MakeParticle;

    static void Describe(engine::Schema<NUFX>& schema);
};
