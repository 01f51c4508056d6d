// A card's face on the versus screen, in the challenge slot editor and in a replay's information.
#pragma once

#include "engine/engine.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game/player_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_Loading : public engine::Component {
public:
    void Clear();
    void SetCard(const Protocol::CPVPPacket::PCardInfo& packet) {
        Draw(packet.nRefID, packet.bEnhance);
    }
    /// One of the player's own cards, after its slot was chosen.
    void SetCard(const Protocol::CGamePacket::CInvenCardInfo& invenCard) {
        Draw(invenCard.nRefID, invenCard.bEnhance);
    }
    /// Marks it, after a moment, as a card that the opponent can see.
    void SetReveal();

    static void Describe(engine::Schema<IH_Loading>& schema);

private:
    void Update() override;
    void Draw(int ref_id, int enhance);

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type, sp_Reveal, sp_Mark;
    engine::Ref<toolkit::Label> lb_Cost, lb_Level;
    /// In real time.
    std::optional<float> reveal_at_;
};
