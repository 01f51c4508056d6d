// One challenge on offer: its name, the wins it asks for, its final reward and its entry cost.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

class IH_ItemC;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_Challenge : public engine::Component {
public:
    /// Also hides the row.
    void Clear();
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CChallengeMode> data);

    static void Describe(engine::Schema<IH_Challenge>& schema);

private:
    void OnClick_Item();

    engine::Ref<toolkit::Label> lb_Title, lb_Win, lb_Cost;
    engine::Ref<toolkit::Sprite> sp_RewardIcon;
    engine::Ref<engine::Object> go_Cost, go_Free;
    engine::Ref<IH_ItemC> it_Item;
    NetworkLib::Shared<Protocol::CGamePacket::CChallengeMode> cData;
};
