// The requests about the tutorial.
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/tutorial_messages.h"

using namespace Protocol::CGamePacket;
using namespace NetDefine;

namespace {

// Common body of the overloads below. It stands outside the class because inside `NiProxy_C2G` the
// name `C_G_TUTORIAL_EVENT` finds the methods, which hide the packet type. A value that an
// overload lacks is still assigned, as a default `ObjectId` or an empty string.
void SendTutorialEvent(TUTORIAL_INDEX step, ObjectId stage_record, const std::string& nickname) {
    C_G_TUTORIAL_EVENT request;
    request.nTutoID = ToInt(step);
    request.oiChapterIdx = stage_record;
    request.strNickName = nickname;
    CiNetworkMgr::SendRequest(request);
}

}  // namespace

void NiProxy_C2G::Request_C_G_OPENING_TUTORIAL() { Send(C_G_OPENNING_TUTORIAL()); }

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step) { SendTutorialEvent(step, {}, ""); }

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step, ObjectId stage_record) {
    SendTutorialEvent(step, stage_record, "");
}

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step, const std::string& nickname) {
    SendTutorialEvent(step, {}, nickname);
}
