/*
 * Runs the tabbed achievement screens. Toggling a tab conceals its list and sends its request
 * behind the wait indicator; the matching Set method later fills the list from the reply and makes
 * that page the only active one. Rows that have claimed a reward wait in CurReqItem until a reply
 * with their AchieveIdx comes, while the two total rewards are found by id. The badges are rebuilt
 * from NUNotice::NewData on opening and changed one at a time by RefreshNew.
 */
#include "lobby/achievements/achievement_screen.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "list_items/achievements/achievement_row.h"
#include "lobby/achievements/achievement_list.h"
#include "lobby/achievements/total_reward.h"
#include "ui/notice_badge.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;
using NetDefine::ACHIEVE_TYPE;
using NetDefine::NEW_NOTICE;

void AchievementTabs::Describe(engine::Schema<AchievementTabs>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(ToggleList, GO_ToggleMain);
    HANDLERS(OnClick_Close);
}

AchievementList& AchievementTabs::ListOf(int tab) const { return *GO_ToggleMain.at(tab); }

void AchievementTabs::Load(int tab, void (*request)()) {
    // LH_AchieveN also reloads a tab whose page is already up, so the old rows are concealed
    // before the request goes out.
    ListOf(tab).Conceal();
    request();
    MeGM::ResponseWait()->Show();
}

void AchievementTabs::ShowPage(int tab) { engine::ActivateOnly(GO_ToggleMain, tab); }

void LH_Achieve::Describe(engine::Schema<LH_Achieve>& schema) {
    schema.Inherit<AchievementTabs>();
    FIELDS(dailytotalreward, weeklytotalreward, go_Daily_New, go_Weekly_New, go_Monthly_New,
           go_Normal_New);
    HANDLERS(OnToggle_Daily, OnToggle_Weekly, OnToggle_Monthly, OnToggle_Normal,
             OnClick_Daily_Accept, OnClick_Weekly_Accept);
}
REGISTER_COMPONENT(LH_Achieve);

void LH_Achieve::Show(const Args& args) {
    // With each page inactive, the daily toggle passes the check in LoadUnlessShown. A daily page
    // left active from an earlier opening would skip the request and keep its old progress.
    ShowPage(kNone);
    ToggleList.at(kDaily)->Toggle();
    RefreshAllNotice();
    NIWindow::Show(args);
}

void LH_Achieve::LoadUnlessShown(Tab tab, void (*request)()) {
    // Only the reply activates a page, so toggling a tab that is on view sends nothing.
    if (!ListOf(tab).object().IsActive()) Load(tab, request);
}

void LH_Achieve::OnToggle_Daily() {
    LoadUnlessShown(kDaily, NiProxy_C2G::Request_C_G_ACHIEVE_DAY_ENTER);
}

void LH_Achieve::OnToggle_Weekly() {
    LoadUnlessShown(kWeekly, NiProxy_C2G::Request_C_G_ACHIEVE_WEEK_ENTER);
}

void LH_Achieve::OnToggle_Monthly() {
    LoadUnlessShown(kMonthly, NiProxy_C2G::Request_C_G_ACHIEVE_MONTH_ENTER);
}

void LH_Achieve::OnToggle_Normal() {
    LoadUnlessShown(kNormal, NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_ENTER);
}

void LH_Achieve::SetDaily(const G_C_ACHIEVE_DAY_ENTER& reply) {
    // The number of entries is the size of the set. When the reward is not in the table, neither
    // the list nor the page is touched.
    if (!dailytotalreward->Set(reply.AchieveDaily, core::Count(reply.listAchieve))) return;
    ListOf(kDaily).Fill(ACHIEVE_TYPE::DAY, reply.listAchieve);
    ShowPage(kDaily);
}

void LH_Achieve::SetWeekly(const G_C_ACHIEVE_WEEK_ENTER& reply) {
    if (!weeklytotalreward->Set(reply.AchieveWeekly, core::Count(reply.listAchieve))) return;
    ListOf(kWeekly).Fill(ACHIEVE_TYPE::WEEK, reply.listAchieve);
    ShowPage(kWeekly);
}

void LH_Achieve::SetMonthly(const G_C_ACHIEVE_MONTH_ENTER& reply) {
    ListOf(kMonthly).Fill(ACHIEVE_TYPE::MONTH, reply.listAchieve);
    ShowPage(kMonthly);
}

void LH_Achieve::SetNormal(const G_C_ACHIEVE_NORMAL_ENTER& reply) {
    // Three types share this one tab, and their steps are numbered.
    ListOf(kNormal).FillChains(
        {ACHIEVE_TYPE::NORMAL_BATTLE, ACHIEVE_TYPE::NORMAL_UNIT, ACHIEVE_TYPE::NORMAL_SOCIAL},
        reply.listAchieve, /*number_steps=*/true);
    ShowPage(kNormal);
}

void LH_Achieve::OnClick_Daily_Accept() { dailytotalreward->Claim(); }
void LH_Achieve::OnClick_Weekly_Accept() { weeklytotalreward->Claim(); }

void LH_Achieve::AwaitReward(IH_Achieve& row) { CurReqItem.emplace_back(&row); }

void LH_Achieve::Accept(const G_C_ACHIEVE_REWARD& reply) {
    // An empty ref is passed over before its NetData is read.
    const auto is_answered = [&](const auto& row) {
        return row && row->NetData->AchieveIdx == reply.AchieveIdx;
    };
    const auto found = std::ranges::find_if(CurReqItem, is_answered);
    if (found == CurReqItem.end()) return;
    // The ref is copied because erase_if invalidates `found`. A row that was queued twice is
    // removed in full but gets the reply once.
    const auto row = *found;
    std::erase_if(CurReqItem, is_answered);
    row->Accept(reply);
}

void LH_Achieve::AcceptTotalReward(ObjectId id) {
    // The weekly banner is tried only when the id is not the daily one's.
    if (!dailytotalreward->Accept(id)) weeklytotalreward->Accept(id);
}

void LH_Achieve::RefreshNew(NEW_NOTICE type, bool value) {
    if (type == NEW_NOTICE::ACHIEVE_DAY) go_Daily_New->SetActive(value);
    if (type == NEW_NOTICE::ACHIEVE_WEEK) go_Weekly_New->SetActive(value);
    if (type == NEW_NOTICE::ACHIEVE_MONTH) go_Monthly_New->SetActive(value);
    if (type == NEW_NOTICE::ACHIEVE_NORMAL) go_Normal_New->SetActive(value);
}

void LH_Achieve::ClearNotice() {
    for (const auto& badge : {go_Daily_New, go_Weekly_New, go_Monthly_New, go_Normal_New})
        badge->SetActive(false);
}

void LH_Achieve::RefreshAllNotice() {
    // A kind without an entry in NewData would otherwise keep its badge from before.
    ClearNotice();
    for (const auto& [kind, flag] : NUNotice::NewData) RefreshNew(kind, flag);
}
