/*
 * Shows a card, an item or a bare frame on a tile that hides its reward until it is opened. Both
 * SetData overloads clear the tile first, so a null or unknown record leaves it inactive.
 */
#include "list_items/rewards/gain_cell.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

using namespace Protocol::CGamePacket;

void IH_GetA::Describe(engine::Schema<IH_GetA>& schema) {
    schema.Inherit<HiddenRewardTile>();
    FIELDS(bt_This);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_GetA);

void IH_GetA::Clear() {
    NetCard = nullptr;
    Empty(QD::UI::IC_Empty, QD::UI::IT_NormalCard);
    object().SetActive(false);
}

void IH_GetA::SetData(const Shared<CInvenCardInfo>& netCard) {
    Clear();
    // NetCard is stored only after the look was found and reward_ filled, because OnClick_This
    // reads reward_ on the strength of NetCard.
    if (netCard && Show(RewardLook::OfCard(netCard->nRefID, /*quiet=*/true), netCard->sCount))
        NetCard = netCard;
}

void IH_GetA::SetData(const Shared<CInvenItemInfo>& netItem) {
    Clear();
    if (netItem) Show(RewardLook::OfItem(netItem->nRefID, /*quiet=*/true), netItem->nCount);
}

void IH_GetA::SetEmpty() {
    Clear();
    // Clear leaves the tile all but invisible, and an empty frame has to be seen without being
    // opened.
    wg_Get->SetAlpha(1);
    object().SetActive(true);
}

void IH_GetA::InputEnable(bool enable) {
    bt_This->object().Get<toolkit::Collider>()->SetEnabled(enable);
}

void IH_GetA::OnClick_This() {
    // inputEnable stays false until the reveal. An item leaves NetCard null and so does not react.
    if (inputEnable && NetCard) reward_->Explain();
}

bool IH_GetA::Show(const std::optional<RewardLook>& look, int count) {
    if (!look) return false;
    Fill(*look, count);
    object().SetActive(true);
    return true;
}
