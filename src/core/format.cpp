/*
 * Builds a text by walking a pattern once and putting formatted arguments in place of its brace
 * items. FormatList cuts out an item, FormatItem reads its index, width and style, and
 * FormatArg::ToString hands the stored value to the Styled overload for its type. Numbers whose
 * style LayoutOf understands go through Decimal, which rounds digits held as text; other numbers
 * are printed plainly or in hexadecimal.
 */
#include "core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/parse.h"
#include "core/text.h"

namespace core {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A number as decimal digits, so that rounding sees 2.675 and not 2.67499995.
class Decimal {
public:
    explicit Decimal(std::integral auto value) : negative_(std::cmp_less(value, 0)) {
        digits_ = std::to_string(value).substr(negative_ ? 1 : 0);
        point_ = static_cast<int>(digits_.size());
    }

    Decimal(double value, int significant) : negative_(value < 0) {
        // Scientific form gives exactly `significant` digits, one of them before the point: 0.05
        // to 7 digits is "5.000000e-02", so digits_ becomes "5000000" and point_ is -2 + 1 = -1.
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t exponent = text.find('e');
        digits_ = Replace(text.substr(0, exponent), ".", "");
        point_ = Parse<int>(text.substr(exponent + 1)) + 1;
    }

    struct Layout {
        int min_whole = 1;
        int min_decimals = 0;
        int max_decimals = 0;
        bool grouped = false;
    };

    std::string ToString(const Layout& layout) {
        // Rounding comes first, since it moves point_ and changes the digits that are cut below.
        // It alters the object, so a second call would start from rounded digits.
        RoundAwayFromZero(layout.max_decimals);
        std::string whole = digits_.substr(0, point_);
        // Even a lone zero goes, and min_whole puts back what the style wants: 0.5 gives "0.5" for
        // "0.0" but ".5" for "#.0".
        whole.erase(0, whole.find_first_not_of('0'));
        whole.insert(0, std::max(0, layout.min_whole - static_cast<int>(whole.size())), '0');
        if (layout.grouped) {
            for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
                whole.insert(at, ",");
        }
        std::string decimals = digits_.substr(point_);
        while (std::ssize(decimals) > layout.min_decimals && decimals.back() == '0')
            decimals.pop_back();
        // Checked after rounding, so that -0.004 with two decimals shows "0.00" without a minus.
        const bool zero = digits_.find_first_not_of('0') == std::string::npos;
        return (negative_ && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
    }

private:
    void RoundAwayFromZero(int decimals) {
        // Zeros in front take the carry and bring the point inside the digits.
        const int padding = std::max(0, -point_) + 1;
        digits_.insert(0, padding, '0');
        point_ += padding;
        // Keeps one digit past the wanted ones, which alone decides the rounding. For 9.96 to one
        // decimal the digits are "0996", the 6 carries, and "099" becomes "100", read as 10.0.
        digits_.resize(point_ + decimals + 1, '0');
        bool carry = digits_.back() >= '5';
        digits_.pop_back();
        for (auto digit = digits_.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : *digit + 1;
        }
    }

    bool negative_;
    std::string digits_;
    /// How many digits stand before the point.
    int point_ = 0;
};

std::optional<int> PrecisionOf(std::string_view style) {
    // The style must not be empty, or substr throws. Both callers check that first.
    return TryParse<uint8_t>(style.substr(1));
}

std::optional<Decimal::Layout> LayoutOf(std::string_view style) {
    if (style.empty()) return std::nullopt;
    const int decimals = PrecisionOf(style).value_or(2);
    switch (style.front()) {
        case 'N':
        case 'n': return Decimal::Layout{1, decimals, decimals, true};
        case 'F':
        case 'f': return Decimal::Layout{1, decimals, decimals};
        case 'D':
        case 'd': return Decimal::Layout{std::max(1, PrecisionOf(style).value_or(1))};
    }
    if (style.find_first_not_of("0#,.") != std::string_view::npos) return std::nullopt;
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    // "#,##0.0#" asks for at least one whole digit, one to two decimals, and grouping.
    return Decimal::Layout{static_cast<int>(std::ranges::count(whole, '0')),
                           static_cast<int>(std::ranges::count(fraction, '0')),
                           static_cast<int>(fraction.size()), Contains(whole, ",")};
}

std::string Styled(std::integral auto value, std::string_view style) {
    if (style.starts_with('X') || style.starts_with('x')) {
        const std::string hex = fmt::format("{:0{}x}", value, PrecisionOf(style).value_or(1));
        return style.front() == 'X' ? ToUpper(hex) : hex;
    }
    const auto layout = LayoutOf(style);
    return layout ? Decimal(value).ToString(*layout) : std::to_string(value);
}

template <std::floating_point T>
std::string Styled(T value, std::string_view style) {
    constexpr int kDigits = std::same_as<T, float> ? kFloatDigits : kDoubleDigits;
    // NaN and infinity are answered first, since their text has no exponent for Decimal to split
    // at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (const auto layout = LayoutOf(style)) return Decimal(value, kDigits).ToString(*layout);
    // The zero test also catches negative zero, which would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", static_cast<double>(value), kDigits);
}

std::string Styled(const std::string& text, std::string_view) { return text; }

/// What stands for "index[,width][:style]", or nothing if the text is no such item.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> args) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
    // Looked for in the head alone, so that the comma of "1:#,##0" is not taken for a width.
    const size_t comma = head.find(',');
    const auto index = TryParse<uint32_t>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? std::optional<int16_t>(0)
                                                       : TryParse<int16_t>(head.substr(comma + 1));
    if (!index || !width) return std::nullopt;
    // An index past the arguments gives an empty text, which is still padded to the width.
    const std::string text = *index < args.size() ? args[*index].ToString(style) : "";
    if (*width == 0) return text;
    const std::string padding(std::max(0, std::abs(*width) - TextLength(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

FormatArg::FormatArg() = default;
FormatArg::FormatArg(const FormatArg&) = default;
FormatArg::~FormatArg() = default;

void FormatArg::Set(int64_t value) { value_ = value; }
void FormatArg::Set(uint64_t value) { value_ = value; }
void FormatArg::Set(float value) { value_ = value; }
void FormatArg::Set(double value) { value_ = value; }
void FormatArg::Set(std::string value) { value_ = std::move(value); }

std::string FormatArg::ToString(std::string_view style) const {
    return std::visit([&](const auto& value) { return Styled(value, style); }, value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        // Drops the first brace of a doubled pair and lets the code below copy the second, so
        // "{{0}}" comes out as "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (close != std::string_view::npos) {
            if (const auto item = FormatItem(pattern.substr(1, close - 1), args)) {
                // The item's text is not searched for braces again, so an argument that holds
                // "{0}" is shown as it is.
                text += *item;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // After a failed item only its brace is copied, and the search goes on right behind it: in
        // "{a {0}" the inner "{0}" is still replaced.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace core
