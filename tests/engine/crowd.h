// Crowds of one registered kind of component, made bare from the registry, for tests that bound
// what a field of thousands of them costs to run, to stop and to destroy, whatever the kind.
#pragma once

#include <chrono>
#include <vector>

#include "engine/engine.h"
#include "engine/templates/schema.h"
#include "tests/support/cpu_time.h"

/// Gives `parent` `count` children, each holding one component of the kind.
inline void AddCrowd(const engine::ComponentType& type, engine::Object& parent, int count) {
    for (int each = 0; each < count; ++each)
        engine::Object::Create(type.name, &parent).Add(type.create());
}

struct CrowdCosts {
    /// A frame in which the crowd runs; one in which it stops, its objects deactivated at once;
    /// one in which it is destroyed at once.
    std::chrono::nanoseconds frame{}, stop{}, destroy{};
};

/// `groups` roots of `each` components of the kind, which start in a first frame and are then
/// measured through one frame each of running, stopping and going. `run_frame` runs a frame.
inline CrowdCosts MeasureCrowd(const engine::ComponentType& type, int groups, int each,
                               const auto& run_frame) {
    std::vector<engine::Object*> roots;
    for (int group = 0; group < groups; ++group) {
        roots.push_back(&engine::Object::Create(type.name));
        AddCrowd(type, *roots.back(), each);
    }
    run_frame();
    CrowdCosts costs;
    costs.frame = CpuTimeOf(run_frame);
    costs.stop = CpuTimeOf([&] {
        for (engine::Object* root : roots) root->SetActive(false);
        run_frame();
    });
    costs.destroy = CpuTimeOf([&] {
        for (engine::Object* root : roots) root->Destroy();
        run_frame();
    });
    return costs;
}
