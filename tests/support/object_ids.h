// Object ids that tests make in order, as a server hands them out.
#pragma once

#include <cstdint>

#include "net/packet/object_id.h"

/// A distinct id for each `serial`, the same in every run.
inline ObjectId Serial(int serial) {
    ObjectId id;
    id.bytes[0] = 1;
    for (int byte = 0; byte < 4; ++byte)
        id.bytes[11 - byte] = static_cast<uint8_t>(serial >> (8 * byte));
    return id;
}
