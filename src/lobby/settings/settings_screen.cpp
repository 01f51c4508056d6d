/*
 * Shows the saved options and stores each change as it is made, with no confirmation step. Refresh
 * copies the options into the controls before the window appears, and the toggle handlers copy
 * them back, most of them followed by an Apply call that puts the value into effect. Push options
 * also have to reach the server: StorePush raises bChangePush, and SendChangedPushOptions sends
 * one request for all changes when the screen closes or the language is about to change.
 */
#include "lobby/settings/settings_screen.h"

#include "app/config.h"
#include "app/developer/transparent_ui.h"
#include "connection/game_proxy.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/settings/language_row.h"
#include "lobby/settings/quick_chat_presets.h"
#include "platform/service_manager.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/widgets/toggles.h"

namespace {

using namespace QD::OPTION;
using QD::FrameRateLevel;
using QD::QualityLevel;

constexpr int kTextLogOut = 200296;
constexpr int kTextLogIn = 200330;
constexpr int kTextCopied = 180221;

struct OfferedLanguage {
    std::string_view code, caption;
};
constexpr OfferedLanguage langList[] = {{"en", "English"}, {"ko", "Korean"}};

constexpr int LANG_BG_BASE_HEIGHT = 66;
constexpr int LANG_ITEM_HEIGHT = 70;
constexpr int LNAG_BG_MAX_HEIGHT = 307;

// Selects at most one of the three toggles. A level that is none of these, such as Error, leaves
// all three unselected.
template <typename Level>
void ShowLevel(Level level, NUToggle& high, NUToggle& medium, NUToggle& low) {
    high.ChangeLook(level == Level::High);
    medium.ChangeLook(level == Level::Medium);
    low.ChangeLook(level == Level::Low);
}

// The reverse of ShowLevel. The toggles are asked from high to low, so the highest selected one
// wins, and Error is returned when none looks selected.
template <typename Level>
Level ChosenLevel(const NUToggle& high, const NUToggle& medium, const NUToggle& low) {
    if (high.LooksSelected()) return Level::High;
    if (medium.LooksSelected()) return Level::Medium;
    return low.LooksSelected() ? Level::Low : Level::Error;
}

}  // namespace

void LH_Setting::Describe(engine::Schema<LH_Setting>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(panelList, st_BGM, st_SE, tg_Resolution_H, tg_Resolution_M, tg_Resolution_L, tg_Frame_H,
           tg_Frame_M, tg_Frame_L, tg_Shader, tg_Shadow, tg_Bar, go_Help_BarPosition);
    FIELDS(st_Event, st_AP, st_Push, st_WP, st_NightAlarm, go_Resource, go_Time, tg_InfiniteR,
           tg_InfiniteT);
    FIELDS(lb_ID, lb_Version, lb_Login, lb_Lang, sp_DropDown, go_LangList, sp_LangBG, gr_Lang,
           sv_Lang, it_Language);
    HANDLERS(OnToggle_BGM, OnToggle_SE, OnToggle_GQ, OnToggle_SQ, OnToggle_RQ, OnToggle_Frame,
             OnToggle_BarPos, OnToggle_Event, OnToggle_AP, OnToggle_Push, OnToggle_WP,
             OnToggle_NightAlarm, OnToggle_Resource, OnToggle_Time);
    HANDLERS(OnClick_Game, OnClick_Alarm, OnClick_Info, OnClick_Close, ShowHelp_BarPosition,
             HideHelp_BarPosition, OnClick_BattleChat, OnClick_Language, HideLangList,
             OnClick_LogIn, OnClick_CS, OnClick_Copy);
}
REGISTER_COMPONENT(LH_Setting);

void LH_Setting::Show(const Args& args) {
    Refresh();
    // Closes help left open from before; otherwise the first Hide would close only that and leave
    // the window up.
    HideHelp_BarPosition();
    NIWindow::Show(args);
    go_Resource->SetActive(QD::Config::CHEATER());
    go_Time->SetActive(QD::Config::CHEATER());
}

// Closes one layer per call: first the language list, then the help, then the window. With the
// list open over the help, it takes three calls to leave the screen.
void LH_Setting::Hide(const Args& args) {
    if (go_LangList->IsActive()) return HideLangList();
    if (go_Help_BarPosition->IsActive()) return HideHelp_BarPosition();
    NIWindow::Hide(args);
    // Checked after the base class has run, so that the push options go out only once the window
    // is really gone.
    if (!IsShown()) SendChangedPushOptions();
}

