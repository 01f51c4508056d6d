// BZip2 streams.
#pragma once

#include <optional>
#include <stop_token>

#include "core/bytes.h"

namespace core {

/// `level` is the block size in 100 kB, from 1 to 9.
Bytes BZip2Compress(ByteSpan data, int level = 9);
/// Nothing when the stream is damaged, cut short, or expands beyond `max_size`, or once `stop` is
/// requested, which a thread that unpacks a large stream checks between chunks.
std::optional<Bytes> BZip2Decompress(ByteSpan compressed, size_t max_size,
                                     std::stop_token stop = {});

}  // namespace core
