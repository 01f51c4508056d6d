// Composite formats, as the text tables use them: "{0} has {1:n0} gold".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace core {

/// An enumeration is shown by name when argument-dependent lookup finds `EnumName(value)`.
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    std::string(EnumName(value));
};

/// One value to be formatted.
class FormatArg {
public:
    template <typename T>
    FormatArg(const T& value) : FormatArg() {
        if constexpr (std::same_as<T, bool>) {
            Set(std::string(value ? "True" : "False"));
        } else if constexpr (std::same_as<T, char>) {
            Set(std::string(1, value));
        } else if constexpr (NamedEnum<T>) {
            std::string name(EnumName(value));
            Set(name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::move(name));
        } else if constexpr (std::unsigned_integral<T>) {
            Set(static_cast<uint64_t>(value));
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            Set(static_cast<int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            Set(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            Set(std::string(value));
        } else {
            Set(std::string(value.ToString()));
        }
    }

    FormatArg(const FormatArg&);
    ~FormatArg();

    std::string ToString(std::string_view style) const;

private:
    // What touches the variant is defined in the source, so that it is compiled once.
    FormatArg();
    void Set(int64_t value);
    void Set(uint64_t value);
    void Set(float value);
    void Set(double value);
    void Set(std::string value);

    std::variant<int64_t, uint64_t, float, double, std::string> value_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Replaces each {index[,width][:style]}. Styles: none (floats to 7 digits, doubles to 15), "n0"
/// (thousands separated), "F2", "D2", "X2", and pictures such as "00" or "0.##". Surplus arguments
/// are ignored, a missing one is empty, and anything else in braces stays as it is.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

/// One value in one of `Format`'s styles.
inline std::string ToString(const FormatArg& value, std::string_view style = {}) {
    return value.ToString(style);
}

}  // namespace core
