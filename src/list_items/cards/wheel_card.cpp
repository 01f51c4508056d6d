/*
 * Shows a main deck card's icon, grade frame, cost and level, or an empty frame with both labels
 * hidden. SetData looks up everything before it changes the cell, and a failed lookup ends in
 * Clear. A tap asks the scroll view to spring to this cell's own scroll item.
 */
#include "list_items/cards/wheel_card.h"

#include "app/game_manager.h"
#include "data/client/calculator.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/widget_styling.h"
#include "ui/widgets/wheel.h"

void IH_CardM::Describe(engine::Schema<IH_CardM>& schema) {
    FIELDS(targetSV, bt_This, sp_Icon, lb_CP, lb_Lv);
    HANDLERS(OnTap);
}
REGISTER_COMPONENT(IH_CardM);

void IH_CardM::Clear() {
    NetData = nullptr;
    LocalData = nullptr;
    QD::UI::SetUIButtonSprite(*bt_This, QD::UI::IT_EmptyCard);
    MeGM::SetIcon(sp_Icon);
    lb_CP->object().SetActive(false);
    lb_Lv->object().SetActive(false);
}

void IH_CardM::SetData(NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo> netCard) {
    const auto card = netCard ? CiContainer<DiCard>::Get(netCard->nRefID) : nullptr;
    // Each lookup depends on the one before, so a non-null `info` proves that `netCard` and `card`
    // are set too, and one test covers all three.
    const auto info = card ? CiContainer<DiInfo>::Get(netCard->nRefID) : nullptr;
    if (!info) return Clear();
    NetData = std::move(netCard);
    LocalData = card;
    MeGM::SetIcon(sp_Icon, info->iconName, card);
    QD::UI::SetUIButtonSprite(*bt_This, QD::UI::GetSpriteNameByCardGrade(card->grade));
    lb_CP->SetText(core::ToString(CiCalculator::GetCost(*card, NetData->bEnhance)));
    lb_Lv->SetText(QD::UI::GetLevelByCardEnhacne(card->grade, NetData->bEnhance));
    // Clear hides these labels, so a cell that is filled again has to show them.
    lb_CP->object().SetActive(true);
    lb_Lv->object().SetActive(true);
}

void IH_CardM::OnTap() { targetSV->SpringTo(object().Get<NU_ScrollItem>()); }
