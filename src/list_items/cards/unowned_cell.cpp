#include "list_items/cards/unowned_cell.h"

#include "app/game_manager.h"
#include "engine/templates/schema.h"
#include "lobby/deck/where_to_obtain.h"
#include "toolkit/toolkit.h"
#include "ui/ui_helpers.h"

void IH_CardY::Describe(engine::Schema<IH_CardY>& schema) {
    FIELDS(bt_This, sp_Icon);
    HANDLERS(OnTap_This);
}
REGISTER_COMPONENT(IH_CardY);

void IH_CardY::OnCreate() { QD::UI::SetGraySpriteAll(object(), true); }

void IH_CardY::Clear() {
    LocalData = nullptr;
    MeGM::SetIcon(sp_Icon);
    QD::UI::SetUIButtonSprite(*bt_This, QD::UI::IT_EmptyCard);
}

void IH_CardY::SetData(std::shared_ptr<DiCard> localData) {
    if (!localData) return Clear();
    LocalData = std::move(localData);
    DrawCardIcon(LocalData, *sp_Icon);
    QD::UI::SetUIButtonSprite(*bt_This, QD::UI::GetSpriteNameByCardGrade(LocalData->grade));
}

void IH_CardY::OnTap_This() {
    if (LocalData) LH_DlgWhere::Instance()->Show({LocalData});
}
