/*
 * Switches between a list of challenges and the detail page of the running one, as the server's
 * answers dictate. RequestState hides both pages and asks for the current state, and Reveal takes
 * the answer: with no challenge running it fills the list, otherwise it requests that challenge's
 * progress, which SetDetail displays. SetDetail stores the table row in `data` before the score
 * and reward helpers read it. The reward pointers used by the info buttons point into that row, so
 * they are worked out again whenever it is replaced.
 */
#include "lobby/challenge/challenge_screen.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/reward/challenge_table.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/pvp/challenge_reward.h"
#include "list_items/pvp/challenge_row.h"
#include "lobby/deck/deck_carousel.h"
#include "lobby/deck/deck_editor.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;

namespace {

using QD::SB;

constexpr int kTextProgress = 220228, kTextNoDetails = 180065;
constexpr int kTextCurrentReward = 200355, kTextNextReward = 200356, kTextFinalReward = 200357;
constexpr const char* kRunningColor = "[DFDEDEFF]";
constexpr const char* kFinishedColor = "[6B768CFF]";
constexpr float kRewardY = -110;

}  // namespace

void LH_Challenge::Describe(engine::Schema<LH_Challenge>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_Main, go_Detail, gr_List, sv_List, decks, go_DeckBtn, go_ChallengeBtn, go_RewardBtn);
    FIELDS(lb_DetailTitle, lb_Win, lb_Progress, pb_Win, go_LineList, go_LoseList, fx_Win, fx_Loss);
    FIELDS(go_Reward, sp_Reward, lb_Reward, lb_RewardText);
    FIELDS(go_NextReward, sp_NextReward, lb_NextReward, lb_NextRewardInfo);
    HANDLERS(OnClick_Close, OnClick_OK, OnClick_Deck, OnClick_Challenge, OnClick_Reward,
             OnClick_RewardInfo, OnClick_NextRewardInfo);
}
REGISTER_COMPONENT(LH_Challenge);

void LH_Challenge::Show(const Args& args) {
    // RequestState hides both pages, so it has to come before Reveal, which may open one straight
    // away if the caller passed a state. With empty arguments Reveal does nothing and the window
    // waits for the reply.
    RequestState();
    Reveal(args);
    NIWindow::Show(args);
}

void LH_Challenge::RequestState() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHALLENGE_ENTER();
    go_Main->SetActive(false);
    go_Detail->SetActive(false);
}

void LH_Challenge::Reveal(const Args& args) {
    if (args.IsEmpty()) return;
    const auto state = args.Get<G_C_CHALLENGE_ENTER>(0);
    // Id 0 means that no challenge is running. Any other id costs a second request, and both pages
    // stay hidden until its answer reaches SetDetail.
    if (state.nProcRefID == 0) return SetList(state.listChallenge);
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHALLENGE_PROC(state.nProcRefID);
}

void LH_Challenge::Forward() {
    object().SetActive(true);
    // The deck editor may have made another deck the main one.
    if (go_Detail->IsActive()) RefreshDeck();
}

void LH_Challenge::SetList(const NetworkLib::List<CChallengeMode>& list) {
    go_Main->SetActive(true);
    go_Detail->SetActive(false);
    FillList(rows_, list, gr_List->object(),
             [](IH_Challenge& row, const auto& entry) { row.SetData(entry); });
    // The grid is laid out before the scroll view is reset, so that the reset works with the final
    // row positions.
    gr_List->Reposition();
    sv_List->ResetPosition();
}

void LH_Challenge::SetDetail(const G_C_CHALLENGE_PROC& packet) {
    const auto row = CSingleton<PVPServer::CTableChallenge>::Instance().Find(packet.nRefID);
    if (!row) return core::LogError("There is no challenge {}", packet.nRefID);
    // Assigned only once the lookup has succeeded, so an unknown id leaves the earlier row and the
    // pointers into it intact.
    data = row;
    go_Main->SetActive(false);
    go_Detail->SetActive(true);
    lb_DetailTitle->SetTextId(data->m_nNameIndex);
    ShowScore(packet.sWinCount, packet.sLossCount);
    // A negative `sProvideTime` marks a challenge that is still running; zero or more means it is
    // over and its reward can be collected.
    SetRewardInfo(packet.sWinCount, packet.sProvideTime < 0);
    decks->Refresh();
    ShowOutcome(packet.sLossCount);
}

void LH_Challenge::RefreshDeck() { decks->Refresh(); }

