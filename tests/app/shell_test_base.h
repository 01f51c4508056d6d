// A world whose player data lies in a temporary folder.
#pragma once

#include "app/options.h"
#include "core/files.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "tests/engine/world_test_base.h"

class ShellTest : public WorldTest {
protected:
    ShellTest() {
        engine::Device::SetFolders(home.Path() / "data", home.Path() / "cache");
        QD::OPTION::INFO::Language = "en";
    }

    core::TemporaryFolder home;
};
