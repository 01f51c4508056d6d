/*
 * Frames messages for the wire and rebuilds them from frame bodies. Writing sizes the frame first,
 * then fills in the length, the fixed header and the message's own fields. Reading takes the
 * family and id from the header, asks the virtual `GetObject` for an empty message, and lets that
 * message read its fields. Catalogue lookups create such empty messages by id or by name.
 */
#include "net/packet/packet_pack.h"

#include "core/error.h"
#include "net/packet/serialize.h"

namespace NetworkLib {
namespace {

using namespace NetObjSerialize;

// Offsets in a body.
constexpr size_t kSupAt = 0;
constexpr size_t kSubAt = 4;
constexpr size_t kSequenceAt = 8;
constexpr size_t kGameTimeAt = 12;
constexpr size_t kErrorAt = 16;
// In raw mode the error number directly follows the sequence's place, with no game time between:
// 12 + 2 gives the 14-byte header.
constexpr size_t kRawErrorAt = 12;
constexpr size_t kRawHeaderSize = 14;

}  // namespace

// The base ignores the sequence number; a family that chooses a class by it overrides this.
PacketPtr CPacketPack::GetObject(SUP sup, SUB sub, int) const { return GetLastObject(sup, sub); }

Bytes CPacketPack::ConvertToByteBuff(const CPacketUnit& packet) const {
    // A disposed message gets 2 + 18 = 20 bytes, whatever its members hold.
    Bytes frame(kLengthSize + PACKET_HEADER_SIZE + (packet.IsDisposed() ? 0 : packet.GetSize()));
    const Buffer body = Buffer(frame).subspan(kLengthSize);
    // The length counts the body without its own two bytes, so a bare header is written as 18.
    ShortToByteArr(static_cast<int16_t>(body.size()), frame, 0);
    IntToByteArr(static_cast<int>(packet.GetSUP()), body, kSupAt);
    IntToByteArr(packet.GetSUB(), body, kSubAt);
    IntToByteArr(packet.packetSequence, body, kSequenceAt);
    IntToByteArr(packet.packetGameTime, body, kGameTimeAt);
    ShortToByteArr(static_cast<int16_t>(packet.sError), body, kErrorAt);
    size_t pointer = PACKET_HEADER_SIZE;
    // Offsets count from the body's start, not the frame's. For a disposed message the body ends
    // at 18, so its fields do not fit and are not written.
    packet.ToBytes(body, pointer);
    return frame;
}

PacketPtr CPacketPack::ConvertToPacket(ByteSpan buff, size_t offset) const {
    // Tested first because the header loads below throw on a short buffer, outside the `try`.
    if (!Fits(buff.size(), offset, PACKET_HEADER_SIZE)) return nullptr;
    const ByteSpan body = buff.subspan(offset);
    PacketPtr packet = GetObject(SUP{ByteArrToInt(body, kSupAt)}, ByteArrToInt(body, kSubAt),
                                 ByteArrToInt(body, kSequenceAt));
    if (!packet) return nullptr;
    // The sender's sequence number went only to `GetObject`; `packetSequence` stays 0.
    packet->packetGameTime = ByteArrToInt(body, kGameTimeAt);
    packet->sError = Protocol::ErrorNum{ByteArrToShort(body, kErrorAt)};
    try {
        size_t pointer = PACKET_HEADER_SIZE;
        packet->ToType(body, pointer);
    } catch (const core::ParseError&) {
        // A partly filled message is thrown away. Exceptions of other types still reach the
        // caller.
        return nullptr;
    }
    return packet;
}

PacketPtr CPacketPack::ConvertToRawPacket(ByteSpan buff) const {
    if (buff.size() < kRawHeaderSize) return nullptr;
    auto packet =
        std::make_shared<CPacketUnit>(SUP{ByteArrToInt(buff, kSupAt)}, ByteArrToInt(buff, kSubAt));
    packet->sError = Protocol::ErrorNum{ByteArrToShort(buff, kRawErrorAt)};
    return packet;
}

PacketPtr CPacketPack::DownConvertPacket(const PacketPtr& newverPK, int targetVersion) const {
    // With the default last-modified version of 1, a target of 1 or more returns the same object,
    // not a copy, and a target of 0 gives null.
    if (targetVersion >= newverPK->GetLastModifiedVersion()) return newverPK;
    if (!newverPK->IsAcceptableVersion(targetVersion)) return nullptr;
    return newverPK->ConvertToOldVerPacket(targetVersion);
}

PacketPtr CreateFrom(std::span<const CatalogueEntry> catalogue, SUP sup, SUB sub) {
    const auto found = std::ranges::find_if(catalogue, [&](const CatalogueEntry& entry) {
        return entry.sub == sub && entry.sup == sup;
    });
    return found == catalogue.end() ? nullptr : found->create();
}

PacketPtr CreateFrom(std::span<const CatalogueEntry> catalogue, std::string_view name) {
    const auto found = std::ranges::find(catalogue, name, &CatalogueEntry::name);
    return found == catalogue.end() ? nullptr : found->create();
}

}  // namespace NetworkLib
