// The player plates and the win and loss panels of a match's result dialog.
#pragma once

#include "battle_hud/dialogs/battle_outcome.h"
#include "engine/engine.h"
#include "toolkit/motion/tween.h"

class ExperienceMeter;
class IH_Reward;
namespace toolkit {
class Sprite;
}

class IH_User : public engine::Component {
public:
    void SetData(const Protocol::CPVPPacket::PResultUserInfo& netUser);
    void Clear();
    /// Dims the loser's plate.
    void SetAlpha(bool isWin);

    static void Describe(engine::Schema<IH_User>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Clan;
    engine::Ref<toolkit::Label> lb_Nick, lb_Clan, lb_Score;
};

/// What both panels show: the two players, the play time, the league points and the way out.
class MatchResultPanel : public engine::Component {
public:
    static void Describe(engine::Schema<MatchResultPanel>& schema);

protected:
    /// A challenge has no league points and no reward.
    static bool IsRanked();

    void Prepare(const BattleOutcome& outcome, float exit_y);
    engine::Routine ShowPoints(BattleOutcome outcome);
    void Finish();

    engine::Ref<engine::Object> go_PlateFX;

private:
    engine::Ref<engine::Object> go_Score, bt_Exit;
    engine::Ref<IH_User> it_Left, it_Right;
    engine::Ref<toolkit::Label> lb_PlayTime, lb_prePoint, lb_getPoint, lb_curPoint;
};

class IH_PVPWin : public MatchResultPanel {
public:
    void SetData(const BattleOutcome& outcome);
    static void Describe(engine::Schema<IH_PVPWin>& schema);

    /// The figures and the reward, which stand apart while a lesson talks over their middle.
    toolkit::RowsAside rowsAside;

private:
    static constexpr float EXIT_BTN_POSY_PVP = -633, EXIT_BTN_POSY_CHALLENGE = -200;

    engine::Routine resultAction(BattleOutcome outcome);

    engine::Ref<ExperienceMeter> experience;
    engine::Ref<engine::Object> go_Coin, go_Item;
    engine::Ref<toolkit::Label> lb_Coin;
    engine::Ref<IH_Reward> it_Reward;
};

/// Also for a draw.
class IH_PVPLose : public MatchResultPanel {
public:
    void SetData(const BattleOutcome& outcome);
    static void Describe(engine::Schema<IH_PVPLose>& schema);

private:
    static constexpr float EXIT_BTN_POSY_PVP = -160, EXIT_BTN_POSY_CHALLENGE = -50;

    engine::Routine resultAction(BattleOutcome outcome);

    engine::Ref<engine::Object> go_LoseFX, go_DrawFX;
};

// These only mark the two panels of the stage result, which drives them itself.
class IH_PVEWin : public engine::Component {};
class IH_PVELose : public engine::Component {};
