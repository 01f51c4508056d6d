/*
 * Lets players in by publisher id, creating an account for an id it has not seen, and gives each
 * login a fresh key. The key is stored with the account, where the game server compares it with
 * the one the client brings along.
 */
#include "sandbox/servers/gate_server.h"

#include "core/cipher.h"
#include "net/packet/serialize.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/gate_messages.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/state/presets.h"

namespace sandbox {
namespace {

using namespace Protocol::CGatePacket;

void OnHashToken(GateLink&, const C_A_REQ_HASH_TOKEN&, A_C_REQ_HASH_TOKEN&) {}

void OnLogin(GateLink&, const C_A_LOGIN& request, A_C_LOGIN& reply) {
    Require(!request.strPubID.empty(), ErrorNum::INVALID_AUTH_USER);
    Account* account = Accounts::FindByPublisherId(request.strPubID);
    if (!account) account = &CreatePlayer(request.strPubID, TakeNextPreset());
    // Scripted accounts can be found by their id too, but nobody may log in as one.
    Require(!account->scripted, ErrorNum::INVALID_AUTH_USER);
    account->member_code = request.strVpaCode;

    reply.nSvcID = request.nSvcID;
    reply.strPubID = request.strPubID;
    reply.nPubType = request.nPubType;
    reply.strVpaCode = request.strVpaCode;
    reply.PubIdx = core::Count(Accounts::All());
    // The key is positive, so widening it to 64 bits leaves its value unchanged.
    reply.LoginKey = account->State<Credentials>().login_key = NewKey();
    reply.strUrl = Addresses::Url(kGamePath);
}

// A client that restarts says goodbye to whichever server it is talking to, and one that is put
// in the background says so to it as well.
void OnLogout(GateLink&, const C_G_LOGOUT&) {}
void OnActivity(GateLink&, const C_G_CLIENT_ACTIVITY&) {}

const Handlers<GateLink> kHandlers(OnHashToken, OnLogin, OnLogout, OnActivity);

}  // namespace

int NewKey() {
    const auto bits = NetObjSerialize::ByteArrToUInt(core::SecureRandomBytes(sizeof(uint32_t)), 0);
    // The shift clears the sign bit and the lowest bit is then set, so the key is never 0, which
    // stands for no key: 0 becomes 1, 8 becomes 5 and 0xFFFFFFFF becomes 0x7FFFFFFF.
    return static_cast<int>(bits >> 1 | 1);
}

PacketPtr GateLink::Answer(const std::string& event, const std::string& argument) {
    return Handlers<GateLink>::Call(*this, event, argument);
}

}  // namespace sandbox
