/*
 * Turns a connection's socket events into log lines and, for four of them, changes to the banner,
 * wait indicator or closed popup. AttachTo registers a handler per row of one table, pairing an
 * event name with an optional static effect. The effects share the reconnecting flag in
 * CiNetworkMgr, which an attempt sets and a connect clears.
 */
#include "handlers/link_events.h"

#include "battle_hud/global_notice.h"
#include "connection/network_manager.h"
#include "connection/socket_io_connection.h"
#include "core/clock.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "handlers/reply.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextReconnecting = 180118;
constexpr int kTextConnectionClosed = 180202;
constexpr float kClosedPopupSeconds = 3;
constexpr float kUntilHidden = 0;

void HideBanner() {
    if (const auto banner = GH_GlobalNotice::Instance()) banner->Hide();
}

}  // namespace

void LinkEvents::AttachTo(CltNet::SocketIoConnection& connection) const {
    struct Event {
        std::string_view name;
        bool logs_time;
        void (*effect)();
    };
    static constexpr Event kEvents[] = {
        {"connect", true, OnConnect},
        {"connecting", false, nullptr},
        {"disconnect", true, nullptr},
        {"reconnect", false, nullptr},
        {"reconnecting", false, OnReconnecting},
        {"reconnect_attempt", false, OnReconnectAttempt},
        {"reconnect_failed", true, OnReconnectFailed},
    };
    for (const Event& event : kEvents) {
        // The row and the prefix view are copied into the handler, which does not hold this, so
        // the LinkEvents object need not outlive AttachTo. The prefix's characters must.
        connection.SetEventOn(event.name, [event, prefix = log_prefix_](auto&) {
            core::LogInfo("{}{} : {}", prefix, event.name,
                          event.logs_time ? core::Clock::Now().ToString() : "");
            // "connecting", "disconnect" and "reconnect" have a null effect and end at the log
            // line.
            if (event.effect) event.effect();
        });
    }
}

void LinkEvents::OnConnect() {
    CiNetworkMgr::SetReconnecting_GS(false);
    HideWaitIndicator();
    HideBanner();
}

void LinkEvents::OnReconnecting() {
    if (const auto banner = GH_GlobalNotice::Instance()) {
        banner->Show(CiTextContainer::Get(kTextReconnecting), kUntilHidden, /*priority=*/0);
    }
}

void LinkEvents::OnReconnectAttempt() {
    OnReconnecting();
    CiNetworkMgr::SetReconnecting_GS(true);
}

void LinkEvents::OnReconnectFailed() {
    HideWaitIndicator();
    HideBanner();
    NL_Simple::Instance()->Show({NL_Simple::CONNECTION_CLOSED,
                                 CiTextContainer::Get(kTextConnectionClosed), kClosedPopupSeconds});
}
