// Damages valid input in seeded ways, for tests of readers.
#pragma once

#include "core/bytes.h"
#include "core/numeric.h"
#include "core/random.h"

/// Changes a few bytes, and every other time cuts the end off.
inline core::Bytes Mutated(core::ByteSpan valid, core::Random& random) {
    core::Bytes bytes(valid.begin(), valid.end());
    for (int changes = random.Next(1, 4); changes > 0; --changes) {
        bytes[random.Next(core::Count(bytes))] = static_cast<uint8_t>(random.Next(256));
    }
    if (random.Next(2) == 0) bytes.resize(random.Next(core::Count(bytes)));
    return bytes;
}
