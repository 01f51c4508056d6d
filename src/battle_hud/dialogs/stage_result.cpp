/*
 * Presents the end of a single-player battle. Show picks the win or lose side and plays its sound,
 * and a win goes on to ShowWin, which fills every label, star and reward tile before anything is
 * animated. After that a practice win shows its buttons straight away, while another win runs
 * rewardAction, which reveals experience, gold and tiles in turn and ends with the buttons. The
 * tiles in rewardItems are shared: FillRewards loads them, rewardAction opens them, and
 * ClearRewards empties them before each fill and when the window is disabled.
 */
#include "battle_hud/dialogs/stage_result.h"

#include "app/sound_manager.h"
#include "battle_hud/dialogs/experience_meter.h"
#include "battle_hud/mission_tracker.h"
#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/rewards/reward_tile.h"
#include "lobby/deck/enhance_result.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using engine::RealSeconds;
using QD::StayWhere;

namespace {

constexpr float kStarSeconds = 2;
constexpr float kSecondsPerTile = 0.05f;
constexpr float kRestSeconds = 0.2f;
constexpr float kDimmed = 0.15f;
/// Fewer rewards are padded with empty frames.
constexpr size_t kLeastTiles = 3;
/// Centres the buttons when "next stage" is missing.
constexpr float kPracticeButtonsX = 151;

}  // namespace

void DH_PVE::Describe(engine::Schema<DH_PVE>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_Win, go_Lose, go_Coin, go_button, stars, missionIcons, missionNames, experience,
           lb_PlayTime, lb_Coin, lb_NoReward, lb_btNext, wg_Reward, sv_Items, gd_Items, rewardItems,
           sp_arrows);
    FIELDS(bt_Home, bt_Exit, bt_Retry, bt_Next);
    HANDLERS(OnClick_Home, OnClick_Exit, OnClick_Retry, OnClick_Next, OnClick_EditDeck,
             OnClick_Shop, OnClick_Lab);
}
REGISTER_COMPONENT(DH_PVE);

void DH_PVE::Show(const Args& args) {
    const BattleOutcome outcome(args);
    isBlockWindow = true;
    IsProcessed = false;
    NIWindow::Show(args);
    // Ends a reward sequence left over from an earlier Show, which would otherwise go on writing
    // to the same labels and tiles.
    StopAllRoutines();
    PlayResultSound(outcome.isWin ? CiSoundMgr::kVictory : CiSoundMgr::kDefeat);
    go_Win->SetActive(outcome.isWin);
    go_Lose->SetActive(!outcome.isWin);
    if (outcome.isWin) ShowWin(outcome);
}

void DH_PVE::ShowWin(const BattleOutcome& outcome) {
    const Result& result = *outcome.packet;
    const bool practice = NetDefine::GAME_MODE::SINGLE_PRACTICE == result.bGameMode;
    // The buttons stay hidden until setButton, so the player cannot leave through them while the
    // rewards are still being counted.
    for (const auto& button : {bt_Home, bt_Exit, bt_Retry, bt_Next})
        button->object().SetActive(false);
    go_Coin->SetActive(practice);
    lb_Coin->SetText("0");
    lb_NoReward->object().SetActive(practice);
    wg_Reward->SetAlpha(practice ? kDimmed : 1);
    lb_PlayTime->SetText(PlayTimeText());
    experience->Reset(outcome);
    ShowStars(result);
    EnableNextStage(result.ChapterInfo.nStage);
    FillRewards(result);

    // Practice has nothing to count, so it shows a gain of 0 and its buttons at once instead of
    // starting the routine.
    if (practice) {
        experience->ShowGain(0);
        setButton(/*practice=*/true);
    } else {
        StartRoutine(rewardAction(outcome));
    }
}

void DH_PVE::ShowStars(const Result& result) {
    // The stars light up from the left by how many conditions were met, but each mission is
    // coloured by its own result. With only the second and third met, stars 0 and 1 light up while
    // mission 0 stays grey. The three lists need at least three entries, since at() throws past
    // the end.
    const std::array met{result.bStar1, result.bStar2, result.bStar3};
    for (int i = 0; i < core::Count(met); ++i) {
        stars.at(i)->SetActive(i < std::ranges::count(met, true));

        const auto [condition, value] = StarConditionOfStage(i);
        const auto color = met[i] ? QD::UI::MC_0_240_255 : QD::UI::MC_121_143_173;
        missionIcons.at(i)->SetName(QD::UI::GetSpriteNameByMissionType(condition));
        missionIcons.at(i)->SetColor(color);
        missionNames.at(i)->SetText(QD::UI::GetMissionExplain(condition, value));
        missionNames.at(i)->SetColor(color);
    }
}

