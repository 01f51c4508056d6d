// The one source of chance, which a test can seed.
#pragma once

#include <cstdint>

namespace core {

/// A generator that gives the same sequence on every platform. Upper bounds are excluded, and an
/// empty range gives its lower bound. One generator is for one thread.
class Random {
public:
    /// Takes its seed from a process-wide sequence, which `SeedAll` makes repeatable.
    Random();
    explicit Random(uint64_t seed) : state_(seed) {}

    /// Restarts the sequence of seeds, and the calling thread's `Shared` generator.
    static void SeedAll(uint64_t seed);
    /// The calling thread's generator, for draws that need none of their own.
    static Random& Shared();

    /// From 0 to the largest int, excluded.
    int Next();
    int Next(int max) { return Next(0, max); }
    int Next(int min, int max);
    /// From 0 to 1.
    double NextDouble();
    float Range(float min, float max);
    uint64_t NextBits();

private:
    uint64_t state_;
};

}  // namespace core
