// Builds and sends every request to the battle link. The answers go to `NiStub_PVP2C`.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "net/packet/fields.h"

namespace Protocol::CPVPPacket {
struct C_PVP_MATCH_RESULT;
struct PCardSlotInfo;
}  // namespace Protocol::CPVPPacket

class NiProxy_C2PVP {
public:
    // The logins that a battle needs are built by `CiNetworkMgr` when it has connected.
    static void Send_C_PVP_LOGIN(const std::string& user_name);
    static void Send_C_PVP_LOGIN_SINGLE();
    static void Send_C_PVP_LOGIN_PVP();
    static void Send_C_PVP_LOGOUT();

    // Setting a match up
    static void Send_C_PVP_SINGLE_REG();
    static void Send_C_PVP_MATCH_REG();
    static void Send_C_PVP_MATCH_UNREG();
    static void Send_C_PVP_CHALLENGE_SLOT_READY(
        const NetworkLib::PArray<Protocol::CPVPPacket::PCardSlotInfo>& slots);
    static void Send_C_PVP_MATCH_LOAD_START();
    static void Send_C_PVP_REC_MODE();
    static void Send_C_PVP_MATCH_LOAD_COMPLETE();
    static void Send_C_PVP_MATCH_START();
    static void Send_C_PVP_MATCH_RESTART();
    static void Send_C_PVP_MATCH_START_NEXT();

    // Playing
    static void Send_C_PVP_MATCH_SYNC_TIME();
    static void Send_C_PVP_MATCH_USE_SLOT(ObjectId card, glm::vec3 position, bool use_position);
    static void Send_C_PVP_MATCH_UPDATE();
    static void Send_C_PVP_EMOTION_CHAT(int emotion);
    static void Send_C_PVP_GAME_PAUSE(bool pause);
    static void Send_C_PVP_MATCH_END();
    static void Send_C_PVP_MATCH_RESULT(const Protocol::CPVPPacket::C_PVP_MATCH_RESULT& result);

    // Replays
    /// `speed` is a `NetDefine::REPLAY_SPEED`.
    static void Send_C_PVP_REPLAY_GAME_SPEED(uint8_t speed);
    /// Sends nothing: a replay is ended through the link's `StopReplay`.
    static void Send_C_PVP_REPLAY_END() {}
};
