// A card of the main deck on the home screen's wheel. A tap turns the wheel to it.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

class NU_ScrollView;
struct DiCard;
namespace toolkit {
class Button;
class Label;
class Sprite;
}  // namespace toolkit

class IH_CardM : public engine::Component {
public:
    void Clear();
    /// A card that is null or lacks its table records clears it.
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo> netCard);
    void OnTap();

    static void Describe(engine::Schema<IH_CardM>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo> NetData;
    std::shared_ptr<DiCard> LocalData;

private:
    engine::Ref<NU_ScrollView> targetSV;
    /// Its sprites are the grade's frame.
    engine::Ref<toolkit::Button> bt_This;
    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_CP, lb_Lv;
};
