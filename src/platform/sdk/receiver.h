// Turns the account SDK's text messages into calls on the listeners that wait for them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/listeners.h"

namespace VPA {

/// For the main thread only. A listener stays registered for as long as it lives, because one call
/// can be answered several times.
class VPAccountReceiver {
public:
    void setListener(IVPListenerType* listener, const std::string& call_id);
    void setPushListener(IVPRecvNotificationListener* listener);
    void setGCMListener(IVPGCMListener* listener);

    /// Most messages are a payload, "$" and a call id. A malformed one is logged and dropped.
    void Receive(std::string_view handler, std::string_view message);

private:
    std::map<std::string, std::weak_ptr<IVPListenerType>, std::less<>> vpaListenerTable;
    std::weak_ptr<IVPListenerType> pushListener;
    std::weak_ptr<IVPListenerType> gcmListener;
};

}  // namespace VPA
