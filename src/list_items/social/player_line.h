// What every row about another player shows: the name, the clan and whether they are online.
#pragma once

#include "app/game_manager.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/sprite.h"
#include "ui/display_values.h"
#include "ui/time_texts.h"

class PlayerLine : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerLine>& schema) {
        FIELDS(sp_Clan, lb_Nick, lb_Clan, sp_Login);
    }

protected:
    void ShowPlayer(const auto& player) {
        lb_Nick->SetText(player.strNickName);
        lb_Clan->SetText(QD::UI::ClanText(player.strClanName));
        MeGM::SetIcon(sp_Clan, player.nClanMarkId);
        sp_Login->SetColor(player.bConnect ? QD::UI::MC_40_205_92_255 : QD::UI::MC_213_67_23_255);
    }

private:
    engine::Ref<toolkit::Sprite> sp_Clan, sp_Login;
    engine::Ref<toolkit::Label> lb_Nick, lb_Clan;
};

/// "Online", or how long ago the player left; nothing when that lies in the future.
inline std::string LastSeenText(const auto& player) {
    const core::TimeSpan gap = player.GetGapTime();
    return !player.bConnect && gap.TotalMinutes() <= -1
               ? ""
               : QD::UI::GetConnectMsg(player.bConnect, gap);
}
