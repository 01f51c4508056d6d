// The lasting achievements by subject: battles, units and friends. No button opens it.
#pragma once

#include "lobby/achievements/achievement_screen.h"

// Splits the lasting achievements into a tab for each subject, where LH_Achieve puts the three
// types on one. The Tab values index ToggleList and GO_ToggleMain, so the order of both must match
// the enum.
class LH_AchieveN : public AchievementTabs, public Prebuilt<LH_AchieveN> {
public:
    void Show(const Args& args = {}) override;

    void SetFight(const Protocol::CGamePacket::G_C_ACHIEVE_NORMAL_BATTLE_ENTER& reply);
    void SetUnit(const Protocol::CGamePacket::G_C_ACHIEVE_NORMAL_UNIT_ENTER& reply);
    void SetSocial(const Protocol::CGamePacket::G_C_ACHIEVE_NORMAL_SOCIAL_ENTER& reply);

    static void Describe(engine::Schema<LH_AchieveN>& schema);

private:
    enum Tab : int { kFight, kUnit, kSocial };

    void OnToggle_Fight();
    void OnToggle_Unit();
    void OnToggle_Social();
};
