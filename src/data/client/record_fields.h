// The fields of one table record, read by position, as the client's records do.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/parse.h"

/// A missing field or a malformed number throws `core::ParseError`, which names the column, or
/// the position where the sheet's header has no name for it.
class RecordFields {
public:
    /// `columns` is the sheet's header, which outlives the fields.
    explicit RecordFields(std::string_view record, std::span<const std::string> columns = {});

    size_t size() const { return fields_.size(); }
    const std::string& Text(size_t position) const;
    /// Empty where the table says "0" for none.
    std::string Name(size_t position) const { return Text(position) == "0" ? "" : Text(position); }
    /// The sub-fields, of which there have to be that many.
    std::vector<std::string> List(size_t position, size_t at_least = 1) const;

    /// An enumeration is written as an unsigned 16-bit number.
    template <typename T>
    T Convert(size_t position, std::string_view text) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Convert<uint16_t>(position, text));
        } else {
            const std::optional<T> value = core::TryParse<T>(text);
            if (!value && text.empty()) Fail(position, "\"\" is empty, where a number belongs");
            if (!value) Fail(position, "\"" + std::string(text) + "\" is not a number in range");
            return *value;
        }
    }
    template <typename T>
    T As(size_t position) const {
        return Convert<T>(position, Text(position));
    }

    /// Reads consecutive fields, from `position` on, each as its member's type.
    template <typename... Members>
    void Read(size_t position, Members&... members) const {
        (ReadOne(position++, members), ...);
    }

    template <typename A, typename B>
    void ReadPair(size_t position, A& first, B& second) const {
        const auto pair = List(position, 2);
        first = Convert<A>(position, pair[0]);
        second = Convert<B>(position, pair[1]);
    }

    [[noreturn]] void Fail(size_t position, const std::string& what) const;

private:
    template <typename T>
    void ReadOne(size_t position, T& member) const {
        member = As<T>(position);
    }
    template <typename T>
    void ReadOne(size_t position, std::vector<T>& list) const {
        list.clear();
        for (const std::string& entry : List(position)) list.push_back(Convert<T>(position, entry));
    }
    template <typename T, size_t Size>
    void ReadOne(size_t position, std::array<T, Size>& slots) const {
        const auto entries = List(position);
        if (entries.size() > Size) Fail(position, "the list is too long");
        for (size_t i = 0; i < entries.size(); ++i) slots[i] = Convert<T>(position, entries[i]);
    }

    std::vector<std::string> fields_;
    std::span<const std::string> columns_;
};
