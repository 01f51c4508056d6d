// Gives every test program the sandbox's development settings.
#include <gtest/gtest.h>

#include "core/build_info.h"
#include "core/settings.h"

namespace {

struct DevelopmentSettings : testing::Environment {
    void SetUp() override {
        core::Settings::Current() =
            core::Settings::Load(core::SourceFolder() / "sandbox/settings.yaml");
    }
};

[[maybe_unused]] const auto* const registered =
    testing::AddGlobalTestEnvironment(new DevelopmentSettings);

}  // namespace
