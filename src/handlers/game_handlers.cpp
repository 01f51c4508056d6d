/*
 * Collects the handlers of game-server replies by event name, attaches them to a connection and
 * holds the static records of the player cache. RegisterGameReply fills the route table, Init
 * empties the cache and binds each route's event to Dispatch, and Dispatch looks the route up
 * again to pass it the text. Init attaches only what is registered by then, so registration has to
 * come first, and it must run again for every new connection.
 */
#include "handlers/game_handlers.h"

#include <map>

#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "core/registration.h"
#include "data/client/text_container.h"
#include "handlers/link_events.h"
#include "handlers/reply.h"
#include "ui/popups/simple_popup.h"

namespace {

// Built at the first call, so a registration made while another file's globals are initialised
// finds the map ready, whatever order the files are initialised in.
std::map<std::string_view, ReplyRoute>& Routes() {
    static std::map<std::string_view, ReplyRoute> routes;
    return routes;
}

}  // namespace

// Inline definitions would compile these records' codecs into every file that reads the cache.
using namespace Protocol::CGamePacket;
NetworkLib::Shared<CUserInfo> NiStub_G2C::UserInfo = NetworkLib::New<CUserInfo>();
NetworkLib::Shared<CRankInfo> NiStub_G2C::MyPVPInfo = NetworkLib::New<CRankInfo>();
NetworkLib::Shared<CCahtServerInfo> NiStub_G2C::ChatServerInfo = NetworkLib::New<CCahtServerInfo>();
NetworkLib::List<CInvenCardInfo> NiStub_G2C::CardInven;
NetworkLib::List<CInvenItemInfo> NiStub_G2C::ItemInven;
NetworkLib::List<CChapterInfo> NiStub_G2C::StageInven;
NetworkLib::List<CTutoInfo> NiStub_G2C::TutorialList;
NetworkLib::List<core::DateTime> NiStub_G2C::tFreeCubeList = nullptr;
NetworkLib::List<CPvpRewardItem> NiStub_G2C::cPVPRewardList = nullptr;

bool RegisterGameReply(ReplyRoute route, std::source_location where) {
    // Remembers which file registered an event first, so that a second registration can be refused
    // with both file names.
    static std::map<std::string_view, const char*> sources;
    // Both maps keep this view as their key, and the route is moved afterwards. The characters
    // behind Event() must therefore outlive the route object passed in.
    const std::string_view event = route.Event();
    const auto [first, added] = sources.emplace(event, where.file_name());
    if (!added)
        core::RefuseSecondEntry(std::string(event) + " has two handlers", first->second,
                                where.file_name());
    Routes().emplace(event, std::move(route));
    return true;
}

void NiStub_G2C::Init() {
    Clear();
    tEnergyFull = tBattleCube = {};
    tFreeCubeList = nullptr;
    cPVPRewardList = nullptr;

    const auto& connection = CiNetworkMgr::Client_GS();
    LinkEvents("").AttachTo(*connection);
    for (const auto& [event, route] : Routes()) {
        route.WatchForLoss(*connection);
        // The bound view stays valid because the routes live in a static map from which nothing is
        // erased.
        connection->SetEventOn(event, std::bind_front(Dispatch, event));
    }
}

void NiStub_G2C::Dispatch(std::string_view event, const std::string& text) {
    const auto route = Routes().find(event);
    const auto connection = CiNetworkMgr::Client_GS();
    // Text that arrives when there is no connection any more, or for an event without a route, is
    // dropped silently.
    if (connection && route != Routes().end()) route->second.Receive(*connection, text);
}

void NiStub_G2C::ShowError_Simple(Protocol::ErrorNum error) {
    NL_Simple::Instance()->Show({NL_Simple::SYSTEM, CiTextContainer::GetErrorMsg(error)});
    HideWaitIndicator();
}
