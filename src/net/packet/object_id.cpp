/*
 * Makes, parses and prints 12-byte ids. A new id joins the current second, five random bytes fixed
 * for the life of the process and a shared counter, so ids made within one second still differ by
 * their counter. Parsing and printing go through plain hexadecimal.
 */
#include "net/packet/object_id.h"

#include <algorithm>
#include <atomic>

#include "core/bytes.h"
#include "core/cipher.h"
#include "core/clock.h"
#include "core/error.h"
#include "net/packet/serialize.h"

using namespace NetworkLib::NetObjSerialize;

ObjectId ObjectId::GenerateNewId() {
    // Random, so that processes need no agreement on who is which machine.
    static const core::Bytes machine_and_process = core::SecureRandomBytes(5);
    static std::atomic<uint32_t> increment;

    ObjectId id;
    const core::TimeSpan age = core::Clock::UtcNow() - core::DateTime::UnixEpoch();
    UIntToByteArr(static_cast<uint32_t>(age.ticks / core::kTicksPerSecond), id.bytes, 0);
    UIntToByteArr(++increment, id.bytes, 8);
    // Must follow the counter's write. For a counter of 1, bytes 8 to 11 hold 00 00 00 01; the
    // five random bytes then cover 4 to 8, leaving 00 00 01, so the visible counter repeats after
    // 2^24 ids.
    std::ranges::copy(machine_and_process, id.bytes.begin() + 4);  // Over the increment's top byte.
    return id;
}

std::optional<ObjectId> ObjectId::TryParse(std::string_view text) {
    ObjectId id;
    const auto bytes = core::FromHex(text);
    // Valid hexadecimal of another length is refused here.
    if (!bytes || bytes->size() != id.bytes.size()) return std::nullopt;
    std::ranges::copy(*bytes, id.bytes.begin());
    return id;
}

ObjectId ObjectId::Parse(std::string_view text) {
    if (const auto id = TryParse(text)) return *id;
    throw core::ParseError("an id has 24 hexadecimal digits");
}

core::DateTime ObjectId::CreationTime() const {
    return core::DateTime::UnixEpoch().AddSeconds(ByteArrToUInt(bytes, 0));
}

std::string ObjectId::ToString() const { return core::ToHex(bytes); }
