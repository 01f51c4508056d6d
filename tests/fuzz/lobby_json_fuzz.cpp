// A message of the gate, game or chat server: its event's name on the first line, then its JSON
// text, decoded by the game link as a reply is.
#include <exception>

#include "connection/game_connection.h"
#include "fuzz_lobby_replies.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [name, text] = fuzz::SplitFirstLine({data, size});
    const NetworkLib::PacketPtr message = NetworkLib::CreateFrom(fuzz::kLobbyReplies, name);
    if (!message) return 0;
    CltNet::CCltSocketIONet link;
    // The link logs and drops a message whose handler throws anything at all.
    try {
        link.Decode(std::string(core::AsText(text)), *message);
    } catch (const std::exception&) {
    }
    return 0;
}
