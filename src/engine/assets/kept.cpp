/*
 * Keeps a running total of bytes for each kind, with one mutex guarding both. A share adds its
 * bytes when it is constructed, hands them over when moved and subtracts them when destroyed, so
 * each total is the sum of the live shares.
 */
#include "engine/assets/kept.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <utility>

#include "core/error.h"

namespace engine {
namespace {

std::mutex guard;
std::array<size_t, 2> kept{};

// Indexed by `KeptKind`, so the order must follow the enum's.
constexpr std::string_view kWhatIsKept[] = {"the pictures and sounds of bundles", "the banners"};

}  // namespace

KeptShare::KeptShare(KeptKind kind, std::string_view what, size_t bytes) : kind_(kind) {
    const std::scoped_lock lock(guard);
    size_t& total = kept[static_cast<size_t>(kind)];
    const size_t most = Most(kind);
    // No total passes its bound, so this subtraction cannot wrap, whereas `total + bytes` could
    // for a huge request.
    if (bytes > most - total) {
        throw core::ParseError(fmt::format(
            "{} would keep {} MiB more, where {} keep {} of the {} MiB that they may at once", what,
            (bytes + (1 << 20) - 1) >> 20, kWhatIsKept[static_cast<size_t>(kind)], total >> 20,
            most >> 20));
    }
    total += bytes;
    bytes_ = bytes;
}

KeptShare::KeptShare(KeptShare&& other) noexcept
    : kind_(other.kind_), bytes_(std::exchange(other.bytes_, 0)) {}

KeptShare& KeptShare::operator=(KeptShare&& other) noexcept {
    if (this != &other) {
        GiveBack();
        kind_ = other.kind_;
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

KeptShare::~KeptShare() { GiveBack(); }

void KeptShare::GiveBack() {
    // Empty and moved-from shares hold 0 bytes, so they return without taking the lock.
    if (bytes_ == 0) return;
    const std::scoped_lock lock(guard);
    kept[static_cast<size_t>(kind_)] -= std::exchange(bytes_, 0);
}

bool KeptShare::HasRoom(KeptKind kind, size_t bytes) {
    const std::scoped_lock lock(guard);
    return bytes <= Most(kind) - kept[static_cast<size_t>(kind)];
}

size_t KeptShare::Kept(KeptKind kind) {
    const std::scoped_lock lock(guard);
    return kept[static_cast<size_t>(kind)];
}

size_t KeptShare::Most(KeptKind kind) {
    return kind == KeptKind::Banners ? kMostForBanners : kMostForBundles;
}

}  // namespace engine
