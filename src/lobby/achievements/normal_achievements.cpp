/*
 * Drives three tabs of lasting achievements, each with its own ACHIEVE_TYPE and request. A toggle
 * goes through Load, which conceals the list, and the matching Set method fills it and brings up
 * its page. Unlike the tabs of LH_Achieve, a toggle here asks again even when its page is already
 * shown.
 */
#include "lobby/achievements/normal_achievements.h"

#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "lobby/achievements/achievement_list.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;
using NetDefine::ACHIEVE_TYPE;

void LH_AchieveN::Describe(engine::Schema<LH_AchieveN>& schema) {
    schema.Inherit<AchievementTabs>();
    HANDLERS(OnToggle_Fight, OnToggle_Unit, OnToggle_Social);
}
REGISTER_COMPONENT(LH_AchieveN);

void LH_AchieveN::Show(const Args& args) {
    NIWindow::Show(args);
    // The first list is requested through the toggle's handler, once the window is up.
    ToggleList.at(kFight)->Toggle();
}

void LH_AchieveN::OnToggle_Fight() {
    Load(kFight, NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_BATTLE_ENTER);
}

void LH_AchieveN::OnToggle_Unit() {
    Load(kUnit, NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_UNIT_ENTER);
}

void LH_AchieveN::OnToggle_Social() {
    Load(kSocial, NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_SOCIAL_ENTER);
}

void LH_AchieveN::SetFight(const G_C_ACHIEVE_NORMAL_BATTLE_ENTER& reply) {
    // The steps stay unnumbered here, unlike on the normal tab of LH_Achieve.
    ListOf(kFight).FillChains({ACHIEVE_TYPE::NORMAL_BATTLE}, reply.listAchieve, false);
    ShowPage(kFight);
}

void LH_AchieveN::SetUnit(const G_C_ACHIEVE_NORMAL_UNIT_ENTER& reply) {
    ListOf(kUnit).FillChains({ACHIEVE_TYPE::NORMAL_UNIT}, reply.listAchieve, false);
    ShowPage(kUnit);
}

void LH_AchieveN::SetSocial(const G_C_ACHIEVE_NORMAL_SOCIAL_ENTER& reply) {
    ListOf(kSocial).FillChains({ACHIEVE_TYPE::NORMAL_SOCIAL}, reply.listAchieve, false);
    ShowPage(kSocial);
}
