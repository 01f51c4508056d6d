// A fixture for tests of components: an empty world, a held clock, and built-in assets in memory.
#pragma once

#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "engine/engine.h"

/// An error log line fails the test, unless the test clears `log` after expecting it.
class WorldTest : public testing::Test {
protected:
    WorldTest() { engine::World::Reset(); }
    ~WorldTest() override {
        engine::World::Reset();
        engine::SetBuiltIn(nullptr);
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    void RunFrames(int frames = 1, double seconds_each = 0.02) {
        while (frames-- > 0) {
            clock.AdvanceSeconds(seconds_each);
            engine::World::RunFrame();
        }
    }

    /// Makes these files the only built-in ones.
    static void UseFiles(const std::map<std::string, std::string>& texts) {
        core::ArchiveFiles files;
        for (const auto& [name, text] : texts) files[name] = core::ToBytes(text);
        engine::SetBuiltIn(std::make_shared<engine::Bundle>(std::move(files)));
    }

    /// Reads and builds the template in the budget that the load of a template opens.
    static engine::Object& Build(std::string_view yaml, engine::Object* parent = nullptr) {
        const engine::Template built = [&] {
            const core::WorkBudget work("the template Test", engine::Template::kLoadWork);
            return engine::Template(core::Node::Parse(yaml, "test.yaml"), engine::BuiltIn(),
                                    "Test");
        }();
        return built.Instantiate(parent);
    }

    core::ManualClock clock;
    core::LogCapture log;
};
