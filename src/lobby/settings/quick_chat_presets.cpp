/*
 * Edits the quick chat choice on a working copy. The cells of useList hold the phrase in each
 * slot, while the cells of haveList show whether a phrase is locked, available or in use. Move_L2U
 * and Move_U2L change both lists together, mostly through SetSlot, and then the count. The saved
 * BattleChat is read when the screen opens and written only by OnClick_Confirm, so cancelling
 * drops the edit.
 */
#include "lobby/settings/quick_chat_presets.h"

#include "app/options.h"
#include "engine/templates/schema.h"
#include "list_items/social/quick_chat_row.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/level_span.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

namespace {

using QD::OPTION::GAME::BattleChat;
using State = IH_BattleChat::STATE;
using Cells = std::vector<engine::Ref<IH_BattleChat>>;

constexpr int kFixedPhrases[] = {200060, 200061, 200062, 200063, 200064, 200065};
constexpr int kNoPhrase = 0;
constexpr int kTextSlotsFull = 180112;

// Returns the first match or null. Searching the slots for kNoPhrase therefore finds the first
// empty one.
IH_BattleChat* CellOf(const Cells& cells, int phrase) {
    const auto cell = std::ranges::find(cells, phrase, [](const auto& c) { return c->RefID; });
    return cell == cells.end() ? nullptr : cell->get();
}

// A phrase without a cell is passed over, so callers need not test for one.
void Mark(const Cells& cells, int phrase, State state) {
    if (IH_BattleChat* cell = CellOf(cells, phrase)) cell->SetState(state);
}

}  // namespace

void LH_BattleChat::Describe(engine::Schema<LH_BattleChat>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Count, sv_List, gd_List, it_BattleChat, useList);
    HANDLERS(OnClick_Confirm, OnClick_Cancel);
}
REGISTER_COMPONENT(LH_BattleChat);

void LH_BattleChat::Show(const Args& args) {
    NIWindow::Show(args);
    if (haveList.empty()) BuildList();

    // The order matters: unlocked phrases are made available first, which also clears marks left
    // by a cancelled edit, and the saved slots then mark theirs as in use. The other way round,
    // chosen phrases would look free.
    for (const int phrase : kFixedPhrases) Mark(haveList, phrase, State::AVAILABLE);
    for (const auto& level : Levels().GetBattleChatEnable(args.Get<int16_t>(0)))
        Mark(haveList, level->m_nBattleChat, State::AVAILABLE);
    for (size_t slot = 0; slot < BattleChat.size(); ++slot)
        SetSlot(*useList.at(slot), BattleChat[slot]);
    RefreshCount();
}

void LH_BattleChat::BuildList() {
    const auto add = [&](int phrase) {
        haveList.push_back(NUItemFactory::CreateItem(*it_BattleChat, &gd_List->object(), true));
        haveList.back()->SetData(phrase);
        haveList.back()->SetState(State::YET);
    };
    for (const int phrase : kFixedPhrases) add(phrase);
    for (const auto& level : Levels().GetBattleChatAll()) add(level->m_nBattleChat);
    gd_List->Reposition();
    sv_List->ResetPosition();
}

void LH_BattleChat::SetSlot(IH_BattleChat& slot, int phrase) {
    slot.SetData(phrase);
    slot.SetState(phrase == kNoPhrase ? State::EMPTY : State::OCCUPY);
    Mark(haveList, phrase, State::USE);
}

void LH_BattleChat::RefreshCount() {
    const int count =
        std::ranges::count_if(useList, [](const auto& slot) { return slot->RefID != kNoPhrase; });
    // Counts filled slots wherever they are: phrases in the first and third slots alone give 2/6.
    lb_Count->SetText(QD::SB::Make("{0}{1}{2}/6", QD::UI::TC_B9CBCFFF, count, QD::UI::TC_4B6C9CFF));
}

void LH_BattleChat::Move_L2U(int _refID) {
    IH_BattleChat* slot = CellOf(useList, kNoPhrase);
    // With no empty slot left, nothing is replaced; the player is only told.
    if (!slot) return NL_Simple::ShowBriefText(kTextSlotsFull, NL_Simple::kNoticeSeconds);
    SetSlot(*slot, _refID);
    RefreshCount();
}

void LH_BattleChat::Move_U2L(int _refID) {
    IH_BattleChat* slot = CellOf(useList, _refID);
    if (!slot) return;
    SetSlot(*slot, kNoPhrase);
    // SetSlot marks only the phrase going in, so the one taken out has to be released here.
    Mark(haveList, _refID, State::AVAILABLE);
    RefreshCount();
}

void LH_BattleChat::OnClick_Confirm() {
    // Empty slots are saved as kNoPhrase in their places, so gaps between phrases survive the next
    // opening.
    for (size_t slot = 0; slot < BattleChat.size(); ++slot)
        BattleChat[slot] = useList.at(slot)->RefID;
    Hide();
}
