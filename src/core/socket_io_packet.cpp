/*
 * Turns one text frame into a packet and back, with one prefix table for both directions. Decoding
 * matches the prefix and then reads the rest as JSON according to the packet's type. Only an event
 * or an opening frame can fail for what its JSON holds; the other types take unreadable JSON as no
 * text. Encoding looks the prefix up by type and appends the body.
 */
#include "core/socket_io_packet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/json_bounds.h"

namespace core {
namespace {

using Json = nlohmann::json;
using Type = SocketIoPacket::Type;

/// The first digit is the Engine.IO type. After 4, "message", comes the Socket.IO type.
constexpr std::pair<Type, std::string_view> kPrefixes[] = {
    {Type::Open, "0"},     {Type::Close, "1"},       {Type::Ping, "2"},   {Type::Pong, "3"},
    {Type::Connect, "40"}, {Type::Disconnect, "41"}, {Type::Event, "42"}, {Type::Error, "44"},
};

/// Writing JSON recurses, so a frame nested deeper than this is refused.
constexpr int kMaxDepth = 32;
// A day is 86,400,000 ms, which fits in an `int`, so the cast after the clamp in
// `MillisecondsMember` loses nothing.
constexpr int64_t kMaxPingMs = 24 * 60 * 60 * 1000;

/// Measured first, because given a callback the parser takes quadratic time over a long list of
/// objects, and every link waits for it.
Json Parse(std::string_view text) {
    // Text over the limit gives the same discarded value as a syntax error, so callers need to
    // test only for the type they want.
    if (MeasureJson(text, {.depth = kMaxDepth}) != JsonExcess::None)
        return Json::value_t::discarded;
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Bytes that are not UTF-8 come out as U+FFFD, where the library would throw by default.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string TextOf(const Json& json) {
    return json.is_string() ? json.get<std::string>() : Dump(json);
}

// `contains` is false for a value that is no object, a discarded one included, so this accepts any
// result of `Parse`.
std::string TextMember(const Json& object, const char* name) {
    return object.contains(name) ? TextOf(object[name]) : "";
}

// A missing, fractional or negative time gives 0, which `ReadBody` refuses in an opening frame.
int MillisecondsMember(const Json& object, const char* name) {
    if (!object.contains(name) || !object[name].is_number_integer()) return 0;
    return static_cast<int>(std::clamp<int64_t>(object[name].get<int64_t>(), 0, kMaxPingMs));
}

// From `17["move",3]` the digits 17 are dropped, which leaves the name "move" and the one argument
// "3". A body of digits alone becomes empty and fails to parse.
bool ReadEvent(std::string_view body, SocketIoPacket& packet) {
    // Digits before the list ask for an acknowledgement.
    body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
    const Json list = Parse(body);
    if (!list.is_array() || list.empty() || !list[0].is_string()) return false;
    packet.text = TextOf(list[0]);
    std::transform(list.begin() + 1, list.end(), std::back_inserter(packet.arguments), TextOf);
    return true;
}

bool ReadBody(std::string_view body, SocketIoPacket& packet) {
    if (body.starts_with('/')) return false;
    if (packet.type == Type::Event) return ReadEvent(body, packet);

    const Json json = Parse(body);
    if (packet.type == Type::Error) {
        packet.text = json.is_string() ? TextOf(json) : TextMember(json, "message");
        return true;
    }
    // A packet without a JSON body, such as a ping, gets empty text here and is still accepted.
    packet.text = TextMember(json, "sid");
    if (packet.type != Type::Open) return true;
    packet.ping_interval_ms = MillisecondsMember(json, "pingInterval");
    packet.ping_timeout_ms = MillisecondsMember(json, "pingTimeout");
    return packet.ping_interval_ms > 0 && packet.ping_timeout_ms > 0;
}

std::string WriteBody(const SocketIoPacket& packet) {
    switch (packet.type) {
        case Type::Open:
            return Dump({{"sid", packet.text},
                         {"upgrades", Json::array()},
                         {"pingInterval", packet.ping_interval_ms},
                         {"pingTimeout", packet.ping_timeout_ms}});
        case Type::Connect: return packet.text.empty() ? "" : Dump({{"sid", packet.text}});
        case Type::Error: return Dump({{"message", packet.text}});
        case Type::Event: {
            // Arguments go out as JSON strings whatever they were on arrival: a 3 that was decoded
            // to "3" is written with quotes.
            Json list = packet.arguments;
            list.insert(list.begin(), packet.text);
            return Dump(list);
        }
        default: return "";
    }
}

}  // namespace

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view frame) {
    // No prefix in the table begins another, so at most one entry matches and their order does not
    // matter.
    for (const auto& [type, prefix] : kPrefixes) {
        if (!frame.starts_with(prefix)) continue;
        SocketIoPacket packet{type};
        if (ReadBody(frame.substr(prefix.size()), packet)) return packet;
    }
    return std::nullopt;
}

std::string SocketIoPacket::Encode() const {
    // Each `Type` has an entry, so the result is dereferenced without a check. A new type has to
    // be added to the table too.
    const auto entry =
        std::ranges::find(kPrefixes, type, &std::pair<Type, std::string_view>::first);
    return std::string(entry->second) + WriteBody(*this);
}

}  // namespace core
