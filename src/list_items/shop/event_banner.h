// A limited offer in the shop's cube tab. It shows once its picture is in, until its time is over.
#pragma once

#include "engine/engine.h"
#include "list_items/shop/shop_display.h"
#include "net/protocol/game/shop_records.h"

namespace toolkit {
class Label;
class Picture;
class Widget;
}  // namespace toolkit

class IH_EventBanner : public engine::Component {
public:
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CBanner>& banner);
    void Clear();
    void OnClick_Banner();

    static void Describe(engine::Schema<IH_EventBanner>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CBanner> NetData;

private:
    void OnEnable() override;
    void Update() override;
    engine::Routine LoadPicture();

    engine::Ref<toolkit::Widget> wg_Banner;
    engine::Ref<toolkit::Label> lb_Title, lb_Desc, lb_Price, lb_Time;
    engine::Ref<toolkit::Picture> tx_Banner;

    /// The picture is in and the countdown runs.
    bool isInitialized = false;
    Countdown countdown_;
};
