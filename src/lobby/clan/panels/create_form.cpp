/*
 * Collects a name, an emblem, a join condition and an introduction, and requests a new clan once
 * the name is approved and the gold suffices. The name makes a round trip: `OnClick_Confirm` sends
 * the typed text, the approved name returns through `SetClanName`, and `OnChange_ClanName` drops
 * the approval at the next edit. `ClanName` and `ClanMarkID` decide whether the form is complete,
 * not what the controls show.
 */
#include "lobby/clan/panels/create_form.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/word_checker.h"
#include "connection/game_proxy.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/clan/emblem_picker.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/wait_indicator.h"

namespace {

constexpr int kTextCheckNameFirst = 180213, kTextPickEmblemFirst = 180214;

}  // namespace

void GH_ClanCreate::Describe(engine::Schema<GH_ClanCreate>& schema) {
    FIELDS(in_ClanName, in_Introduce, bt_Confirm, sp_Icon, lb_JoinCondition);
    HANDLERS(OnChange_ClanName, OnClick_Confirm, OnClick_ClanMark, OnSubmit_Introduce);
    HANDLERS(OnClick_Left, OnClick_Right, OnClick_Create);
}
REGISTER_COMPONENT(GH_ClanCreate);

void GH_ClanCreate::Clear(bool deactive) {
    SetClanName("");
    SetClanMark(0);
    ClanJoinCondition = NetDefine::CLAN_JOIN_COND::AUTO;
    in_Introduce->SetText("");
    lb_JoinCondition->SetText("");
    if (deactive) object().SetActive(false);
}

void GH_ClanCreate::SetData(bool active) {
    // `Clear` leaves the explanation blank, so it is written here from the condition kept. The
    // other inputs stay as they were.
    SetJoinCondition(ClanJoinCondition);
    if (active) object().SetActive(true);
}

void GH_ClanCreate::SetClanName(const std::string& name) {
    // Stored before the text is set, so that a change event raised by `SetText` would find the two
    // equal and keep the approval.
    ClanName = name;
    in_ClanName->SetText(name);
    bt_Confirm->SetEnabled(false);
}

void GH_ClanCreate::SetClanMark(int refID) {
    ClanMarkID = CiContainer<DiClan>::Get(refID) ? refID : 0;
    MeGM::SetIcon(sp_Icon, ClanMarkID);
}

void GH_ClanCreate::SetJoinCondition(NetDefine::CLAN_JOIN_COND cond) {
    ClanJoinCondition = cond;
    ExplainCondition(*lb_JoinCondition, cond);
}

GH_ClanCreate::Completeness GH_ClanCreate::CheckAllInputComplete() const {
    if (ClanName.empty()) return Completeness::NoName;
    return ClanMarkID < 1 ? Completeness::NoEmblem : Completeness::Complete;
}

void GH_ClanCreate::OnChange_ClanName() {
    // With "Lions" approved, editing it to "Lion" empties `ClanName` and enables the confirm
    // button. Typing "Lions" again does not restore the approval; the name must be checked anew.
    if (in_ClanName->Text() != ClanName) ClanName.clear();
    bt_Confirm->SetEnabled(ClanName.empty() && !in_ClanName->Text().empty());
}

void GH_ClanCreate::OnClick_Confirm() {
    if (in_ClanName->Text().empty()) return;
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_CLAN_NAME_CHECK(in_ClanName->Text());
}

void GH_ClanCreate::OnClick_ClanMark() {
    LH_ClanMarkSelect::Instance()->Show({LH_Clan::Instance()});
}

void GH_ClanCreate::OnSubmit_Introduce() {
    in_Introduce->SetText(CiWordChecker::GetReplacedWord_Normal(in_Introduce->Text()));
}

void GH_ClanCreate::OnClick_Create() {
    switch (CheckAllInputComplete()) {
        case Completeness::NoName: return NL_Simple::ShowText(kTextCheckNameFirst);
        case Completeness::NoEmblem: return NL_Simple::ShowText(kTextPickEmblemFirst);
        case Completeness::Complete: break;
    }
    // Holding exactly the cost is enough.
    if (NiStub_G2C::MyGold_RP.Value() < QD::CONST::ClanCreateCost)
        return NL_YN::Instance()->Show({NL_YN::Q_BUY_GOLD});
    // An introduction that was not submitted in its box has not been through the word checker, so
    // that is done here, before the text is read for the request.
    OnSubmit_Introduce();
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_CREATE(
        ClanName, ClanMarkID, static_cast<uint8_t>(ClanJoinCondition), in_Introduce->Text());
}
