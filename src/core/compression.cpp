/*
 * Packs and unpacks BZip2 streams in memory. Compression is a single call into a buffer of the
 * largest size needed. Decompression cannot know its final size, so it grows the result chunk by
 * chunk and returns nothing on failure.
 */
#include "core/compression.h"

#include <bzlib.h>

#include <memory>

#include "core/error.h"

namespace core {
namespace {

// The library takes its input through a pointer to non-const, but does not write to it.
char* InputPointer(ByteSpan bytes) {
    // An empty span may hold a null pointer, which the library refuses even with length zero.
    static char nothing;
    return bytes.empty() ? &nothing : const_cast<char*>(AsText(bytes).data());
}

}  // namespace

Bytes BZip2Compress(ByteSpan data, int level) {
    // The library's bound on how much a stream can grow.
    auto size = static_cast<unsigned>(data.size() + data.size() / 100 + 600);
    Bytes compressed(size);
    // `size` goes in as the room available and comes back as the length written.
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(compressed.data()), &size,
                                 InputPointer(data), static_cast<unsigned>(data.size()), level, 0,
                                 0) != BZ_OK) {
        throw Error("compressing failed");
    }
    compressed.resize(size);
    return compressed;
}

std::optional<Bytes> BZip2Decompress(ByteSpan compressed, size_t max_size, std::stop_token stop) {
    constexpr unsigned kChunkSize = 64 * 1024;
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return std::nullopt;
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> end(&stream,
                                                                         &BZ2_bzDecompressEnd);
    stream.next_in = InputPointer(compressed);
    stream.avail_in = static_cast<unsigned>(compressed.size());

    Bytes data;
    for (;;) {
        if (stop.stop_requested()) return std::nullopt;
        data.resize(data.size() + kChunkSize);
        // Set anew in each round, because `resize` may have moved the buffer.
        stream.next_out = reinterpret_cast<char*>(data.data() + data.size() - kChunkSize);
        stream.avail_out = kChunkSize;
        const int status = BZ2_bzDecompress(&stream);
        data.resize(data.size() - stream.avail_out);
        // Tested before the end of the stream, so a complete but oversized result is refused too.
        // The excess held is at most one chunk.
        if (data.size() > max_size) return std::nullopt;
        if (status == BZ_STREAM_END) return data;
        // With the input used up, free output space means that the decoder wants more input. A
        // full chunk may only mean that more output is pending, so the loop goes on.
        const bool cut_short = stream.avail_in == 0 && stream.avail_out > 0;
        if (status != BZ_OK || cut_short) return std::nullopt;
    }
}

}  // namespace core
