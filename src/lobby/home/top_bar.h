// The bar across the top of every lobby screen: level or energy, gold, diamonds and the small menu.
// It also counts down to the next point of energy, and then asks the server for it.
#pragma once

#include "core/date_time.h"
#include "engine/engine.h"
#include "net/define/social_enums.h"
#include "ui/prebuilt.h"

namespace toolkit {
class Label;
}

class NP_Top : public engine::Component, public Prebuilt<NP_Top> {
public:
    /// The home screen, the campaign's screens, and all others.
    enum class TopType { Main = 0, Mission = 1, Other = 2 };

    void SetTop(TopType type);

    /// The level and the experience.
    void Refresh();
    void RefreshLevel(int16_t val);
    void RefreshEXP(int exp);
    void RefreshEnergy(int16_t val);
    void RefreshGold(uint64_t val);
    void RefreshCash(uint64_t val);

    void RefreshAllNotice();
    void RefreshNotice(NetDefine::NEW_NOTICE type);
    void RefreshChatNotice(bool value);
    void RefreshMailNotice(bool value);
    void RefreshAchieveNotice(bool value);
    void ClearNotice();

    /// Starts the countdown. 0 only hides it: one that is running still asks at its time.
    static void SetPveAction(int remainSecond);

    void OnTap_Energy();
    void OnTap_Money();
    void OnTap_Cash();
    void OnTap_Chat();
    void OnTap_Achievement();
    void OnTap_Mail();
    void OnTap_Setting();

    static void Describe(engine::Schema<NP_Top>& schema);

private:
    void OnDestroy() override { SetTimerRunning(false); }
    void SetTimerRunning(bool running);
    void PVEAction_Timer();
    void Update_EnergyUI();

    /// In local time.
    static inline core::DateTime NextSendPacket;

    engine::Ref<toolkit::Label> lb_Level, lb_Exp, lb_Energy, lb_EnergyTimer, lb_Money, lb_Cash;
    /// The segments of the experience bar, from the left.
    std::vector<engine::Ref<engine::Object>> go_Exp;
    engine::Ref<engine::Object> go_Main, go_Other, go_Level, go_Energy, go_EnergyTimer;
    engine::Ref<engine::Object> go_Mail_On, go_Mail_Off, go_Achieve_On, go_Achieve_Off;
    engine::Ref<engine::Object> go_Chat_On, go_Chat_On_2, go_Chat_Off, go_Chat_Off_2;
};
