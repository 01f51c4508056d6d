// Loads what shows a card into the resource pool: its battle model and projectiles, its lobby model
// and its large picture.
#pragma once

#include "app/constants.h"
#include "engine/engine.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game/player_records.h"

namespace toolkit {
class Picture;
}

class CiCardBuilder {
public:
    using InvenCard = NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>;
    using Widget = engine::Ref<toolkit::Picture>;

    /// What a lobby request answers. A request that finds the builder busy is dropped.
    enum Answer { kRefused = -1, kAccepted = 0, kBusy = 1 };

    // The builds of a battle, to be awaited one after another. `State` then says how each ended.
    /// The template of the team's Queen, under `netID`.
    static engine::Routine Build(Protocol::CPVPPacket::PMatchTeamInfo teamInfo, ObjectId netID);
    /// A unit card's template and projectiles, or a skill card's projectile.
    static engine::Routine Build(Protocol::CPVPPacket::PCardInfo netCard);

    /// Shows the card's large model in the lobby.
    static Answer BuildHD(const InvenCard& netCard);
    static void ClearUnitHDSlot();

    /// Shows the card's large picture in the widget.
    static Answer BuildCard(const InvenCard& netCard, Widget widget);
    static Answer BuildCard(int refID, Widget widget);
    /// Shows the picture of a loading tip.
    static engine::Routine BuildLI(std::string name, Widget widget);

    static inline QD::LoaderState State = QD::LoaderState::None;
};
