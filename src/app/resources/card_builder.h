// Builds the models of cards.
#pragma once

#include "core/log.h"
#include "net/protocol/game/player_records.h"

class CiCardBuilder {
public:
    /// Shows the card's large model in the lobby. 0 when accepted, 1 when busy, -1 when refused.
    static int BuildHD(const NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>&) {
        return NOT_BUILT(), -1;
    }
    static void ClearUnitHDSlot() { NOT_BUILT(); }
};
