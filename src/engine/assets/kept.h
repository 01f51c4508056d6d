// The memory that decoded pictures and sounds keep once the loads that made them are over, bounded
// across loads. Each load has a work budget of its own, so without this bound a battle's bundles,
// one for each card of both decks, or the shop's banners could each keep as much as one load may
// make, and together any amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// What is kept under one bound.
enum class KeptKind {
    /// Pictures and sounds that downloaded bundles hold, and the shared assets that they load
    /// again for themselves.
    Bundles,
    /// The shop's banners.
    Banners,
};

/// The bytes that one picture or sound keeps, held against its kind's bound for as long as the
/// share lives. A kind whose bound has no room left refuses the next picture before it is decoded,
/// and the next sound once it is measured, and the load that asked for it fails as a damaged file
/// does; a share given back makes room again.
class KeptShare {
public:
    /// The most that each kind keeps at once. The sample content keeps a small part of each;
    /// docs/formats.md gives the figures.
    static constexpr size_t kMostForBundles = size_t{512} << 20;
    static constexpr size_t kMostForBanners = size_t{64} << 20;

    KeptShare() = default;
    /// Throws `core::ParseError`, naming `what`, when `bytes` more would pass the bound of `kind`.
    KeptShare(KeptKind kind, std::string_view what, size_t bytes);
    KeptShare(KeptShare&& other) noexcept;
    KeptShare& operator=(KeptShare&& other) noexcept;
    ~KeptShare();

    size_t Bytes() const { return bytes_; }

    /// Whether `bytes` more would find room under the bound of `kind` now.
    static bool HasRoom(KeptKind kind, size_t bytes);

    /// What the shares of `kind` hold now, and the most that they may.
    static size_t Kept(KeptKind kind);
    static size_t Most(KeptKind kind);

private:
    void GiveBack();

    KeptKind kind_ = KeptKind::Bundles;
    size_t bytes_ = 0;
};

}  // namespace engine
