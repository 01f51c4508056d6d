// The scene of the training walkthrough, which runs without the servers. The game manager under it
// turns the back key into the question whether to quit, as it does in the lobby, asked in the
// walkthrough's own language.
#pragma once

#include "engine/engine.h"

class SH_Training : public engine::Component {
private:
    void OnStart() override;
};