void LH_Challenge::ShowScore(int wins, int losses) {
    const int required = data->m_nRequireWinCount;
    lb_Win->SetText(core::ToString(wins));
    lb_Progress->SetText(SB::Make(kTextProgress, wins, required));
    // The test avoids a division by zero, and the cast keeps the fraction: 2 wins of 5 give 0.4,
    // where integer division would give 0.
    pb_Win->SetValue(required > 0 ? static_cast<float>(wins) / required : 0);
    for (int mark = 0; mark < core::Count(go_LineList); ++mark) {
        go_LineList[mark]->SetActive(mark < required);
        // Only marks below `required` are placed, so the divisor is at least 1. The division is in
        // whole units: for 5 wins the spacing is 676 / 5 = 135, with marks at 135, 270, 405, 540
        // and 675.
        if (mark < required)
            go_LineList[mark]->SetLocalPosition({PROGRESS_WIDTH / required * (mark + 1), 0, 0});
    }
    for (int mark = 0; mark < core::Count(go_LoseList); ++mark)
        go_LoseList[mark]->SetActive(mark < losses);
}

void LH_Challenge::ShowOutcome(int losses) {
    // Reading the outcome also resets it, so a later refresh of the page does not replay the
    // effect.
    const EffectType outcome = std::exchange(eEffectType, EffectType::NONE);
    fx_Win->SetActive(false);
    fx_Loss->SetActive(false);
    if (outcome == EffectType::WIN) fx_Win->SetActive(true);
    // The loss effect is attached to the newest loss mark, which ShowScore has already switched
    // on: the third loss uses index 2. The index check covers zero losses and counts beyond the
    // available marks.
    if (outcome == EffectType::LOSS && core::HasIndex(go_LoseList, losses - 1)) {
        fx_Loss->SetParent(go_LoseList[losses - 1].get());
        fx_Loss->SetLocalPosition({0, 1, 0});
        fx_Loss->SetActive(true);
    }
}

void LH_Challenge::SetRewardInfo(int wins, bool running) {
    cReward = cNextReward = nullptr;
    // Expects the steps in ascending order of wins. With steps at 1, 3 and 5 and 3 wins, `cReward`
    // ends at 3 and `cNextReward` at 5. With 0 wins there is no current reward, with 5 no next
    // one.
    for (const Step& step : data->m_listProvideItem) {
        if (step.m_nProvideTime <= wins) {
            cReward = &step;
            cNextReward = nullptr;
        } else if (!cNextReward) {
            cNextReward = &step;
        }
    }
    go_DeckBtn->SetActive(running);
    go_ChallengeBtn->SetActive(running);
    go_RewardBtn->SetActive(!running);

    const bool shows_next = running && cNextReward;
    // While running, the panel stays up even before the first step is reached, with its icon and
    // count hidden. After the end it appears only if a reward was earned.
    go_Reward->SetActive(running || cReward);
    // Moves left to make room for the next reward, and sits at x = 0 when alone.
    go_Reward->SetLocalPosition({shows_next ? REWARD_POSITION_X : 0, kRewardY, 0});
    lb_RewardText->SetText(running ? kRunningColor + CiTextContainer::Get(kTextCurrentReward)
                                   : kFinishedColor + CiTextContainer::Get(kTextFinalReward));
    sp_Reward->object().SetActive(cReward != nullptr);
    lb_Reward->object().SetActive(cReward != nullptr);
    if (cReward) SetRewardItem(*sp_Reward, *lb_Reward, *cReward);
    go_NextReward->SetActive(shows_next);
    if (!shows_next) return;
    lb_NextRewardInfo->SetText(SB::Make(kTextNextReward, cNextReward->m_nProvideTime));
    SetRewardItem(*sp_NextReward, *lb_NextReward, *cNextReward);
}

void LH_Challenge::SetRewardItem(toolkit::Sprite& icon, toolkit::Label& count, const Step& step) {
    if (const auto sprite = RewardKindSprite(step)) icon.SetName(*sprite);
    if (const auto amount = RewardAmount(step)) count.SetText(core::ToString(*amount));
}

void LH_Challenge::OnClick_Deck() { LH_Deck::Instance()->Show(); }

void LH_Challenge::OnClick_Challenge() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_REG();
}

void LH_Challenge::OnClick_Reward() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHALLENGE_REWARD();
}

void LH_Challenge::OnClick_RewardInfo() {
    // Null until the first step has been reached.
    if (cReward) ShowRewardInfo(cReward->m_RewardType, cReward->m_nProvideItem, kTextNoDetails);
}

void LH_Challenge::OnClick_NextRewardInfo() {
    if (cNextReward)
        ShowRewardInfo(cNextReward->m_RewardType, cNextReward->m_nProvideItem, kTextNoDetails);
}
