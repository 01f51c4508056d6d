// A small card of a deck preview. A tap opens the card's information.
#pragma once

#include "engine/engine.h"
#include "net/packet/fields.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit
namespace Protocol::CGamePacket {
struct CInvenCardInfo;
}
namespace Protocol::CPVPPacket {
struct PCardInfo;
}
struct DiCard;

class IH_CardDS : public engine::Component {
public:
    using OwnedCard = NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>;
    using BattleCard = NetworkLib::Shared<Protocol::CPVPPacket::PCardInfo>;

    void Clear();
    void SetData(const OwnedCard& netData);
    void SetData(std::shared_ptr<DiCard> localData, const OwnedCard& netData);
    void SetData(const BattleCard& packet);
    /// Redraws an owned card's cost, level and upgrade mark.
    void RefreshData();
    void RefreshUpgradeFX();
    void HideUpgradeFX() {
        if (go_Upgrade) go_Upgrade->SetActive(false);
    }

    void OnTap_This();

    static void Describe(engine::Schema<IH_CardDS>& schema);

    std::shared_ptr<DiCard> LocalData;
    /// At most one of the two is set.
    OwnedCard NetData;
    BattleCard BattleData;

private:
    void Draw(int enhance);

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Cost, lb_Level;
    engine::Ref<engine::Object> go_Upgrade;
};
