// A binary protocol family: turns messages into frames, and frame bodies into messages.
#pragma once

#include <initializer_list>

#include "core/bytes.h"
#include "net/packet/packet_unit.h"

namespace NetworkLib {

/// A frame is a 16-bit length and a body: family, id, sequence, game time, error number, fields.
/// It holds no state, so any thread may use it.
class CPacketPack {
public:
    using SUP = NetworkLib::SUP;
    static constexpr size_t PACKET_HEADER_SIZE = 18;
    static constexpr size_t kLengthSize = 2;

    virtual ~CPacketPack() = default;

    /// A new, empty message, or null. `packetVersion` is the sequence number that the sender wrote.
    virtual PacketPtr GetObject(SUP sup, SUB sub, int packetVersion) const;
    virtual PacketPtr GetLastObject(SUP, SUB) const { return nullptr; }

    core::Bytes ConvertToByteBuff(const CPacketUnit& packet) const;
    /// Null for a body shorter than its header, an unknown message or an unreadable field.
    PacketPtr ConvertToPacket(core::ByteSpan buff, size_t offset = 0) const;
    /// Reads only the 14-byte header of raw mode.
    PacketPtr ConvertToRawPacket(core::ByteSpan buff) const;
    PacketPtr DownConvertPacket(const PacketPtr& newverPK, int targetVersion) const;
};

/// How to make one message class from its id or its name.
struct CatalogueEntry {
    SUP sup;
    SUB sub;
    std::string_view name;
    PacketPtr (*create)();
};

template <typename... Messages>
inline constexpr std::array<CatalogueEntry, sizeof...(Messages)> kCatalogue{
    CatalogueEntry{Messages::kSup, Messages::kSub, Messages::kName,
                   []() -> PacketPtr { return std::make_shared<Messages>(); }}...};

PacketPtr CreateFrom(std::span<const CatalogueEntry> catalogue, SUP sup, SUB sub);
PacketPtr CreateFrom(std::span<const CatalogueEntry> catalogue, std::string_view name);

}  // namespace NetworkLib
