// A text frame of the gate, game or chat link.
#include "core/bytes.h"
#include "core/socket_io_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto packet = core::SocketIoPacket::Decode(core::AsText({data, size}))) {
        // What was read must write out again.
        packet->Encode();
    }
    return 0;
}
