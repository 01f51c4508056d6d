// The binary messages between a load-test client and its controller.
#pragma once

#include "net/packet/packet_pack.h"

namespace Protocol::CDummyPacket {

using namespace NetworkLib;

NAMED_ENUM(CMD, int, NONE, CHEAT, CHEAT_POST, CHEAT_ACTION, CHEAT_ALLCLEAR, CHEAT_GETALLITEM,
           RESET);

/// A load-test client logs in to its controller.
struct C_D_LOGIN : Message<SUP::C_D, 10001> {
    NET_MESSAGE(C_D_LOGIN);
};

/// The client's number.
struct D_C_LOGIN : Message<SUP::D_C, 10002> {
    PInteger nClientID = 0;
    NET_MESSAGE(D_C_LOGIN, nClientID);
};

struct C_D_DISCONNECT : Message<SUP::C_D, 10003> {
    NET_MESSAGE(C_D_DISCONNECT);
};

struct D_C_DISCONNECT : Message<SUP::D_C, 10004> {
    PInteger nClientID = 0;
    NET_MESSAGE(D_C_DISCONNECT, nClientID);
};

/// A command (a `CMD` value) with a message family and id, a count and two data values.
struct C_D_CMD : Message<SUP::C_D, 10005> {
    PInteger nCmd = 0;
    PInteger nSup = -1;
    PInteger nSub = -1;
    PInteger nCount = 0;
    PInteger nData1 = 0;
    PString strData1;

    NET_MESSAGE(C_D_CMD, nCmd, nSup, nSub, nCount, nData1, strData1);
};

/// Command for the client.
struct D_C_CMD : Message<SUP::D_C, 10006> {
    PInteger nCmd = 0;
    NET_MESSAGE(D_C_CMD, nCmd);
};

struct C_D_CMD_RESULT : Message<SUP::C_D, 10007> {
    NET_MESSAGE(C_D_CMD_RESULT);
};

/// Result of a command: the message sent, its error number and the response time.
struct D_C_CMD_RESULT : Message<SUP::D_C, 10008> {
    PInteger nCmd = 0;
    PInteger nSup = 0;
    PInteger nSub = 0;
    PString strPacketName;
    PShort sPacketError = 0;
    PUInteger unResposePacketTime = 0;

    NET_MESSAGE(D_C_CMD_RESULT, nCmd, nSup, nSub, strPacketName, sPacketError, unResposePacketTime);
};

/// Start a script: its text, the pause between steps, whether to repeat, the gate server to use,
/// how many simulated clients and the first account number.
struct C_D_SCRIPT_START : Message<SUP::C_D, 10009> {
    PString strScript;
    PInteger nThinkTime = 0;
    PBool bLoop = false;
    PString strGateServerUrl;
    PInteger nClientCount = 0;
    PInteger nStartAccount = 0;

    NET_MESSAGE(C_D_SCRIPT_START, strScript, nThinkTime, bLoop, strGateServerUrl, nClientCount,
                nStartAccount);
};

struct D_C_SCRIPT_START : Message<SUP::D_C, 10010> {
    NET_MESSAGE(D_C_SCRIPT_START);
};

struct C_D_SCRIPT_STOP : Message<SUP::C_D, 10011> {
    NET_MESSAGE(C_D_SCRIPT_STOP);
};

struct D_C_SCRIPT_STOP : Message<SUP::D_C, 10012> {
    NET_MESSAGE(D_C_SCRIPT_STOP);
};

/// Pause or resume the script.
struct C_D_SCRIPT_PAUSE : Message<SUP::C_D, 10013> {
    PBool bPause = false;
    NET_MESSAGE(C_D_SCRIPT_PAUSE, bPause);
};

struct D_C_SCRIPT_PAUSE : Message<SUP::D_C, 10014> {
    PBool bPause = false;
    NET_MESSAGE(D_C_SCRIPT_PAUSE, bPause);
};

/// A script command.
struct C_D_SCRIPT_CMD : Message<SUP::C_D, 10015> {
    PInteger nCmd = 0;
    NET_MESSAGE(C_D_SCRIPT_CMD, nCmd);
};

struct D_C_SCRIPT_CMD : Message<SUP::D_C, 10016> {
    PInteger nCmd = 0;
    NET_MESSAGE(D_C_SCRIPT_CMD, nCmd);
};

/// The family's factory.
class Family : public CPacketPack {
public:
    PacketPtr GetLastObject(SUP supi, SUB subi) const override;
    PacketPtr GetPacketCltToSvr(SUB sub) const { return GetLastObject(SUP::C_D, sub); }
    PacketPtr GetPacketSvrToClt(SUB sub) const { return GetLastObject(SUP::D_C, sub); }
};

}  // namespace Protocol::CDummyPacket
