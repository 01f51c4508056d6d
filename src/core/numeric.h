// Conversions from floating point to integers that are defined for every value, and index checks.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace core {

/// Drops the fraction. Goes through 64 bits and then wraps into `T`, so -1.5 as a 16-bit unsigned
/// is 65535. Values beyond 64 bits and non-numbers give 0.
template <std::integral T = int>
T Truncate(double value) {
    constexpr double kLimit = 9223372036854775808.0;
    return value >= -kLimit && value < kLimit ? static_cast<T>(static_cast<int64_t>(value)) : T{};
}

/// Rounds half to even.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) { return Truncate(Round(value)); }
inline int FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate(std::ceil(value)); }

/// Whether `index`, of any integer type, is a position in `list`.
template <typename List>
bool HasIndex(const List& list, std::integral auto index) {
    return std::cmp_greater_equal(+index, 0) && std::cmp_less(+index, std::size(list));
}

/// A list's size as an int.
template <typename List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace core
