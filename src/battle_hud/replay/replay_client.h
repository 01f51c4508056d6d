// Plays a recorded battle on screen.
#pragma once

#include "battle_client/messages.h"
#include "core/log.h"
#include "engine/engine.h"
#include "net/packet/fields.h"

class BiReplayClient : public engine::Component {
public:
    static engine::Ref<BiReplayClient> Instance() { return NOT_BUILT(), nullptr; }
    void Load(const NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START>&) {
        NOT_BUILT();
    }
    void Result() { NOT_BUILT(); }
};
