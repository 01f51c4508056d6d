/*
 * Reads numbers through `std::from_chars`, and booleans by comparing words, after trimming blanks.
 * The template's body is visible only here, so another file can use just the types instantiated at
 * the end.
 */
#include "core/parse.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/text.h"

namespace core {

template <typename T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus. "+-5" keeps its plus and so is refused, not
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // As a `uint8_t`, "300" is out of range and "12a" stops before the end. "inf" and "nan" do
    // parse as floating point, so they are refused here.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <>
std::optional<bool> TryParse<bool>(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

void ThrowNotANumber(std::string_view text) {
    throw ParseError(fmt::format("\"{}\" is not a number in the expected range", text));
}

}  // namespace core
