// The daily, weekly, monthly and lasting achievements. A tab asks for its progress when it is
// selected, and its page is shown when the reply has come.
#pragma once

#include "net/define/social_enums.h"
#include "net/protocol/game/achievement_messages.h"
#include "ui/window.h"

class AchievementList;
class IH_Achieve;
class NUToggle;
class TotalReward;

/// What the screens of achievement lists share.
class AchievementTabs : public NIWindow {
public:
    static void Describe(engine::Schema<AchievementTabs>& schema);

protected:
    /// Sends the request for a tab's list, behind the wait indicator.
    void Load(int tab, void (*request)());
    /// Hides the other pages. It hides all for a number that is no tab's.
    void ShowPage(int tab);
    AchievementList& ListOf(int tab) const;
    void OnClick_Close() { Hide(); }

    // By tab.
    std::vector<engine::Ref<NUToggle>> ToggleList;
    std::vector<engine::Ref<AchievementList>> GO_ToggleMain;
};

class LH_Achieve : public AchievementTabs, public Prebuilt<LH_Achieve> {
public:
    /// Opens on the daily tab.
    void Show(const Args& args = {}) override;

    void SetDaily(const Protocol::CGamePacket::G_C_ACHIEVE_DAY_ENTER& reply);
    void SetWeekly(const Protocol::CGamePacket::G_C_ACHIEVE_WEEK_ENTER& reply);
    void SetMonthly(const Protocol::CGamePacket::G_C_ACHIEVE_MONTH_ENTER& reply);
    void SetNormal(const Protocol::CGamePacket::G_C_ACHIEVE_NORMAL_ENTER& reply);

    /// The row, of any screen, has claimed its reward, and `Accept` is to give it the reply.
    void AwaitReward(IH_Achieve& row);
    void Accept(const Protocol::CGamePacket::G_C_ACHIEVE_REWARD& reply);
    void AcceptTotalReward(ObjectId id);

    void RefreshNew(NetDefine::NEW_NOTICE type, bool value);

    static void Describe(engine::Schema<LH_Achieve>& schema);

private:
    enum Tab : int { kNone = -1, kDaily, kWeekly, kMonthly, kNormal };

    void OnToggle_Daily();
    void OnToggle_Weekly();
    void OnToggle_Monthly();
    void OnToggle_Normal();
    void OnClick_Daily_Accept();
    void OnClick_Weekly_Accept();
    void LoadUnlessShown(Tab tab, void (*request)());
    void RefreshAllNotice();
    void ClearNotice();

    engine::Ref<TotalReward> dailytotalreward, weeklytotalreward;
    engine::Ref<engine::Object> go_Daily_New, go_Weekly_New, go_Monthly_New, go_Normal_New;
    /// The rows whose claims are under way.
    std::vector<engine::Ref<IH_Achieve>> CurReqItem;
};
