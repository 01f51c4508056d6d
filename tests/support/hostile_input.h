// Small inputs that stand for a great deal, and what reading them costs in memory, for tests that
// bound the cost of hostile input.
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "core/bytes.h"

/// How many times more memory the sanitizers hold for the same work: guard bytes around each
/// block, and freed blocks kept back to catch a late use.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerMemoryGrowth = 2;
#else
inline constexpr int kSanitizerMemoryGrowth = 1;
#endif

/// What the address sanitizer may hold back of freed blocks, as `PeakMemory` counts it: work that
/// makes and frees many blocks fills that store, which the peak cannot tell from memory kept. A
/// bound on such work adds it. The store is the sanitizer's default of 256 MiB.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int64_t kSanitizerFreedHeldBack = (int64_t{256} << 20) / kSanitizerMemoryGrowth;
#else
inline constexpr int64_t kSanitizerFreedHeldBack = 0;
#endif

/// The most memory that the process has held so far, in bytes, divided by
/// `kSanitizerMemoryGrowth`. It only grows, so a test that compares it before and after some work
/// sees what the work added to the peak, and one bound serves a plain and a sanitized build.
int64_t PeakMemory();

/// A ZIP archive of `files` files of `size` zero bytes each, every one a BZip2 stream of a few
/// dozen bytes: half a gigabyte fits in a few kilobytes. The archive is sound, checksums included.
core::Bytes ExpandingArchive(int files, uint32_t size);

/// An SVG picture `side` pixels square of one path: `steep` edges that stand in one column, crossed
/// by `passing` edges that each run from one side to the other between two sample rows, so that the
/// rasterizer moves each of those past every steep edge, one step at a time.
core::Bytes CrossingSvg(int side, int steep, int passing);
