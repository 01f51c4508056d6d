/*
 * Carries out the gate login in two replies. The answer about the hash token settles the player's
 * ID and sends the login request; the answer to that stores the login data and opens the
 * game-server connection at the address it names. Init attaches both handlers to the connection
 * that Client_GS() returns at that moment, so the gate connection must exist before it is called.
 */
#include "handlers/gate_handlers.h"

#include "app/options.h"
#include "connection/game_connection.h"
#include "connection/gate_proxy.h"
#include "connection/network_manager.h"
#include "data/client/text_container.h"
#include "engine/services/device.h"
#include "handlers/link_events.h"
#include "handlers/reply.h"
#include "net/protocol/gate_messages.h"
#include "platform/service_manager.h"

using namespace Protocol::CGatePacket;
using Protocol::ErrorNum;

namespace {

// Gives the id of a text, not the text itself. FAIL_AUTH gives 180170, for example, and a code
// without a case falls back to 180000.
int LoginErrorText(ErrorNum error) {
    switch (error) {
        case ErrorNum::NOT_YET_AVAILABLE: return 189003;
        case ErrorNum::INVALID_AUTH_USER: return 180004;
        case ErrorNum::INVALID_VPA_CODE: return 180218;
        case ErrorNum::INVALID_PARAM_SIZE: return 180216;
        case ErrorNum::INVALID_PUB_TYPE: return 180219;
        case ErrorNum::FAIL_AUTH: return 180170;
        case ErrorNum::UNKOWN_DB_FAIL: return 189001;
        // The gate did not answer.
        case ErrorNum::NOT_RESPONSE_PACKET: return kTextNoAnswer;
        default: return 180000;
    }
}

void Response_A_C_REQ_HASH_TOKEN(A_C_REQ_HASH_TOKEN&) {
    const std::string& member_number = SDKManager::Instance()->vpSn;
    // A player without a member number is identified by the device. The ID is stored before the
    // login request goes out, so that the request cannot pick up an earlier one.
    QD::OPTION::INFO::ID =
        member_number.empty() ? engine::Device::UniqueIdentifier() : member_number;
    NiProxy_C2Gate::Request_C_A_LOGIN();
}

void Response_A_C_LOGIN(A_C_LOGIN& reply) {
    // A failed login leaves the stored index, key and login flag untouched.
    if (!Succeeded(reply))
        return ShowErrorAndRestart(CiTextContainer::Get(LoginErrorText(reply.sError)));
    CiNetworkMgr::PubIdx = reply.PubIdx;
    CiNetworkMgr::LoginKey = reply.LoginKey;
    CiNetworkMgr::isLogin = true;
    // Comes last, so that the index, the key and the flag are in place when the new connection
    // begins.
    CiNetworkMgr::CreateGameServer(reply.strUrl);
}

}  // namespace

void NiStub_Gate2C::Init() {
    auto& gate = *CiNetworkMgr::Client_GS();
    LinkEvents("gate_").AttachTo(gate);
    ReplyRoute::To<A_C_REQ_HASH_TOKEN>(Response_A_C_REQ_HASH_TOKEN,
                                       {.fatal = true, .tag = "[Gate] : A_C_REQ_HASH_TOKEN = "})
        .AttachTo(gate);
    // Sets own_errors, unlike the route above, because its handler checks sError and chooses the
    // text for it.
    ReplyRoute::To<A_C_LOGIN>(Response_A_C_LOGIN,
                              {.own_errors = true,
                               .fatal = true,
                               .tag = "[Gate] : A_C_LOGIN = ",
                               .details = LOG_DETAILS(A_C_LOGIN, " -> (URL) : {0}", reply.strUrl)})
        .AttachTo(gate);
}
