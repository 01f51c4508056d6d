// Lets a developer try the tutorial's overlay from the scene "TutorialTest". Once logged in, Space
// starts the opening scenario afresh, without asking the server for its battle, and A stops it and
// hides every widget and effect.
#pragma once

#include "engine/engine.h"

class Tester_TUO : public engine::Component {
private:
    void OnCreate() override { engine::World::KeepAcrossScenes(object()); }
    void Update() override;
};
