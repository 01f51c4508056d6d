// What a JSON text would build, measured on the text alone, so that a hostile one is refused before
// a parser spends time and memory on it.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace core {

struct JsonBounds {
    /// Levels of arrays and objects.
    int depth = 100;
    /// Each object, object member and array element counts as one value.
    size_t values = std::numeric_limits<size_t>::max();
};

enum class JsonExcess { None, Depth, Values };

/// What the text holds, as far as it was measured.
struct JsonTally {
    /// Objects, which most parsers build a larger record for than for other values.
    size_t objects = 0;
    /// As `JsonBounds::values` counts them, objects included.
    size_t values = 0;
    /// Objects that are array elements: the records of a list, which a reader makes one by one
    /// whatever they hold, so that an empty one costs it as much as a full one.
    size_t elements = 0;
};

/// The first bound that the text goes beyond. Malformed text is left to the parser.
JsonExcess MeasureJson(std::string_view text, JsonBounds bounds);
/// The same, and what it found up to that bound.
JsonExcess MeasureJson(std::string_view text, JsonBounds bounds, JsonTally& tally);

/// Where a member of a text's root object lies: its name as written between its quotes, and its
/// value, from its first byte to the byte after its last.
struct JsonMember {
    std::string_view name;
    size_t value_begin = 0;
    size_t value_end = 0;
};

/// The members of the root object, in the order of the text, in one pass. Of malformed text it
/// finds places within the text and no more; which ones is left to the parser to decide.
std::vector<JsonMember> RootMembers(std::string_view text);

}  // namespace core
