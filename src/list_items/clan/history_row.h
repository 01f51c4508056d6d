// One event of the clan's history.
#pragma once

#include "list_items/clan/clan_display.h"

class IH_HistoryMsg : public engine::Component {
public:
    /// The frames of arrivals and promotions, and of departures and demotions.
    static constexpr auto blueColor = engine::Color::Rgb(0x2F62B5);
    static constexpr auto darkBlueColor = engine::Color::Rgb(0x24407A);

    void Clear(bool deactive = false);
    /// An event without a text, such as the founding, hides the line.
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CClanHistoryNode>& data);

    static void Describe(engine::Schema<IH_HistoryMsg>& schema);

    core::DateTime EventTime;

private:
    engine::Ref<toolkit::Sprite> sp_Frame;
    engine::Ref<toolkit::Label> lb_Msg;
};
