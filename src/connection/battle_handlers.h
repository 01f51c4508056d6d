// Hands each message of the battle link to its handler, whether a server or the local room sent it.
//
// A handler lives in the source of its subject and registers itself there:
//
//     void Process_PVP_C_MATCH_UPDATE(const PVP_C_MATCH_UPDATE& message) { ... }
//     REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_UPDATE);
//
// One that keeps its message takes `const Shared<T>&` instead.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string_view>
#include <unordered_map>

#include "connection/message_handler.h"

/// What happens before a handler is called.
struct BattleMessageOptions {
    enum class OnError {
        Ignore,
        HideWait,
        /// The common error popup, which also hides the wait indicator.
        ShowPopup,
        /// The handler is called all the same.
        Handle,
    };

    /// When given, it is logged with the name of the message's error number.
    std::string_view log;
    OnError on_error = OnError::Ignore;
    /// The handler changes the player cache, which keeps what it changed only when the message is
    /// handled whole (`NiStub_G2C::ApplyWhole`), as a lobby reply's handler does.
    bool changes_player_cache = false;
};

class NiStub_PVP2C {
public:
    using PacketProcessor = MessageHandler;

    /// The handlers register themselves before the program starts, so a restart changes nothing.
    static void Init() {}
    /// A message without a handler is dropped, and a handler's exception is logged. A handler
    /// runs within a budget of `MessageWork::kBattleMessage`, and one that spends it is passed over
    /// where it was, as a frame that cannot be read is. The frame is charged what it spent.
    static void ProcessPacket(const NetworkLib::PacketPtr& packet);
    /// After a refusal: hides the wait indicator, and the wait screen of a match, which has no
    /// button left by then.
    static void EndWaitForBattle();

    /// `where` is the source that registers it, which a second handler of the message names.
    static bool Register(NetworkLib::SUB id, std::string_view name, PacketProcessor handler,
                         BattleMessageOptions options,
                         std::source_location where = std::source_location::current());
    static bool Handles(NetworkLib::SUB id) { return container().contains(id); }

private:
    struct Row {
        PacketProcessor handler;
        BattleMessageOptions options;
        const char* source;
    };
    static std::unordered_map<NetworkLib::SUB, Row>& container();
};

/// Registers `Process_<Message>`. Further arguments are members of `BattleMessageOptions`.
#define REGISTER_BATTLE_MESSAGE(Message, ...)                                         \
    [[maybe_unused]] static const bool registered_##Message = NiStub_PVP2C::Register( \
        Message::kSub, Message::kName, HandlerOf<Message>(Process_##Message), {__VA_ARGS__})
