// Grids that centre their object's active children on it, at whole units.
#pragma once

#include "engine/engine.h"

/// Rows of `maxPerLine` cells. A shorter last row starts at the left column.
class NUGrid : public engine::Component {
public:
    int width = 0, height = 0, maxPerLine = 1;
    /// Keeps it from laying itself out when it starts.
    bool isInitialized = false;

    void Reposition();

    static void Describe(engine::Schema<NUGrid>& schema);

private:
    void OnStart() override;
};

/// One row.
class NUStarGrid : public engine::Component {
public:
    int width = 0;
    bool isInitialized = false;

    void Reposition();

    static void Describe(engine::Schema<NUStarGrid>& schema);

private:
    void OnStart() override;
};
