// The panel in which the slots of a challenge deck are chosen before the battle.
#pragma once

#include "core/log.h"
#include "net/protocol/battle_messages.h"
#include "ui/prebuilt.h"

class LH_ChallengeDeckEdit : public engine::Component, public Prebuilt<LH_ChallengeDeckEdit> {
public:
    using TeamInfo = Protocol::CPVPPacket::PChallengeTeamInfo;

    void SetDeckInfo(const TeamInfo&, const TeamInfo&) { NOT_BUILT(); }
    /// Sends the choice as it stands.
    void Ready() { NOT_BUILT(); }
};
