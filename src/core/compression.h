// BZip2 streams.
#pragma once

#include <optional>

#include "core/bytes.h"

namespace core {

/// `level` is the block size in 100 kB, from 1 to 9.
Bytes BZip2Compress(ByteSpan data, int level = 9);
/// Nothing when the stream is damaged, cut short, or expands beyond `max_size`.
std::optional<Bytes> BZip2Decompress(ByteSpan compressed, size_t max_size);

}  // namespace core
