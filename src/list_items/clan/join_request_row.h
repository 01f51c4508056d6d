// A player who asks to join the clan, with the buttons that answer.
#pragma once

#include "list_items/clan/clan_display.h"

class IH_JoinRequest : public engine::Component {
public:
    using Applicant = NetworkLib::Shared<Protocol::CGamePacket::CReqUser>;

    void Clear(bool deactive = false);
    /// Null hides the row.
    void SetData(const Applicant& netData, bool active);

    static void Describe(engine::Schema<IH_JoinRequest>& schema);

    Applicant NetData;

private:
    void OnClick_This();
    void OnClick_Accept();
    void OnClick_Refuse();

    engine::Ref<toolkit::Sprite> sp_Connect;
    engine::Ref<toolkit::Label> lb_Name, lb_Connect;
};
