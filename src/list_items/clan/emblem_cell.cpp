/*
 * Shows one clan emblem and reports a tap to the emblem picker, passing itself as the choice. A
 * cleared cell has a RefID of 0 and a disabled button.
 */
#include "list_items/clan/emblem_cell.h"

#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "lobby/clan/emblem_picker.h"
#include "toolkit/toolkit.h"

void IH_ClanMark::Describe(engine::Schema<IH_ClanMark>& schema) {
    FIELDS(bt_This, sp_Icon, sp_Select);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_ClanMark);

void IH_ClanMark::Clear(bool deactive) {
    RefID = 0;
    bt_This->SetEnabled(false);
    sp_Icon->SetName("");
    SetSelect(false);
    if (deactive) object().SetActive(false);
}

void IH_ClanMark::SetData(const std::shared_ptr<DiClan>& localData, bool active) {
    // No record hides the cell, whatever `active` says.
    if (!localData) return Clear(true);
    RefID = localData->refID;
    bt_This->SetEnabled(true);
    sp_Icon->SetName(localData->iconName);
    // A cell that is filled again must not keep the mark of its former emblem.
    SetSelect(false);
    object().SetActive(active);
}

void IH_ClanMark::SetData(int refID, bool active) {
    SetData(CiContainer<DiClan>::Get(refID), active);
}

void IH_ClanMark::SetSelect(bool select) { sp_Select->object().SetActive(select); }

void IH_ClanMark::OnClick_This() { LH_ClanMarkSelect::Instance()->SetSelect(*this); }
