// The 12-byte identifier of users, cards, games, clans and replays.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/seeded_hash.h"

/// Big-endian time stamp (4 bytes), machine (3), process (2) and increment (3). All zero is "none".
struct ObjectId {
    std::array<uint8_t, 12> bytes{};

    static ObjectId GenerateNewId();
    /// From 24 hexadecimal digits. `Parse` throws `core::ParseError` for anything else.
    static std::optional<ObjectId> TryParse(std::string_view text);
    static ObjectId Parse(std::string_view text);

    bool IsEmpty() const { return *this == ObjectId{}; }
    /// In universal time.
    core::DateTime CreationTime() const;
    std::string ToString() const;

    auto operator<=>(const ObjectId&) const = default;
};

/// Ids come from servers, which could pick ones that share a bucket of a fixed hash.
template <>
struct core::SeededHash<ObjectId> {
    size_t operator()(const ObjectId& id) const {
        return SeededHashOf(id.bytes.data(), id.bytes.size());
    }
};
