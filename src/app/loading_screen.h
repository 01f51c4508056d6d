// The full-screen loading screen. It shows a tip, or the two sides of a match, or those with the
// countdown in which the slots of a challenge deck are chosen.
#pragma once

#include "engine/engine.h"
#include "net/define/battle_enums.h"
#include "net/protocol/battle_messages.h"

namespace toolkit {
class Button;
class Label;
class Picture;
class ProgressBar;
class Sprite;
}  // namespace toolkit
class IH_Loading;

class NUScreen : public engine::Component {
public:
    void Init();
    engine::Routine ShowTip();
    /// The two sides for a mode that has an opponent, and else only the progress.
    void Show(NetDefine::GAME_MODE mode,
              const Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START& packet);
    void Show(const Protocol::CPVPPacket::PVP_C_CHALLENGE_SLOT_INFO& packet);
    /// Swaps the countdown and its buttons for the progress bar.
    void LoadingStart();
    void Hide();

    /// From 0 to 1.
    float Progress() const;
    void SetProgress(float progress);
    /// The line under the bar.
    void SetState(const std::string& text);

    /// The slots that the player chose, which have been sent.
    void SetChangedCardList(
        const NetworkLib::PArray<Protocol::CPVPPacket::PCardSlotInfo>& newCards);
    /// The server confirmed the slots.
    void SetReady();

    static void Describe(engine::Schema<NUScreen>& schema);

    /// Whether it has been laid out for the current match. The tutorial clears it and waits.
    bool IsProcessed = false;
    bool TutoProcessed = false;

private:
    using TeamInfo = Protocol::CPVPPacket::PChallengeTeamInfo;

    void FixedUpdate() override;
    void WaitForIntro();
    void CountDown();
    void ShowSeconds(int seconds);
    void FinishCountdown();

    void SetInfo(NetDefine::GAME_MODE mode);
    void ShowVersus(bool challenge);
    void ShowMyCards();
    void ShowRevealedEnemyCards();
    engine::Ref<IH_Loading> MyFace(int slot) const;
    void EnableButtons(bool enabled);

    void OnClick_Deck();
    void OnClick_Ready();
    void Finish_Tutorial_Wait() { TutoProcessed = true; }

    engine::Ref<engine::Object> go_Common, go_Tip, go_Unit;
    engine::Ref<toolkit::Label> lb_TipTitle, lb_TipExplain, lb_Stat1, lb_Stat2, lb_Progress,
        lb_State;
    engine::Ref<toolkit::Picture> tex_Tip, tex_Unit;
    engine::Ref<toolkit::ProgressBar> sb_Progress;

    engine::Ref<engine::Object> go_PVP, Tr_My, Tr_Enemy;
    engine::Ref<toolkit::Sprite> sp_MClan, sp_EClan;
    engine::Ref<toolkit::Label> lb_MNick, lb_MClan, lb_ENick, lb_EClan;
    /// The player's by slot; the opponent's from left to right.
    std::vector<engine::Ref<IH_Loading>> MyList, EnemyList;

    engine::Ref<engine::Object> go_Challenge, go_ChallengeBtn;
    engine::Ref<toolkit::Label> lb_ChallengeCount, lb_Ready;
    engine::Ref<toolkit::Button> bt_Deck, bt_Ready;

    TeamInfo MyTeamInfo, EnemyTeamInfo;
    /// What runs on every fixed step, if anything.
    void (NUScreen::*funcUpdate)() = nullptr;
    bool slots_sent_ = false;
    /// Seconds. The elapsed time rises during the intro and falls during the countdown.
    float deckEditTime = 30, elapsedTime = 0;
    int prevTime = 0;
};
