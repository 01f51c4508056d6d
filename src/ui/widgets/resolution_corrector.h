// Keeps its object's camera at the 9:16 shape on any screen, between black bars.
#pragma once

#include "engine/engine.h"

class NUResolutionCorrector : public engine::Component {
public:
    void OnChangeResolution();

    static void Describe(engine::Schema<NUResolutionCorrector>& schema);

private:
    void OnCreate() override { OnChangeResolution(); }
    void OnEnable() override { OnChangeResolution(); }
    /// The player can resize the window at any time.
    void Update() override { OnChangeResolution(); }
};