void DH_PVE::EnableNextStage(int stage_played) {
    const auto last = NiStub_G2C::GetLastStage();
    if (!last) return;
    // Having just played the last stage leaves nothing to go on to, so the button is greyed out
    // and disabled.
    const bool has_next = last->refID != stage_played;
    bt_Next->SetSprites(has_next ? QD::UI::SN_button_02 : QD::UI::SN_button_02_off);
    bt_Next->SetEnabled(has_next);
    lb_btNext->SetAlpha(has_next ? 1 : kDimmed);
}

void DH_PVE::ClearRewards() {
    for (const auto& tile : rewardItems) {
        if (!tile) continue;
        tile->Clear();
        tile->object().SetActive(false);
    }
}

// Loads the tiles in order, the reward card first if there is one and then the items. With a card
// the first item goes to tile 1, without one to tile 0. The tiles are filled while hidden and
// switched on together afterwards.
void DH_PVE::FillRewards(const Result& result) {
    ClearRewards();
    size_t filled = 0;
    if (!result.RewardCardInfo.oiCardIdx.IsEmpty())
        rewardItems.at(filled++)->SetData(result.RewardCardInfo);
    for (const auto& item : result.arrRewardItemInfo) {
        // Rewards beyond the last tile are logged and left out of the display.
        if (filled == rewardItems.size()) {
            core::LogError("[에러] : 보상을 출력할 공간이 부족함..");
            break;
        }
        rewardItems[filled++]->SetData(*item);
    }
    // No rewards show no tiles at all. One reward gives 3 tiles, two of them empty frames, and
    // five rewards give 5.
    const size_t shown = filled == 0 ? 0 : std::max(filled, kLeastTiles);
    for (size_t i = 0; i < shown; ++i) rewardItems.at(i)->object().SetActive(true);
    gd_Items->Reposition();
    sv_Items->ResetPosition();
}

// Takes the outcome by value because the routine outlives the local in Show that it is started
// with. A reference would dangle at the first wait.
engine::Routine DH_PVE::rewardAction(BattleOutcome outcome) {
    co_await engine::Seconds(kStarSeconds);
    co_await experience->Fill(outcome);
    go_Coin->SetActive(true);
    co_await CountGold(lb_Coin, outcome.packet->ulGold);

    for (const auto& tile : rewardItems) {
        // Hidden tiles and those already opened are passed over without a sound or a pause.
        if (!tile->object().IsActive() || tile->isOpened) continue;
        tile->Open();
        CiSoundMgr::PlaySE(CiSoundMgr::kCountDone);
        co_await RealSeconds(kSecondsPerTile);
    }
    co_await RealSeconds(kRestSeconds);

    // A negative newCardID means no new card, while 0 is a valid one. The routine waits until the
    // card's dialog has closed, so the buttons do not appear beneath it.
    if (outcome.newCardID >= 0 && LH_EnhanceResult::Instance()) {
        LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::NEW_CARD, outcome.newCardID});
        while (LH_EnhanceResult::IfActive()) co_await engine::NextFrame();
        co_await RealSeconds(kRestSeconds);
    }
    setButton(/*practice=*/false);
    IsProcessed = true;
}

void DH_PVE::setButton(bool practice) {
    for (const auto& button : {bt_Home, bt_Exit, bt_Retry}) button->object().SetActive(true);
    bt_Next->object().SetActive(!practice);
    go_button->SetLocalPosition({practice ? kPracticeButtonsX : 0, 0, 0});
}

// Runs each frame and does nothing unless the win side is shown. An arrow appears when the content
// reaches more than one unit past that edge: with a view from 0 to 300, content from -1 to 301
// shows neither arrow, and content from -2 to 302 shows both.
void DH_PVE::update_scroll() {
    if (!go_Win->IsActive()) return;
    constexpr float kTolerance = 1;
    const toolkit::Panel& panel = sv_Items->GetPanel();
    const auto view = toolkit::Rect::Around(panel.clip_offset, panel.clip_size);
    const toolkit::Rect content = sv_Items->ContentBounds();
    sp_arrows.at(0)->SetActive(content.min.x < view.min.x - kTolerance);
    sp_arrows.at(1)->SetActive(content.max.x > view.max.x + kTolerance);
}

void DH_PVE::OnClick_Home() { LeaveBattle(StayWhere::None); }

void DH_PVE::OnClick_Exit() {
    LeaveBattle(StayWhere::LastPlayedChapter);
    CiAnalyzer::Analyzer_Run_Mission_Results();
}

void DH_PVE::OnClick_Retry() {
    RetryBattle();
    CiAnalyzer::Analyzer_Run_Mission_Results_Replay();
}

void DH_PVE::OnClick_Next() {
    LeaveBattle(StayWhere::NextStage);
    CiAnalyzer::Analyzer_Run_Mission_Results_Next();
}

void DH_PVE::OnClick_EditDeck() { LeaveBattle(StayWhere::EditDeck); }

void DH_PVE::OnClick_Shop() { LeaveBattle(StayWhere::Shop); }

void DH_PVE::OnClick_Lab() { LeaveBattle(StayWhere::Lab); }
