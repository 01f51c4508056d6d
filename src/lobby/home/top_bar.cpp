/*
 * Shows level, experience, energy, money and badges across the lobby, and keeps the countdown for
 * energy. Values are pushed in through the refresh methods, and `SetTop` picks which parts are
 * visible. `SetPveAction` stores an end time and registers `PVEAction_Timer` as a global update;
 * that handler redraws the remaining time until the end is reached, then unregisters itself and
 * sends the request. The end time is static, while the update belongs to the bar's instance and is
 * removed when the bar is destroyed.
 */
#include "lobby/home/top_bar.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/clock.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/achievements/achievement_screen.h"
#include "lobby/mail/mailbox.h"
#include "lobby/settings/settings_screen.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/social/chat_screen.h"
#include "platform/service_manager.h"
#include "toolkit/widgets/label.h"
#include "ui/level_span.h"
#include "ui/notice_badge.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/time_texts.h"
#include "ui/ui_constants.h"

using NetDefine::NEW_NOTICE;
using QD::SB;

namespace {

constexpr int kTextEnergyFull = 180174;
constexpr int kGoldTab = 1, kDiamondTab = 2;

// The maximum follows the cached level, so a level change alters it. `RefreshLevel` does not
// redraw the energy label; that takes a call to `RefreshEnergy`.
int MaxEnergy() { return Levels().EnergyByLevel(NiStub_G2C::MyLevel_RP.Value()); }
// Energy above the maximum counts as full too.
bool IsEnergyFull() { return NiStub_G2C::MyEnergy_RP.Value() >= MaxEnergy(); }

void ShowBadge(engine::Object& with_badge, engine::Object& without, bool value) {
    with_badge.SetActive(value);
    without.SetActive(!value);
}

// An open shop just changes its tab, and `category` is then unused. The caller must pass a
// category and a tab that mean the same section.
void OpenShop(LH_Shop::Category category, int tab) {
    if (const auto shop = LH_Shop::IfActive()) return shop->ManualSelectTab(tab);
    LH_Shop::Instance()->Show({category});
}

}  // namespace

void NP_Top::Describe(engine::Schema<NP_Top>& schema) {
    FIELDS(lb_Level, lb_Exp, go_Exp, lb_Energy, go_EnergyTimer, lb_EnergyTimer, lb_Money, lb_Cash);
    FIELDS(go_Mail_On, go_Mail_Off, go_Achieve_On, go_Achieve_Off);
    FIELDS(go_Chat_On, go_Chat_On_2, go_Chat_Off, go_Chat_Off_2);
    FIELDS(go_Main, go_Other, go_Level, go_Energy);
    HANDLERS(OnTap_Energy, OnTap_Money, OnTap_Cash, OnTap_Chat, OnTap_Achievement, OnTap_Mail,
             OnTap_Setting, PVEAction_Timer);
}
REGISTER_COMPONENT(NP_Top);

void NP_Top::SetTop(TopType type) {
    // A value outside the enum leaves the bar as it was.
    if (type < TopType::Main || type > TopType::Other) return;
    go_Main->SetActive(type == TopType::Main);
    go_Other->SetActive(type != TopType::Main);
    // `Mission` is the special case: it trades the level for the energy but uses `go_Other` like
    // the remaining screens. `Main` and `Other` both show the level.
    go_Level->SetActive(type != TopType::Mission);
    go_Energy->SetActive(type == TopType::Mission);
}

void NP_Top::Refresh() {
    RefreshLevel(NiStub_G2C::MyLevel_RP.Value());
    RefreshEXP(NiStub_G2C::MyEXP_RP.Value());
}

void NP_Top::RefreshLevel(int16_t val) {
    lb_Level->SetText(core::ToString(val));
    if (SDKManager* services = SDKManager::Instance()) services->OfferWallSetUserLevel(val);
}

void NP_Top::RefreshEXP(int exp) {
    // The level is worked out from `exp` itself and not taken from the cached level, so the gauge
    // fits even when the two are updated one after the other.
    ShowDotGauge(LevelSpan(Levels().LevelByExp(exp)).ShareOf(exp), *lb_Exp, go_Exp);
}

void NP_Top::RefreshEnergy(int16_t val) {
    lb_Energy->SetText(
        SB::Make("{0}{1}/{2}{3}", QD::UI::TC_FFFFFFFF, val, QD::UI::TC_99A3BBFF, MaxEnergy()));
}

