/*
 * Runs the commands with which a test steers the sandbox. Some return state as text: a stored
 * record, the requests seen so far or a snapshot of a battle. The others plan faults, cut links,
 * push messages or advance the clock, and answer with an empty response. Most commands about one
 * player find the account by the same nickname rule.
 */
#include "sandbox/servers/control.h"

#include <nlohmann/json.hpp>

#include "core/parse.h"
#include "net/packet/json_form.h"
#include "sandbox/battles/hosted_room.h"
#include "sandbox/servers/battle_server.h"
#include "sandbox/servers/chat_server.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/servers/probe.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

/// Named by nickname, or else the real player who came first.
Account& PlayerOf(const WebRequest& request) {
    const std::string nickname = request.Field("player");
    for (Account* account : Accounts::All()) {
        // Without a nickname scripted accounts are skipped, but a nickname can name one of them.
        if (nickname.empty() ? !account->scripted : account->user.strNickName == nickname)
            return *account;
    }
    throw core::Error("no such player");
}

std::string Record(const WebRequest& request) {
    const std::string part = request.Field("part");
    const std::string key = Account::KeyOf(PlayerOf(request).Id(), part.empty() ? "account" : part);
    Store::Rollback();
    if (const std::string patch = request.Field("patch"); !patch.empty()) {
        nlohmann::json record = ParseJson(Store::Text(key));
        // A JSON merge patch: members it lacks stay, null removes one, and arrays are replaced
        // whole. Patching {"a":1,"b":2} with {"b":null} leaves {"a":1}.
        record.merge_patch(ParseJson(patch));
        Store::SetText(key, record.dump());
    }
    return Store::Text(key);
}

void PlanFault(const WebRequest& request) {
    using enum Probe::Fault::Kind;
    static const std::map<std::string, Probe::Fault::Kind> kinds{
        {"malformed", Malformed}, {"silence", Silence}, {"cut", Cut}};
    const std::string with = request.Field("with");
    // A word from the table picks its kind of fault, and other text is read as an error number:
    // "cut" plans a Cut, "12" an Error with number 12.
    Probe::Plan(request.Field("request"),
                kinds.contains(with) ? Probe::Fault{kinds.at(with)}
                                     : Probe::Fault{Error, ErrorNum{core::Parse<int16_t>(with)}});
}

template <typename Link>
void CutAll() {
    // AllOf returns its own list, so a link that drops out of the shared one does not disturb this
    // loop.
    for (Link* link : LobbyLink::AllOf<Link>()) link->Cut();
}

void Cut(const std::string& server) {
    if (server == "game") return CutAll<GameLink>();
    if (server == "chat") return CutAll<ChatLink>();
    if (server == "battle") return BattleHost::Instance().CutLinks();
    throw core::Error("no such server");
}

void CutBattleLink(ObjectId player) {
    const Seat& seat = *BattleHost::Instance().CurrentMatch(player).SeatOf(player);
    // The seat has no link while its player is not connected, and then there is nothing to cut.
    if (seat.link) seat.link->Disconnect();
}

std::string Field(ObjectId player) {
    HostedRoom* room = BattleHost::Instance().CurrentMatch(player).Room();
    if (!room) throw core::Error("the battle does not run here");
    return ToJsonString(*room->Snapshot());
}

std::string Requests() {
    std::string lines;
    // One line per request. A download has no JSON, so its line ends after the space.
    for (const auto& [name, json] : Probe::Requests()) lines += name + " " + json + "\n";
    return lines;
}

}  // namespace

WebResponse RunControlCommand(const std::string& command, const WebRequest& request) {
    if (command == "record") return {Record(request)};
    if (command == "requests") return {Requests()};
    if (command == "field") return {Field(PlayerOf(request).Id())};
    if (command == "fail") {
        PlanFault(request);
    } else if (command == "cut") {
        const std::string server = request.Field("server");
        // Without a server, only the battle link of the chosen player is cut.
        server.empty() ? CutBattleLink(PlayerOf(request).Id()) : Cut(server);
    } else if (command == "push") {
        // Goes to each open game link, logged in or not, with the JSON sent as it was given.
        for (GameLink* link : LobbyLink::AllOf<GameLink>())
            link->SendText(request.Field("event"), request.Field("json"));
    } else if (command == "advance") {
        Clock::Advance(core::TimeSpan::FromSeconds(core::Parse<double>(request.Field("seconds"))));
    } else {
        return WebResponse::NotFound();
    }
    return {};
}

}  // namespace sandbox
