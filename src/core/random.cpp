/*
 * Seeds each generator made without a seed from one locked sequence, which starts from the
 * system's random device; the draws themselves take no lock.
 */
#include "core/random.h"

#include <limits>
#include <mutex>
#include <random>

namespace core {
namespace {

struct SeedSequence {
    std::mutex mutex;
    // Needs the seeded constructor: the default one would call `Seeds()` while it is still being
    // initialised.
    Random generator{std::random_device{}()};
};

SeedSequence& Seeds() {
    static SeedSequence seeds;
    return seeds;
}

}  // namespace

Random::Random() {
    const std::scoped_lock lock(Seeds().mutex);
    state_ = Seeds().generator.NextBits();
}

// Other threads' `Shared` generators that already exist keep their state.
void Random::SeedAll(uint64_t seed) {
    Random& shared = Shared();  // First, since creating it takes a seed.
    const std::scoped_lock lock(Seeds().mutex);
    Seeds().generator = Random(seed);
    shared = Random(Seeds().generator.NextBits());
}

Random& Random::Shared() {
    thread_local Random generator;
    return generator;
}

int Random::Next() { return Next(0, std::numeric_limits<int>::max()); }

int Random::Next(int min, int max) {
    if (max <= min) return min;
    // In 64 bits, since the width from the lowest int to the highest overflows an int.
    const auto range = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % range));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float Random::Range(float min, float max) {
    return min + (max - min) * (static_cast<float>(NextBits() >> 40) * 0x1p-24f);
}

// SplitMix64: any seed is a good one, and the state is small enough to copy.
uint64_t Random::NextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace core