void LH_Setting::Refresh() {
    st_BGM->SetToggle(GAME::BGM);
    st_SE->SetToggle(GAME::SE);
    ShowLevel(GAME::RQ.Get(), *tg_Resolution_H, *tg_Resolution_M, *tg_Resolution_L);
    ShowLevel(GAME::FRAME.Get(), *tg_Frame_H, *tg_Frame_M, *tg_Frame_L);
    tg_Shader->Toggle_Double(GAME::GQ);
    tg_Shadow->Toggle_Double(GAME::SQ);
    tg_Bar->Toggle_Double(GAME::IsBarUp);

    st_Event->SetToggle(PUSH::Event);
    st_AP->SetToggle(PUSH::FullAP);
    st_Push->SetToggle(PUSH::Reward);
    st_WP->SetToggle(PUSH::FullWP);
    st_NightAlarm->SetToggle(PUSH::NightAlarm);

    // These two toggles are filled only under the same condition that makes their rows visible in
    // Show.
    if (QD::Config::CHEATER()) {
        tg_InfiniteR->SetToggle(TEMP_TransparentUI::Infinite_Resource);
        tg_InfiniteT->SetToggle(TEMP_TransparentUI::Infinite_Time);
    }

    const std::string& member_code = SDKManager::Instance()->vpaCode;
    // Without a member code, the saved ID is shown in its place.
    lb_ID->SetText(member_code.empty() ? INFO::ID : member_code);
    lb_Version->SetText(INFO::Version);
    SetLoginBtn();
    SetLanguage();
    // Puts the drop-down into its closed state, so that the first Hide is not spent on closing the
    // list.
    HideLangList();
}

void LH_Setting::SelectTab(int index) { engine::ActivateOnly(panelList, index); }

void LH_Setting::OnToggle_BGM() {
    GAME::BGM = st_BGM->IsOn;
    ApplyBGM();
}

void LH_Setting::OnToggle_SE() {
    GAME::SE = st_SE->IsOn;
    ApplySE();
}

void LH_Setting::OnToggle_GQ() {
    GAME::GQ = tg_Shader->LooksSelected();
    ApplyGQ();
}

void LH_Setting::OnToggle_SQ() {
    GAME::SQ = tg_Shadow->LooksSelected();
    ApplySQ();
}

void LH_Setting::OnToggle_RQ() {
    // The level comes from how the three toggles look now: with only the medium one selected,
    // Medium is stored. It has to be stored before ApplyRQ, which is given no value.
    GAME::RQ = ChosenLevel<QualityLevel>(*tg_Resolution_H, *tg_Resolution_M, *tg_Resolution_L);
    ApplyRQ();
}

void LH_Setting::OnToggle_Frame() {
    GAME::FRAME = ChosenLevel<FrameRateLevel>(*tg_Frame_H, *tg_Frame_M, *tg_Frame_L);
    ApplyFrame();
}

void LH_Setting::OnToggle_BarPos() {
    GAME::IsBarUp = tg_Bar->LooksSelected();
    ApplyBarPosition();
}

void LH_Setting::OnToggle_Resource() {
    // Tested here as well as in Show, so the value cannot change through this handler when the
    // condition is off.
    if (QD::Config::CHEATER()) TEMP_TransparentUI::Infinite_Resource = tg_InfiniteR->IsOn;
}

void LH_Setting::OnToggle_Time() {
    if (QD::Config::CHEATER()) TEMP_TransparentUI::Infinite_Time = tg_InfiniteT->IsOn;
}

void LH_Setting::OnClick_BattleChat() {
    // The level decides which phrases that screen offers as unlocked.
    LH_BattleChat::Instance()->Show({NiStub_G2C::MyLevel_RP.Value()});
}

void LH_Setting::OnToggle_Event() {
    // The event option alone has something to apply on the device side of this screen, and only
    // when its value really changed. The other push options are just stored and flagged.
    if (StorePush(PUSH::Event, *st_Event)) ApplyEvent();
}

