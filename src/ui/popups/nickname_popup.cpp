/*
 * Runs one dialog in two modes, chosen by the type given to `Show`: creating the first nickname,
 * which goes out as a tutorial request, and changing it, which has a price and its own request.
 * Both buttons pass the name through `CheckName` before anything is sent. `Hide` empties the input
 * and lifts the block that creation sets.
 */
#include "ui/popups/nickname_popup.h"

#include "app/game_manager.h"
#include "app/word_checker.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "toolkit/toolkit.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"

namespace {

constexpr int kTextCreateTitle = 200058, kTextChangeTitle = 200085;
constexpr int kTextCreatePlaceholder = 220038, kTextHint = 220039, kTextOtherPrice = 220085;
constexpr int kTextEnterName = 180079, kTextForbiddenWord = 180115;

// Empty when the reset has no price in diamonds. `ShowPrice` then shows a substitute text, and
// `OnClick_Change` counts the price as 0.
std::optional<int> DiamondPrice() {
    return NL_YN::DiamondPriceOfReset(NiStub_G2C::UserInfo->ResetItem->nRefNickNameInitItem);
}

}  // namespace

void NL_Nick::Describe(engine::Schema<NL_Nick>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, in_Nick, lb_Msg, lb_Default, col_Close, go_Create, go_Change, lb_Change);
    HANDLERS(OnClick_Yes, OnClick_Change, OnClick_Close);
}
REGISTER_COMPONENT(NL_Nick);

void NL_Nick::Show(const Args& args) {
    NIWindow::Show(args);
    type = args.Get(0, NONE);
    const bool creating = type == PLAYER_CREATE;
    // The base class has already opened the window, so an unknown type must hide it again.
    if (!creating && type != NICK_CHANGE) return Hide();

    isBlockWindow = creating;
    lb_Title->SetTextId(creating ? kTextCreateTitle : kTextChangeTitle);
    lb_Default->SetTextId(creating ? kTextCreatePlaceholder : kTextEnterName);
    in_Nick->SetPlaceholder(std::string(lb_Default->Text()));
    lb_Msg->SetTextId(kTextHint);
    col_Close->SetEnabled(!creating);
    col_Close->object().SetActive(!creating);
    go_Create->SetActive(creating);
    go_Change->SetActive(!creating);
    if (creating) {
        IsSuccess = false;
    } else if (!Guarded([this] { ShowPrice(); })) {
        // A change whose price could not be shown is not offered.
        Hide();
    }
}

void NL_Nick::ShowPrice() {
    const std::optional<int> price = DiamondPrice();
    lb_Change->SetText(price ? core::ToString(*price) : QD::SB::Make(kTextOtherPrice, "??"));
}

void NL_Nick::Hide(const Args& args) {
    isBlockWindow = false;
    in_Nick->SetText("");
    NIWindow::Hide(args);
}

bool NL_Nick::CheckName() {
    const std::string& name = in_Nick->Text();
    // The empty name is tested first, so the word checker is not asked about it and the player
    // gets the matching reason.
    if (!name.empty() && !CiWordChecker::isEnableWord_Nick(name)) return true;
    const int reason = name.empty() ? kTextEnterName : kTextForbiddenWord;
    NL_Simple::ShowBriefText(reason);
    return false;
}

void NL_Nick::OnClick_Yes() {
    if (type != PLAYER_CREATE || !CheckName()) return;
    TUTO::TManager::Instance()->RequestTutorial(NetDefine::TUTORIAL_INDEX::CREATE_NICK,
                                                {in_Nick->Text()});
}

void NL_Nick::OnClick_Change() {
    if (!CheckName()) return;
    // The balance and the price may differ in signedness; `std::cmp_less` compares their true
    // values, where a plain `<` could convert a negative one.
    if (std::cmp_less(NiStub_G2C::MyCash_RP.Value(), DiamondPrice().value_or(0))) {
        Hide();
        return NL_YN::Instance()->Show({NL_YN::Q_BUY_CASH});
    }
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_PLAYER_NICKNAME_CHANGE(in_Nick->Text(), false);
}

void NL_Nick::OnClick_Close() {
    // Creation cannot be left this way, even if the call does not come from the disabled close
    // button.
    if (type != PLAYER_CREATE) Hide();
}
