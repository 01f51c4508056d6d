/*
 * Shows one received reward as an icon, a frame and a message. Each SetData overload turns its
 * kind of record into an optional Gain, and Show alone writes the widgets and hides the line when
 * there is no gain.
 */
#include "list_items/rewards/box_cell.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/gain.h"
#include "ui/ui_constants.h"

using namespace Protocol::CGamePacket;

void IH_GetBox::Describe(engine::Schema<IH_GetBox>& schema) { FIELDS(sp_Icon, sp_Type, lb_Msg); }
REGISTER_COMPONENT(IH_GetBox);

void IH_GetBox::Clear() { Show(std::nullopt); }

void IH_GetBox::SetData(const Shared<CInvenCardAddInfo>& netData) {
    Show(netData ? Gain::OfCard(netData->nRefID, netData->sAddCount) : std::nullopt);
}

void IH_GetBox::SetData(const Shared<CGoodsAddInfo>& netData) {
    Show(netData ? Gain::OfGoods(netData->nGoodsType, netData->nAddGoods) : std::nullopt);
}

void IH_GetBox::SetData(const Shared<CInvenItemInfo>& netData) {
    Show(netData ? Gain::OfItem(netData->nRefID, netData->nCount) : std::nullopt);
}

void IH_GetBox::Show(const std::optional<Gain>& gain) {
    // The sprites and the text are overwritten even without a gain, so that a reused line keeps
    // nothing of its previous reward.
    const Gain shown = gain.value_or(Gain{.frame = QD::UI::IT_NormalCard});
    sp_Icon->SetName(shown.icon);
    sp_Type->SetName(shown.frame);
    lb_Msg->SetText(shown.message);
    object().SetActive(gain.has_value());
}
