// The writers of the JSON texts that the account SDK takes as arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/format.h"
#include "core/ordered_map.h"

namespace VPA {

using TextMap = core::OrderedMap<std::string, std::string>;

/// The value of an analytics field. `std::monostate` is no value: such a field is left out.
using FieldValue = std::variant<std::monostate, bool, int64_t, float, double, std::string>;
using FieldMap = core::OrderedMap<std::string, FieldValue>;

/// One value of an argument text. The SDK expects every scalar as a JSON string.
class Argument {
public:
    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Argument(T value)
        : Argument(ScalarText(value)) {}
    Argument(const std::string& text);
    Argument(const char* text) : Argument(std::string(text)) {}
    Argument(const std::vector<std::string>& texts);

    static Argument Array(std::span<const Argument> elements);
    static Argument Object(const std::vector<std::pair<std::string, Argument>>& members);

    const std::string& Json() const { return json_; }

private:
    Argument() = default;

    template <typename T>
    static std::string ScalarText(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int>(value));
        } else {
            return core::ToString(value);
        }
    }

    std::string json_;
};

/// An object whose numbers and booleans are bare values.
std::string dicToString(const FieldMap& fields);
/// An object of texts.
Argument dicToJSON(const TextMap& texts);

/// Writes one flat object. An absent value writes nothing; an empty key throws
/// `std::invalid_argument`.
class ZVPJSONStringBuilder {
public:
    ZVPJSONStringBuilder& append(std::string_view key, const std::optional<std::string>& value);
    ZVPJSONStringBuilder& append(std::string_view key, int value);
    ZVPJSONStringBuilder& append(std::string_view key, const std::optional<TextMap>& value);

    std::string ToString() const { return builder + CLOSE_BRACKET; }

private:
    static constexpr char OPEN_BRACKET[] = "{";
    static constexpr char CLOSE_BRACKET[] = "}";

    ZVPJSONStringBuilder& AppendMember(std::string_view key,
                                       const std::optional<std::string>& json);
    void appendKey(std::string_view key);
    void appendCommmaIfNotFirstElement();

    std::string builder = OPEN_BRACKET;
};

}  // namespace VPA
