// Strict, locale-free reading of numbers: blanks around it and a sign are allowed, the whole text
// has to be the number, and it has to fit its type.
#pragma once

#include <optional>
#include <string_view>

#include "core/error.h"

namespace core {

/// For every integer type, float, double and bool ("true" or "false" in any case).
template <typename T>
std::optional<T> TryParse(std::string_view text);

[[noreturn]] void ThrowNotANumber(std::string_view text);

/// Throws `ParseError` where `TryParse` gives nothing.
template <typename T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    ThrowNotANumber(text);
}

}  // namespace core
