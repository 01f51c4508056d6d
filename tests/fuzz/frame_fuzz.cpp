// The body of a frame on the battle link, once the cipher has unwrapped it, decoded and then handed
// to the battle on the field, as the link hands on what it reads.
#include "net/protocol/battle_messages.h"
#include "tests/fuzz/battle_field.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

const Protocol::CPVPPacket::Family kFamily;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    fuzz::BattleField::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length of a frame is 16 bits.
    if (size > 0xFFFF) return 0;
    const core::ByteSpan body(data, size);
    kFamily.ConvertToRawPacket(body);
    const NetworkLib::PacketPtr packet = kFamily.ConvertToPacket(body);
    if (!packet) return 0;
    kFamily.ConvertToByteBuff(*packet);
    fuzz::BattleField::Get().Deliver({packet});
    return 0;
}
