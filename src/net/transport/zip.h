// The compression of frame bodies and replay files.
#pragma once

#include "core/compression.h"

namespace NetworkLib::CZip {

inline core::Bytes Compress(core::ByteSpan data) { return core::BZip2Compress(data, /*level=*/3); }

/// Nothing when the data is damaged or expands beyond `max_size`.
inline std::optional<core::Bytes> Decompress(core::ByteSpan data, size_t max_size) {
    return core::BZip2Decompress(data, max_size);
}

}  // namespace NetworkLib::CZip
