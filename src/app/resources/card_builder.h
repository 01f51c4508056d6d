// Loads what shows a card into the resource pool: its battle model and projectiles, its lobby model
// and its large picture. The game manager holds it.
#pragma once

#include "app/constants.h"
#include "engine/engine.h"
#include "net/protocol/battle/records.h"
#include "net/protocol/game/player_records.h"

namespace engine {
class Texture;
}
namespace toolkit {
class Picture;
}

class CiCardBuilder : public engine::Component {
public:
    using InvenCard = NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>;
    using Widget = engine::Ref<toolkit::Picture>;

    /// What a lobby request answers. A request that finds the builder busy is dropped.
    enum Answer { kRefused = -1, kAccepted = 0, kBusy = 1 };

    // The builds of a battle, to be awaited one after another. `State` then says how each ended.
    // A missing model is an error, but a battle can do without a projectile.
    /// The template of the team's Queen, under `netID`.
    engine::Routine Build(Protocol::CPVPPacket::PMatchTeamInfo teamInfo, ObjectId netID);
    /// A unit card's template and projectiles, or a skill card's projectile.
    engine::Routine Build(Protocol::CPVPPacket::PCardInfo netCard);

    /// Shows the card's large model in the lobby.
    Answer BuildHD(const InvenCard& netCard);
    void ClearUnitHDSlot();

    /// Shows the card's large picture in the widget.
    Answer BuildCard(const InvenCard& netCard, Widget widget);
    Answer BuildCard(int refID, Widget widget);
    /// Shows the picture of a loading tip.
    engine::Routine BuildLI(std::string name, Widget widget);

    static void Describe(engine::Schema<CiCardBuilder>& schema);

    static inline QD::LoaderState State = QD::LoaderState::None;

private:
    class LobbyLoad;

    engine::Routine buildHD(int refID);
    engine::Routine buildCard(int refID, Widget widget);

    /// Stands in for a card's picture that cannot be had.
    std::shared_ptr<engine::Texture> errImg;
    /// How many lobby loads are under way. A tip's picture does not wait for the others.
    int occupied = 0;
};
