/*
 * Shows one quick-chat phrase and reacts to a tap according to its state. SetData sets the phrase
 * and SetState the state and colour, independently of each other; a tap uses both, passing the
 * phrase's id to the editor.
 */
#include "list_items/social/quick_chat_row.h"

#include "engine/templates/schema.h"
#include "lobby/settings/quick_chat_presets.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/ui_constants.h"

namespace {

constexpr int kTextEmpty = 200198, kTextLocked = 180110, kTextInUse = 180111;

}  // namespace

void IH_BattleChat::Describe(engine::Schema<IH_BattleChat>& schema) {
    FIELDS(lb_Sentence, sp_Back);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_BattleChat);

void IH_BattleChat::SetData(int refID) {
    RefID = refID;
    lb_Sentence->SetTextId(refID == 0 ? kTextEmpty : refID);
}

void IH_BattleChat::SetState(STATE state) {
    CurrState = state;
    // The state is stored, but the background keeps its former colour.
    if (state == STATE::NONE) return;
    const bool usable = state == STATE::AVAILABLE || state == STATE::OCCUPY;
    sp_Back->SetColor(usable ? QD::UI::MC_44_62_102_255 : QD::UI::MC_31_43_70_255);
}

void IH_BattleChat::OnClick_This() {
    // These two notices come before the editor is looked up, so they appear without it too.
    if (CurrState == STATE::YET)
        return NL_Simple::ShowBriefText(kTextLocked, NL_Simple::kNoticeSeconds);
    if (CurrState == STATE::USE)
        return NL_Simple::ShowBriefText(kTextInUse, NL_Simple::kNoticeSeconds);
    const auto editor = LH_BattleChat::IfActive();
    if (!editor) return;
    // The remaining states, NONE and EMPTY, fall through and move nothing.
    if (CurrState == STATE::AVAILABLE) {
        editor->Move_L2U(RefID);
    } else if (CurrState == STATE::OCCUPY) {
        editor->Move_U2L(RefID);
    }
}
