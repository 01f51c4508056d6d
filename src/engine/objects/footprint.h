// What a tree of objects holds, and what keeping it in the world costs each frame.
#pragma once

#include <cstdint>

namespace engine {

class Object;

/// What a tree of objects holds, and what drawing it and running its components costs each frame
/// once it is in the world, in the units of `core::WorkBudget`: what a copy of it makes and keeps.
/// Each component adds what its kind states that it costs (`KindCosts`, beside its fields) and what
/// it holds (`Component::AddTo`), so that one whose work grows with what it holds is counted by
/// what it holds. The program's own kinds, which content may not name, state nothing, and their
/// making is counted as `kOwnComponentCopy`.
struct Footprint {
    /// What making one of the program's own components in a copy costs, its fields copied and its
    /// hooks run: some 0.6 us, as for a volume or a renderer.
    static constexpr uint64_t kOwnComponentCopy = 128;
    /// What an object's own leaving costs, its components aside: it is taken out of its parent and
    /// of the world's lists, and its memory freed: some 0.3 us in a crowd made at once, 1.9 us at
    /// a battle's end, whose objects were made over many frames.
    static constexpr uint64_t kObjectLeave = 256;

    uint64_t objects = 0;
    /// The components of its objects: each copy makes each of them anew and copies its fields.
    uint64_t components = 0;
    /// The bytes that its objects and components hold outside themselves, which each copy copies
    /// and keeps: names, tags, texts, curves and lists.
    uint64_t bytes = 0;
    /// What making its components in a copy costs, besides their bytes, as their kinds state.
    uint64_t copying = 0;
    /// What its components' own work costs each frame in which they run, drawn or not.
    uint64_t running = 0;
    /// What its objects and their components cost when they leave the world, each object's own
    /// leaving (`kObjectLeave`) and what its components' kinds state.
    uint64_t leaving = 0;
    /// What its renderers cost one camera each frame, those that cast a shadow drawn again.
    uint64_t drawing = 0;
    uint64_t cameras = 0;
    /// The bones that its renderers list: each is copied and mapped into every copy.
    uint64_t bones = 0;
    /// Its volumes that report what begins to touch them, and the volumes that they report.
    uint64_t triggers = 0;
    uint64_t solids = 0;
    /// What its animators walk each frame: their targets, states, tracks, calls and events.
    uint64_t animation = 0;

    /// Inactive objects included.
    static Footprint Of(const Object& root);
    Footprint& operator+=(const Footprint& other);
    /// What is left once `other`, which it holds, has gone; never less than nothing.
    Footprint& operator-=(const Footprint& other);
    /// What `copies` copies of it hold together; far beyond any bound where a count would wrap.
    Footprint Times(uint64_t copies) const;
    /// What a frame costs in which `cameras`, and `other_cameras` besides, draw the renderers,
    /// each camera also clearing its part of the screen and drawing what other loads built. Far
    /// beyond any bound where the product would wrap round.
    uint64_t FrameWork(uint64_t other_cameras = 0) const;
    /// The pairs of a trigger and a solid volume that touch in a frame in which all of them stand
    /// at one spot: what the frame's contacts may cost. Far beyond any bound where it would wrap.
    uint64_t ContactPairs() const;
};

}  // namespace engine
