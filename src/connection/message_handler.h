// Lets one dispatch table hold the handlers of messages of every class.
#pragma once

#include <functional>

#include "net/packet/packet_unit.h"

using MessageHandler = std::function<void(const NetworkLib::PacketPtr&)>;

/// `handler` takes the message as `T&`, or as `const Shared<T>&` if it keeps it.
template <typename T, typename Handler>
MessageHandler HandlerOf(Handler handler) {
    return [handler](const NetworkLib::PacketPtr& packet) {
        const NetworkLib::Shared<T> message = std::dynamic_pointer_cast<T>(packet);
        if constexpr (std::invocable<Handler, T&>) {
            handler(*message);
        } else {
            handler(message);
        }
    };
}
