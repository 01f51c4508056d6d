// Enumerations whose members' names are known at run time, for logs, tables and layouts.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    /// The first member with that value, or an empty name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    /// "MAIN, NOTICE": the members' names, for a message that lists them.
    std::string Names() const;

private:
    std::vector<std::pair<std::string_view, int>> members_;
};

template <typename E>
concept ListedEnum = requires(E value) {
    { EnumMembers(value) } -> std::same_as<const EnumTable&>;
};

template <ListedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumMembers(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace core

/// Declares a scoped enumeration at namespace level, with `EnumName(value)` and `ToInt(value)`.
/// It also compares with the plain numbers that messages and tables carry. A member's value is
/// either left out or a decimal number.
#define NAMED_ENUM(Name, Underlying, ...)                                                \
    enum class Name : Underlying { __VA_ARGS__ };                                        \
    inline const ::core::EnumTable& EnumMembers(Name) {                                  \
        static const ::core::EnumTable table(#__VA_ARGS__);                              \
        return table;                                                                    \
    }                                                                                    \
    constexpr int ToInt(Name value) { return static_cast<int>(value); }                  \
    inline std::string_view EnumName(Name value) {                                       \
        return EnumMembers(value).NameOf(ToInt(value));                                  \
    }                                                                                    \
    constexpr bool operator==(Name value, int number) { return ToInt(value) == number; } \
    static_assert(true)
