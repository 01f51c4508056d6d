// A friend in the list.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/social_records.h"

class IH_Friend : public engine::Component {
public:
    NetworkLib::Shared<Protocol::CGamePacket::CFriend> data;
};
