// Messages and records as JSON text.
#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "net/packet/record.h"

namespace NetworkLib {

enum class JsonForm {
    /// The gate, game and chat links: bare values, and dates as "12/31/2016 23:59:00".
    Lobby,
    /// Plain records in a replay file: bare values, and ISO 8601 dates.
    ReplayRecord,
    /// Battle messages and records in a replay file: each value in an object, such as {"n":3}.
    ReplayFields,
};

std::string WriteJson(const CNetObjTypeBase& value, JsonForm form);

/// Throws `core::ParseError` for malformed text, more than 100 levels of nesting or more than
/// `max_values` values, where each object, object member and array element is one. The bounds are
/// checked on the text, before anything is built.
nlohmann::json ParseJson(std::string_view text,
                         size_t max_values = std::numeric_limits<size_t>::max());

/// What becomes of a null record in a list. A peer may send null for any of them; `Drop` takes
/// them out of every list, nested ones included, so that what reads the message meets only records.
/// A `Slots` list keeps its nulls as empty places either way.
enum class NullRecords { Keep, Drop };

/// Fills the members whose keys are there, and skips other keys. Throws `core::ParseError` when
/// the value is no object or a member's value does not fit it.
void ReadJson(const nlohmann::json& object, CNetObjTypeBase& into, JsonForm form,
              NullRecords nulls = NullRecords::Keep);
/// The most values that one message's text may hold: a reply from a stranger is refused beyond it
/// before it takes time and memory. A lobby entry with a thousand cards holds about 14,000.
inline constexpr size_t kMaxMessageValues = 200'000;

/// Reads with `ParseJson` and `kMaxMessageValues`, then `ReadJson`.
void ReadJsonText(std::string_view text, CNetObjTypeBase& into, JsonForm form,
                  NullRecords nulls = NullRecords::Keep);

/// Object ids are JSON strings of 24 hexadecimal digits in every form.
struct ObjectIdConverter {
    static std::string WriteJson(const ObjectId& id) { return '"' + id.ToString() + '"'; }
    static ObjectId ReadJson(const nlohmann::json& token);
};

inline std::string ToJsonString(const CNetObjTypeBase& obj) {
    return WriteJson(obj, JsonForm::Lobby);
}

template <typename T>
Shared<T> ToJsonObject(std::string_view str, NullRecords nulls = NullRecords::Keep) {
    Shared<T> object = New<T>();
    ReadJsonText(str, *object, JsonForm::Lobby, nulls);
    return object;
}

}  // namespace NetworkLib
