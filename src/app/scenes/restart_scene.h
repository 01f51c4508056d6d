// The scene between two runs of start-up: it forgets the last one and loads the entry scene.
#pragma once

#include "engine/engine.h"

class SH_Restart : public engine::Component {
public:
    /// Empties the containers that a second table load would otherwise add to.
    static void ForgetRecords();

private:
    void OnStart() override;
};
