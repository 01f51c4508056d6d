// The body of a frame on the battle link, once the cipher has unwrapped it.
#include "net/protocol/battle_messages.h"

namespace {

const Protocol::CPVPPacket::Family kFamily;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length of a frame is 16 bits.
    if (size > 0xFFFF) return 0;
    const core::ByteSpan body(data, size);
    if (const NetworkLib::PacketPtr packet = kFamily.ConvertToPacket(body))
        kFamily.ConvertToByteBuff(*packet);
    kFamily.ConvertToRawPacket(body);
    return 0;
}
