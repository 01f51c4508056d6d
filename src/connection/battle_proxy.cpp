/*
 * Turns each battle call into one packet struct and hands it to `CiNetworkMgr::SendPacket` through
 * a single local template. Many requests are sent as default-built structs. The others copy their
 * arguments, or read the developer switches or the battle clock at the moment of the call. No
 * state is kept between calls, so the order of requests is left to the callers.
 */
#include "connection/battle_proxy.h"

#include "app/config.h"
#include "app/developer/transparent_ui.h"
#include "battle_client/battle_timer.h"
#include "connection/network_manager.h"
#include "core/format.h"
#include "core/log.h"
#include "net/define/battle_enums.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/battle/play_messages.h"
#include "net/protocol/battle/session_messages.h"

using namespace Protocol::CPVPPacket;

namespace {

// Takes the packet by value: a temporary is moved in, while a named packet is copied. The shared
// pointer then owns a packet of its own, which does not depend on the caller's variable. `Request`
// is deduced, so the packet keeps its exact type.
template <typename Request>
void Send(Request request) {
    CiNetworkMgr::SendPacket(std::make_shared<Request>(std::move(request)));
}

}  // namespace

void NiProxy_C2PVP::Send_C_PVP_LOGIN(const std::string& user_name) {
    C_PVP_LOGIN request;
    request.strUserName = user_name;
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_LOGIN_SINGLE() { Send(C_PVP_LOGIN_SINGLE()); }

void NiProxy_C2PVP::Send_C_PVP_LOGIN_PVP() { Send(C_PVP_LOGIN_PVP()); }

void NiProxy_C2PVP::Send_C_PVP_LOGOUT() { Send(C_PVP_LOGOUT()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_REG() { Send(C_PVP_MATCH_REG()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_LOAD_START() { Send(C_PVP_MATCH_LOAD_START()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_LOAD_COMPLETE() { Send(C_PVP_MATCH_LOAD_COMPLETE()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_START() { Send(C_PVP_MATCH_START()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_RESTART() { Send(C_PVP_MATCH_RESTART()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_START_NEXT() { Send(C_PVP_MATCH_START_NEXT()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_UPDATE() { Send(C_PVP_MATCH_UPDATE()); }

void NiProxy_C2PVP::Send_C_PVP_MATCH_END() { Send(C_PVP_MATCH_END()); }

void NiProxy_C2PVP::Send_C_PVP_SINGLE_REG() {
    C_PVP_SINGLE_REG request;
    request.bLocalBattleServer = true;
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_MATCH_UNREG() {
    core::LogDebug("hi");
    Send(C_PVP_MATCH_UNREG());
}

void NiProxy_C2PVP::Send_C_PVP_CHALLENGE_SLOT_READY(const PArray<PCardSlotInfo>& slots) {
    C_PVP_CHALLENGE_SLOT_READY request;
    request.arrCardInfo = slots;
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_REC_MODE() {
    C_PVP_REC_MODE request;
    // Without the cheater setting both flags keep the struct's defaults, whatever the developer
    // switches say. The request is sent in either case.
    if (QD::Config::CHEATER()) {
        request.bRecMode_Eng = TEMP_TransparentUI::Infinite_Resource;
        request.bRecMode_Time = TEMP_TransparentUI::Infinite_Time;
    }
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_MATCH_SYNC_TIME() {
    C_PVP_MATCH_SYNC_TIME request;
    // Read right before sending, so that the reported time lags as little as possible.
    request.fCltTime = BiTimer::GetTime();
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_MATCH_USE_SLOT(ObjectId card, glm::vec3 position,
                                              bool use_position) {
    C_PVP_MATCH_USE_SLOT request;
    request.lCardIdx = card;
    // The position is filled in even when `use_position` is false; only the flag beside it
    // differs.
    request.vecTargetPos.Set(position);
    request.bUseUserPosition = use_position;
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_EMOTION_CHAT(int emotion) {
    C_PVP_EMOTION_CHAT request;
    request.nEmotion = emotion;
    Send(request);
}

void NiProxy_C2PVP::Send_C_PVP_GAME_PAUSE(bool pause) {
    core::LogInfo("C_PVP_GAME_PAUSE : {}", core::ToString(pause));
    C_PVP_GAME_PAUSE request;
    request.bPause = pause;
    Send(request);
}

// `Send` copies the result, so the caller keeps its own and may change or destroy it afterwards.
void NiProxy_C2PVP::Send_C_PVP_MATCH_RESULT(const C_PVP_MATCH_RESULT& result) { Send(result); }

void NiProxy_C2PVP::Send_C_PVP_REPLAY_GAME_SPEED(uint8_t speed) {
    // The enum is built for the log alone; the packet carries the raw byte.
    core::LogInfo("C_PVP_REPLAY_GAME_SPEED : {}", core::ToString(NetDefine::REPLAY_SPEED{speed}));
    C_PVP_REPLAY_GAME_SPEED request;
    request.bSpeed = speed;
    Send(request);
}
