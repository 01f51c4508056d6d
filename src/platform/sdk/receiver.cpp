/*
 * Routes the account SDK's text messages to listener calls. Receive first serves the two handlers
 * that have a listener of their own. For the others it cuts the call id off the message, finds the
 * listener registered under that id and lets Deliver choose the method by handler name. Listeners
 * are held weakly, so a message for one that is gone has no effect. A ParseError thrown on the way
 * ends in Receive and costs only that message.
 */
#include "platform/sdk/receiver.h"

#include "core/log.h"
#include "core/parse.h"
#include "platform/sdk/error_code.h"

namespace VPA {
namespace {

using WeakListener = std::weak_ptr<IVPListenerType>;

// A null listener gives an empty weak pointer, which counts as expired. Answers to such a call are
// then ignored like those for a destroyed listener.
WeakListener Weak(const IVPListenerType* listener) {
    return listener ? listener->WeakListener() : WeakListener();
}

/// Does nothing when the listener is gone or is of another kind.
template <typename Listener, typename... Parameters, typename... Args>
void Notify(const WeakListener& weak, void (Listener::*operation)(Parameters...),
            const Args&... args) {
    if (auto* listener = dynamic_cast<Listener*>(weak.lock().get()))
        (listener->*operation)(args...);
}

// Valid JSON of another kind, such as a list or a bare number, is refused too, so that callers can
// look members up by key.
JsonValue ParseObject(std::string_view payload) {
    JsonValue json = JsonValue::Parse(payload);
    if (!json.IsObject()) throw core::ParseError("the payload is not a JSON object");
    return json;
}

// A missing error code must not read as 0, which would mean success, so it becomes
// CODE_PARSE_ERR1.
VPResult ParseResult(std::string_view payload) {
    const JsonValue json = ParseObject(payload);
    return {VPRequestTypeTag{json["requestTag"].AsInt()},
            json["errorCode"].TryInt().value_or(ToInt(VPErrorCode::CODE_PARSE_ERR1)), json};
}

/// Tag 0 is a login, so a result that is dispatched by its tag must really have one.
VPResult ParseTaggedResult(std::string_view payload) {
    VPResult result = ParseResult(payload);
    // The tag is read again from the kept JSON because AsInt in ParseResult has already lost the
    // difference between a missing tag and a real 0.
    if (!result.resultJson["requestTag"].TryInt()) throw core::ParseError("the result has no tag");
    return result;
}

void DeliverClose(const WeakListener& listener, std::string_view payload) {
    const VPResult result = ParseResult(payload);
    const VPCloseResult closed{result, result.resultJson["screenName"].AsText()};
    // Closing any screen but "notice" ends here, without a call or a log entry.
    if (closed.screenName == "notice") Notify(listener, &IVPOnCloseListener::OnClose, closed);
}

// Both lists are complete before the listener is called, so a grant that fails to parse means no
// call at all rather than a partial one.
void DeliverPermissions(const WeakListener& listener, std::string_view payload) {
    const JsonValue json = ParseObject(payload);
    std::vector<std::string> permissions;
    for (const JsonValue& name : json["permissions"].Items()) permissions.push_back(name.AsText());
    std::vector<int> grants;
    for (const JsonValue& grant : json["grantResults"].Items()) {
        grants.push_back(core::Parse<int>(grant.AsText()));
    }
    Notify(listener, &IVPRuntimePermissionListener::OnRequestPermissionsResult,
           json["requestCode"].AsInt(), permissions, grants);
}

// Payloads are parsed while the arguments of Notify are evaluated, so a malformed one throws even
// if its listener is gone. The two click handlers pass their payload on as plain text, which need
// not be JSON.
void Deliver(std::string_view handler, const std::string& payload, const WeakListener& listener) {
    if (handler == "OnResult") {
        Notify(listener, &IVPListener::OnResult, ParseTaggedResult(payload));
    } else if (handler == "OnGameServiceClose") {
        Notify(listener, &IVPListener::OnResult, ParseResult(payload));
    } else if (handler == "OnClose") {
        DeliverClose(listener, payload);
    } else if (handler == "OnActionPerformedResult") {
        Notify(listener, &IVPPlateListener::OnActionPerformedResult, ParseResult(payload));
    } else if (handler == "OnBannerClick") {
        Notify(listener, &IVPBannerListener::OnBannerClick, payload);
    } else if (handler == "OnBannerDismiss") {
        Notify(listener, &IVPBannerListener::OnBannerDismiss);
    } else if (handler == "OnBannerFailed") {
        Notify(listener, &IVPBannerListener::OnBannerFailed, ParseResult(payload));
    } else if (handler == "OnEndingBannerClick") {
        Notify(listener, &IVPEndingBannerListener::OnEndingBannerClick, payload);
    } else if (handler == "OnEndingBannerDismiss") {
        Notify(listener, &IVPEndingBannerListener::OnEndingBannerDismiss);
    } else if (handler == "OnEndingBannerExit") {
        Notify(listener, &IVPEndingBannerListener::OnEndingBannerExit);
    } else if (handler == "OnEndingBannerFailed") {
        Notify(listener, &IVPEndingBannerListener::OnEndingBannerFailed, ParseResult(payload));
    } else if (handler == "OnRequestPermissionsResult") {
        DeliverPermissions(listener, payload);
    } else {
        throw core::ParseError("there is no such handler");
    }
}

}  // namespace

void VPAccountReceiver::setListener(IVPListenerType* listener, const std::string& call_id) {
    // Answers do not remove an entry, so the table is swept here; otherwise it would keep one for
    // each finished call. Registering an id again replaces its listener.
    std::erase_if(vpaListenerTable, [](const auto& entry) { return entry.second.expired(); });
    vpaListenerTable[call_id] = Weak(listener);
}

void VPAccountReceiver::setPushListener(IVPRecvNotificationListener* listener) {
    pushListener = Weak(listener);
}

void VPAccountReceiver::setGCMListener(IVPGCMListener* listener) { gcmListener = Weak(listener); }

void VPAccountReceiver::Receive(std::string_view handler, std::string_view message) try {
    // These two handlers carry no call id: the whole message is the payload, so they must be
    // served before the search for a separator.
    if (handler == "OnReceiveNotification") {
        return Notify(pushListener, &IVPRecvNotificationListener::OnRecvNotification,
                      JsonValue::Parse(message));
    }
    if (handler == "OnGCMResult") {
        return Notify(gcmListener, &IVPGCMListener::OnGCMResult, core::Parse<int>(message));
    }
    // The payload may contain "$" itself, so only the last one separates. A payload {"price":"$5"}
    // followed by $12 gives that payload and the id "12". An id must therefore never contain "$".
    const size_t separator = message.rfind('$');
    if (separator == std::string_view::npos) throw core::ParseError("there is no call id");
    const auto entry = vpaListenerTable.find(message.substr(separator + 1));
    if (entry == vpaListenerTable.end()) return;
    // The listener may register new calls while it runs, and setListener then erases entries. The
    // copied weak pointer keeps Deliver independent of the table.
    Deliver(handler, std::string(message.substr(0, separator)), WeakListener(entry->second));
} catch (const core::ParseError& error) {
    // The message itself stays out of the log: it may hold a token.
    core::LogWarning("VPAccount dropped a message for {}: {}", handler, error.what());
}

}  // namespace VPA