void LH_Setting::OnToggle_AP() { StorePush(PUSH::FullAP, *st_AP); }
void LH_Setting::OnToggle_Push() { StorePush(PUSH::Reward, *st_Push); }
void LH_Setting::OnToggle_WP() { StorePush(PUSH::FullWP, *st_WP); }
void LH_Setting::OnToggle_NightAlarm() { StorePush(PUSH::NightAlarm, *st_NightAlarm); }

// Returns whether the value changed. The flag is not lowered when a change is undone: switching an
// option off and on again still leads to a request on closing, though only one.
bool LH_Setting::StorePush(Saved<bool>& option, const NUStateButton& state) {
    if (option.Get() == state.IsOn) return false;
    option = state.IsOn;
    bChangePush = true;
    return true;
}

void LH_Setting::SendChangedPushOptions() {
    // Reads and clears the flag in one step, so closing the screen after a language change does
    // not send the same options twice.
    if (std::exchange(bChangePush, false)) NiProxy_C2G::Request_C_G_PUSH_OPTION();
}

void LH_Setting::SetLoginBtn() {
    lb_Login->SetText(
        CiTextContainer::Get(SDKManager::Instance()->IsLogin() ? kTextLogOut : kTextLogIn));
}

void LH_Setting::OnClick_LogIn() {
    // Logging out goes through a yes or no question first, while logging in starts at once.
    if (SDKManager::Instance()->IsLogin()) return NL_YN::Instance()->Show({NL_YN::Q_LOGOUT});
    SDKManager::Instance()->Login();
}

void LH_Setting::OnClick_CS() { SDKManager::Instance()->ShowPlate(); }

void LH_Setting::OnClick_Copy() {
    NL_Simple::ShowText(kTextCopied);
    SDKManager::Instance()->CopyToClipboard(SDKManager::Instance()->vpaCode);
}

// Gives an empty string for a code that is not offered; SetLanguage then leaves the label as it
// was.
std::string LH_Setting::GetLanguageText(std::string_view lang) {
    const auto found = std::ranges::find(langList, lang, &OfferedLanguage::code);
    return found == std::end(langList) ? "" : std::string(found->caption);
}

void LH_Setting::SetLanguage() {
    const std::string caption = GetLanguageText(INFO::Language.Get());
    if (!caption.empty()) lb_Lang->SetText(caption);
}

void LH_Setting::ShowLangList() {
    sp_DropDown->SetFlip(false, false);
    go_LangList->SetActive(true);
    // The rows are made at the first opening and kept, so later openings add no duplicates.
    if (it_langList.empty()) {
        for (const OfferedLanguage& language : langList) {
            it_langList.push_back(
                NUItemFactory::CreateItem(*it_Language, &gr_Lang->object(), true));
            // The object's name carries the language code, and the loop below reads it back to
            // find the caption and the highlight.
            it_langList.back()->object().name = language.code;
        }
    }
    for (const auto& row : it_langList) {
        row->SetLanguage(GetLanguageText(row->object().name));
        // Worked out at every opening, because the language may have changed since the rows were
        // made.
        row->SetHighlight(row->object().name == INFO::Language.Get());
    }
    // Grows with the rows up to a limit. Two rows give 66 + 70 * 2 = 206; four would give 346 and
    // are cut to 307, leaving the rest to scrolling.
    sp_LangBG->SetHeight(std::min(LANG_BG_BASE_HEIGHT + LANG_ITEM_HEIGHT * core::Count(it_langList),
                                  LNAG_BG_MAX_HEIGHT));
    gr_Lang->Reposition();
    sv_Lang->ResetPosition();
}

void LH_Setting::HideLangList() {
    sp_DropDown->SetFlip(false, true);
    go_LangList->SetActive(false);
}

void LH_Setting::ChangeLang(const std::string& lang) {
    // Choosing the current language changes nothing and avoids a needless reload.
    if (lang == INFO::Language.Get()) return;
    // The reload takes this screen away without hiding it.
    SendChangedPushOptions();
    NiStub_G2C::WhereAmI = QD::StayWhere::Lobby;
    // Stored before the calls below, because ApplyLanguage takes no argument and SetLanguage reads
    // the saved value for its caption.
    INFO::Language = lang;
    ApplyLanguage();
    SDKManager::Instance()->SetLocale(lang);
    SetLanguage();
    HideLangList();
}
