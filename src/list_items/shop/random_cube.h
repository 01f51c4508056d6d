// The cubes on sale, with a countdown to the next offer.
#pragma once

#include "list_items/shop/shop_cube.h"
#include "list_items/shop/shop_display.h"
#include "net/protocol/game/shop_messages.h"

namespace toolkit {
class Label;
}  // namespace toolkit

class IH_RandomCube : public engine::Component {
public:
    void SetData(const Protocol::CGamePacket::G_C_SHOP_ENTER& shop);
    void Clear();

    static void Describe(engine::Schema<IH_RandomCube>& schema);

private:
    void Update() override;

    std::vector<engine::Ref<IH_ShopB>> cubeList;
    engine::Ref<toolkit::Label> lb_RemainTime;

    /// When the server changes the offer; unset while no countdown runs.
    std::optional<core::DateTime> ResetTime;
    /// A server whose clock lags answers with the same time again, which must not reload again.
    std::optional<core::DateTime> reloaded_for_;
    Countdown nextAccessTime;
};