void NP_Top::RefreshGold(uint64_t val) { lb_Money->SetText(SB::Make("{0:n0}", val)); }
void NP_Top::RefreshCash(uint64_t val) { lb_Cash->SetText(SB::Make("{0:n0}", val)); }

void NP_Top::RefreshAllNotice() {
    // Kinds without an entry are not visited below, so their badges have to be turned off
    // beforehand.
    ClearNotice();
    for (const NEW_NOTICE kind : NUNotice::NewData.Keys()) RefreshNotice(kind);
    RefreshChatNotice(NUNotice::NewData_Other.Get(NUNotice::Type::Chat));
}

void NP_Top::RefreshNotice(NEW_NOTICE type) {
    using enum NEW_NOTICE;
    // Mail kinds share one badge, and so do achievement kinds. Asking for the whole range keeps a
    // badge on while another kind of its group is still set. Other kinds are ignored here.
    if (type >= POST && type <= CASHPOST) {
        RefreshMailNotice(NUNotice::AnyNotice(POST, CASHPOST));
    } else if (type >= ACHIEVE_DAY && type <= ACHIEVE_NORMAL) {
        RefreshAchieveNotice(NUNotice::AnyNotice(ACHIEVE_DAY, ACHIEVE_NORMAL));
    }
}

void NP_Top::RefreshChatNotice(bool value) {
    ShowBadge(*go_Chat_On, *go_Chat_Off, value);
    ShowBadge(*go_Chat_On_2, *go_Chat_Off_2, value);
}

void NP_Top::RefreshMailNotice(bool value) { ShowBadge(*go_Mail_On, *go_Mail_Off, value); }
void NP_Top::RefreshAchieveNotice(bool value) { ShowBadge(*go_Achieve_On, *go_Achieve_Off, value); }

void NP_Top::ClearNotice() {
    RefreshChatNotice(false);
    RefreshAchieveNotice(false);
    RefreshMailNotice(false);
}

void NP_Top::SetPveAction(int remainSecond) {
    // Without a bar the call is dropped entirely, and the end time is not stored either.
    const auto bar = Instance();
    if (!bar) return;
    if (remainSecond == 0) return bar->go_EnergyTimer->SetActive(false);
    // An end time instead of a counter keeps the countdown right when updates come unevenly. A
    // negative count gives a time already past, so the next update sends the request.
    NextSendPacket = core::Clock::Now().AddSeconds(remainSecond);
    bar->SetTimerRunning(true);
}

void NP_Top::SetTimerRunning(bool running) {
    // `OnDestroy` comes through here too, and the game manager may already be gone by then. The
    // name must match the handler listed in `Describe`.
    if (MeGM::Instance()) MeGM::SetGlobalUpdate({this, "PVEAction_Timer"}, running);
}

void NP_Top::PVEAction_Timer() {
    Update_EnergyUI();
    if (core::Clock::Now() < NextSendPacket) return;
    // Stopping first keeps later updates from sending the request again. Another countdown needs a
    // new `SetPveAction`.
    SetTimerRunning(false);
    NiProxy_C2G::Request_C_G_ACTION_PVE();
}

void NP_Top::Update_EnergyUI() {
    const core::TimeSpan left = NextSendPacket - core::Clock::Now();
    // With full energy the label is left alone, but the countdown goes on and the request is still
    // sent at its end.
    if (IsEnergyFull() || left.ticks < 0) return;
    go_EnergyTimer->SetActive(true);
    lb_EnergyTimer->SetText(QD::UI::MinutesAndSeconds(left));
}

void NP_Top::OnTap_Energy() {
    if (IsEnergyFull()) return NL_Simple::ShowText(kTextEnergyFull);
    NL_YN::Instance()->Show({NL_YN::Q_BUY_ENERGY});
}

void NP_Top::OnTap_Money() { OpenShop(LH_Shop::Category::Gold, kGoldTab); }
void NP_Top::OnTap_Cash() { OpenShop(LH_Shop::Category::Cash, kDiamondTab); }
void NP_Top::OnTap_Chat() { LH_Chat::Instance()->Show(); }
void NP_Top::OnTap_Achievement() { LH_Achieve::Instance()->Show(); }
void NP_Top::OnTap_Mail() { LH_Mail::Instance()->Show(); }
void NP_Top::OnTap_Setting() { LH_Setting::Instance()->Show(); }
