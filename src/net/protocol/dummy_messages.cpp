#include "net/protocol/dummy_messages.h"

namespace Protocol::CDummyPacket {

PacketPtr Family::GetLastObject(SUP supi, SUB subi) const {
    // The two disconnect messages are never read from the wire.
    return CreateFrom(
        kCatalogue<C_D_LOGIN, D_C_LOGIN, C_D_CMD, D_C_CMD, C_D_CMD_RESULT, D_C_CMD_RESULT,
                   C_D_SCRIPT_START, D_C_SCRIPT_START, C_D_SCRIPT_STOP, D_C_SCRIPT_STOP,
                   C_D_SCRIPT_PAUSE, D_C_SCRIPT_PAUSE, C_D_SCRIPT_CMD, D_C_SCRIPT_CMD>,
        supi, subi);
}

}  // namespace Protocol::CDummyPacket
