// What the gate, game and chat servers share: a request goes to its handler and gets its reply.
#pragma once

#include <map>

#include "net/packet/json_form.h"
#include "sandbox/common.h"
#include "sandbox/transport/event_link.h"

namespace sandbox {

class LobbyLink : public EventLink {
public:
    LobbyLink();
    ~LobbyLink() override;

    /// Sends a message unasked. While a request is being handled it follows that request's reply,
    /// and is dropped if the request is refused.
    void Push(const CPacketUnit& message);

    /// The open links of one server, oldest first.
    template <typename Link>
    static std::vector<Link*> AllOf() {
        std::vector<Link*> found;
        for (LobbyLink* link : All()) {
            if (auto* of_kind = dynamic_cast<Link*>(link)) found.push_back(of_kind);
        }
        return found;
    }

protected:
    /// Returns the reply, or null for a request that has none. May throw `Refusal`.
    virtual PacketPtr Answer(const std::string& event, const std::string& argument) = 0;

private:
    static std::vector<LobbyLink*>& All();
    void OnEvent(const std::string& event, const std::string& argument) final;
    void SendError(const std::string& request, ErrorNum error);
};

/// One server's handlers. Each is `void (Caller&, const Request&, Reply&)`, or without the last
/// parameter for a request that gets no reply. A feature adds its own by defining an object at
/// namespace level: `const GameHandlers kHandlers(OnShopEnter, OnBuyCube);`.
template <typename Caller>
class Handlers {
public:
    explicit Handlers(auto... handlers) { (Add(handlers), ...); }

    static bool Has(const std::string& event) { return Table().contains(event); }
    /// Refuses an event without a handler.
    static PacketPtr Call(Caller& caller, const std::string& event, const std::string& argument) {
        Require(Has(event), ErrorNum::NOT_RESPONSE_PACKET);
        return Table().at(event)(caller, argument);
    }

private:
    using Entry = std::function<PacketPtr(Caller&, const std::string& argument)>;

    static auto& Table() {
        static std::map<std::string, Entry> table;
        return table;
    }

    /// "C_G_LOGIN" is answered by "G_C_LOGIN", and "C_CHAT_MESSAGE_SEND" by "CHAT_C_MESSAGE_SEND":
    /// the client waits for the reply of its request's own name.
    template <typename Request, typename Reply>
    static constexpr bool IsTheReplyOf() {
        const std::string_view request = Request::kName, reply = Reply::kName;
        const size_t family_end = request.find('_', 2);
        if (!request.starts_with("C_") || family_end == std::string_view::npos) return false;
        const std::string_view family = request.substr(2, family_end - 2);
        const std::string_view rest = request.substr(family_end + 1);
        return reply.size() == family.size() + 3 + rest.size() && reply.starts_with(family) &&
               reply.substr(family.size(), 3) == "_C_" && reply.ends_with(rest);
    }

    template <typename Request, typename... Reply>
    static void Add(void (*handler)(Caller&, const Request&, Reply&...)) {
        static_assert((IsTheReplyOf<Request, Reply>() && ...),
                      "A handler's reply is its request's own, G_C_NEWS for C_G_NEWS: the client "
                      "waits for no other. The lines before this one name the handler, its request "
                      "and its reply.");
        Table()[std::string(Request::kName)] = [handler](Caller& caller, const std::string& json) {
            PacketPtr reply;
            handler(caller, *ToJsonObject<Request>(json),
                    static_cast<Reply&>(*(reply = std::make_shared<Reply>()))...);
            return reply;
        };
    }
};

}  // namespace sandbox
