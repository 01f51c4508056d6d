/*
 * Fills a grid with a cell for each `DiClan` record, remembers the cell last given to `SetSelect`,
 * and on OK passes that cell's `RefID` to the `SetValue` of the window received by `Show`. `Hide`
 * forgets the selection, so a choice does not carry over to the next opening.
 */
#include "lobby/clan/emblem_picker.h"

#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "list_items/clan/emblem_cell.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"

void LH_ClanMarkSelect::Describe(engine::Schema<LH_ClanMarkSelect>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_ClanMark, gd_List, sv_List);
    HANDLERS(OnClick_OK, OnClick_Close);
}
REGISTER_COMPONENT(LH_ClanMarkSelect);

void LH_ClanMarkSelect::Show(const Args& args) {
    NIWindow::Show(args);
    caller = args.Get<engine::Ref<NIWindow>>(0);
    FillList(
        clanMarkList, CiContainer<DiClan>::GetValues(), gd_List->object(),
        [](IH_ClanMark& cell, const auto& emblem) { cell.SetData(emblem, true); },
        it_ClanMark.get());
    gd_List->Reposition();
    sv_List->ResetPosition();
}

void LH_ClanMarkSelect::Hide(const Args& args) {
    currentSelect = nullptr;
    NIWindow::Hide(args);
}

void LH_ClanMarkSelect::SetSelect(IH_ClanMark& mark) {
    currentSelect = &mark;
    for (const auto& cell : clanMarkList) cell->SetSelect(cell == currentSelect);
}

void LH_ClanMarkSelect::OnClick_OK() {
    // `Hide` clears `currentSelect`, so the id must be handed over first. With nothing picked, OK
    // only closes the popup.
    if (currentSelect && caller) caller->SetValue({currentSelect->RefID});
    Hide();
}
