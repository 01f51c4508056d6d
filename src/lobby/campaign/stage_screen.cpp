/*
 * Presents one stage and sends the player's choice of how to fight it to the server. `Show` takes
 * two records from the stage's bar and refuses an incomplete one, so the refresh steps it then
 * runs read `LocalData` and `NetData` mostly unchecked. `LocalData` feeds the texts, enemies,
 * goals and reward, while the star score and the remaining drops in `NetData` decide what is
 * unlocked. Start and the auto buttons first pass local checks, for required cards or for energy
 * and drops, which lead either to a question or to the request.
 */
#include "lobby/campaign/stage_screen.h"

#include "app/constants.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/campaign/chapter_planet.h"
#include "list_items/campaign/stage_bar.h"
#include "list_items/campaign/stage_enemy.h"
#include "list_items/cards/card_icon.h"
#include "lobby/campaign/auto_confirm.h"
#include "lobby/deck/deck_carousel.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/home/top_bar.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/item_factory.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/widget_styling.h"

using QD::SB;

namespace {

constexpr int kTextCannotReset = 180085;
constexpr int kTextAutoBattles = 200132;
constexpr int kTextEditingLocked = 231003;

// A stage with two enemies still shows six cells, the last four of them empty.
constexpr int kFewestEnemyCells = 6;
constexpr float kDisabledLabelAlpha = 0.15f;

void SetTopBar(NP_Top::TopType type) { NP_Top::Instance()->SetTop(type); }

int MainDeck() { return NiStub_G2C::UserInfo->sMainDeck; }

}  // namespace

void LH_StageInfo::Describe(engine::Schema<LH_StageInfo>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_StageName, lb_StageExplain, lb_Cost, go_Start, it_Enemy, sv_Enemy, gd_Enemy);
    FIELDS(go_Mission, go_Vending, go_FlipHelp, sp_Flip, missionList, IconList);
    FIELDS(sp_Reward_Type, sp_Reward_Icon, lb_Reward_Grade, lb_Reward_Name);
    FIELDS(sp_VR_Type, sp_VR_Icon, lb_VR_Count, lb_VR_Remain);
    FIELDS(bt_RewardReset, lb_RewardReset, bt_Auto_1, bt_Auto_5, lb_Auto_1, lb_Auto_5,
           go_AutoLocked);
    FIELDS(decks, sp_Deck, lb_Deck, sp_Deck_Lock);
    HANDLERS(OnClick_Close, OnClick_Start, OnClick_Practice, OnClick_Auto, OnClick_AutoN);
    HANDLERS(OnClick_Reset, OnClick_Flip, OnClick_Reward, OnClick_EditDeck, TUTO_OnClick_Auto);
}
REGISTER_COMPONENT(LH_StageInfo);

void LH_StageInfo::Show(const Args& args) {
    IsProcessed = false;
    const auto bar = args.Get<engine::Ref<IH_StageBar>>(0);
    // The parent is needed as well, since `Refresh` takes the chapter's name from it. A refused
    // bar leaves `IsProcessed` false.
    if (!bar || !bar->LocalData || !bar->LocalData->parent || !bar->NetData) {
        core::LogError("[Error] : 스테이지 정보가 잘못 들어왔습니다.");
        return Hide();
    }
    LocalData = bar->LocalData;
    NetData = bar->NetData;

    // Clears what an earlier visit may have left on: `OnClick_Start_Force` switches `go_Start` on,
    // and the tip may still have been open.
    go_Start->SetActive(false);
    go_FlipHelp->SetActive(false);
    OpenDeckButton();
    NIWindow::Show(args);
    decks->Refresh();
    Refresh();
    RefreshLockedFunction();
    SetTopBar(NP_Top::TopType::Mission);
    IsProcessed = true;
}

void LH_StageInfo::OpenDeckButton() {
    QD::UI::SetUIButtonSprite(*sp_Deck, QD::UI::SN_button_01);
    lb_Deck->SetAlpha(1);
    sp_Deck_Lock->object().SetActive(false);
}

void LH_StageInfo::Hide(const Args& args) {
    // Without this test, hiding a window that is not up would still switch the top bar to `Other`,
    // under whichever screen is using it.
    if (!IsShown()) return;
    SetTopBar(NP_Top::TopType::Other);
    NIWindow::Hide(args);
}

void LH_StageInfo::Backward() { SetTopBar(NP_Top::TopType::Other); }
void LH_StageInfo::Forward() { SetTopBar(NP_Top::TopType::Mission); }

bool LH_StageInfo::IsMastered() const { return NetData && NetData->bStarScore >= kStarsPerStage; }

void LH_StageInfo::Refresh() {
    lb_StageName->SetText(SB::Make(
        "{0}{1}   {2}{3}", QD::UI::TC_8293D8FF, CiTextContainer::Get(LocalData->parent->refID),
        QD::UI::TC_FFFFFFFF, CiTextContainer::Get(LocalData->explainIdx)));
    lb_StageExplain->SetText(CiTextContainer::Get(LocalData->summaryIdx));
    lb_Cost->SetText(core::ToString(LocalData->cost));
    ShowEnemies();
    ShowGoals();
    ShowReward();
    ShowRepeatFunctions();
    StartRoutine(resetScrollView());
}

void LH_StageInfo::ShowEnemies() {
    const std::vector<int>& enemies = LocalData->enemyList;
    engine::Object& row = gd_Enemy->object();
    // Cells are added but not removed, so the row keeps the size of the largest stage so far.
    // After a stage with eight enemies, one with three has eight cells: three filled, three
    // cleared to make up the six, and two hidden.
    const int shown = std::max(core::Count(enemies), kFewestEnemyCells);
    while (row.ChildCount() < shown) NUItemFactory::CreateItem(*it_Enemy, row, true);
    for (int i = 0; i < row.ChildCount(); ++i) {
        IH_StageEnemy& cell = *row.Child(i)->Get<IH_StageEnemy>();
        if (core::HasIndex(enemies, i)) {
            cell.SetData(enemies[i]);
        } else {
            i < shown ? cell.Clear() : cell.Hide();
        }
    }
}

void LH_StageInfo::ShowGoals() {
    for (int i = 0; i < kStarsPerStage; ++i) {
        const auto goal = static_cast<NetDefine::STAGE_STAR_CONDITION>(LocalData->starTypes[i]);
        // `starTypes` must have an entry for each star, but `starValues` may be shorter: a goal
        // without a value gets an empty string.
        const auto& values = LocalData->starValues;
        missionList.at(i)->SetText(
            QD::UI::GetMissionExplain(goal, core::HasIndex(values, i) ? values[i] : ""));
        IconList.at(i)->SetName(QD::UI::GetSpriteNameByMissionType(goal));
    }
}

void LH_StageInfo::ShowReward() {
    // Kept in the member because `OnClick_Reward` reads it later. If the reward or its card is not
    // found, `card` is null, and the icons and labels below are emptied instead of keeping those
    // of the previous stage.
    LocalReward = CiContainer<DiReward>::Get(LocalData->rewardID);
    const auto card = LocalReward ? CiContainer<DiCard>::Get(LocalReward->unitID) : nullptr;
    for (const auto& [icon, frame] :
         {std::pair(sp_Reward_Icon, sp_Reward_Type), std::pair(sp_VR_Icon, sp_VR_Type)}) {
        card ? ShowCardIcon(*icon, *frame, card) : ShowEmptyCardIcon(*icon, *frame);
        // Both faces show the same card, in grey until the stage has all its stars.
        icon->SetGray(!IsMastered());
        frame->SetGray(!IsMastered());
    }
    lb_VR_Count->SetText("");
    lb_Reward_Grade->SetText(card ? QD::UI::GetNameByCardGrade(card->grade) : "");
    lb_Reward_Name->SetText(
        card ? SB::Make("[ffffffff]{0} [8491ab]", CiTextContainer::Get(card->refID)) : "");
}

void LH_StageInfo::ShowRepeatFunctions() {
    const bool open = IsMastered();
    go_Mission->SetActive(!open);
    go_Vending->SetActive(open);
    sp_Flip->SetName(open ? "icon_mission_change" : "icon_mission_info");
    bt_Auto_1->SetEnabled(open);
    bt_Auto_5->SetEnabled(open);
    go_AutoLocked->SetActive(!open);
    RefreshAutoNCount();
    // Has to come before the refresh below, which returns early on a stage without all its stars
    // and would leave the button as the previous stage had it.
    EnableReset(false);
    RefreshAutoGetEnableCount();
}

// The captions use the same constants that the buttons pass to `TryAutoBattles`, so a caption and
// the number of runs cannot drift apart.
void LH_StageInfo::RefreshAutoNCount() {
    lb_Auto_1->SetText(SB::Make(kTextAutoBattles, kFewRuns));
    lb_Auto_5->SetText(SB::Make(kTextAutoBattles, kManyRuns));
}

void LH_StageInfo::RefreshAutoGetEnableCount() {
    if (!IsMastered()) return;
    constexpr char kPlain[] = "[C3DDFFFF]";
    // With 3 of 5 drops left the whole text has the plain colour and the reset stays disabled. At
    // 0 of 5 only the 0 changes colour, as `kPlain` is set again right after it, and the reset is
    // enabled.
    const bool used_up = NetData->bDropDayCount == 0;
    lb_VR_Remain->SetText(SB::Make("{0}( {1}{2}{3} / {4} )", kPlain,
                                   used_up ? "[FF6C6CFF]" : kPlain, NetData->bDropDayCount, kPlain,
                                   NetData->bMaxDropDayCount));
    EnableReset(used_up);
}

void LH_StageInfo::EnableReset(bool enabled) {
    bt_RewardReset->SetEnabled(enabled);
    lb_RewardReset->SetAlpha(enabled ? 1 : kDisabledLabelAlpha);
}

/// The screen stays invisible until its enemies are in place.
engine::Routine LH_StageInfo::resetScrollView() {
    auto& panel = *object().Get<toolkit::Panel>();
    panel.SetAlpha(0);
    // The cells are laid out first and the scroll position is reset a frame later, so that it
    // works on cells already in their places. One more frame passes before the panel is made
    // visible.
    gd_Enemy->Reposition();
    co_await engine::NextFrame();
    sv_Enemy->ResetPosition();
    co_await engine::NextFrame();
    panel.SetAlpha(1);
}

void LH_StageInfo::RefreshDeck() { decks->RefreshDeck(); }

void LH_StageInfo::RefreshLockedFunction() { decks->UnlockAll(); }

void LH_StageInfo::SetSVPosition(int index) { decks->SetSVPosition(index); }

bool LH_StageInfo::hasEssentialCard(int& needCard) const {
    if (!LocalData) return false;
    for (const int id : LocalData->requireCards) {
        // Entries of zero or less name no card. With {12, 0, 30} and only 12 in the deck, the
        // blank is passed over and `needCard` becomes 30.
        if (id <= 0) continue;
        const bool in_deck = NiStub_G2C::GetInvenCard(MainDeck(), id) != nullptr;
        core::LogDebug("{}{}",
                       in_deck ? "[필수카드] : " : "[필수카드 X] : ", CiTextContainer::Get(id));
        if (!in_deck) {
            needCard = id;
            return false;
        }
    }
    return true;
}

void LH_StageInfo::OnClick_Start() {
    int needCard = 0;
    if (hasEssentialCard(needCard)) return OnClick_Start_Force();
    NL_YN::Instance()->Show({NL_YN::Q_NEED_CARD_EMPTY, needCard});
}

void LH_StageInfo::OnClick_Start_Force() {
    // The wait indicator goes up before the request is sent. `go_Start` stays on until the next
    // `Show` switches it off.
    MeGM::ResponseWait()->Show();
    go_Start->SetActive(true);
    NiProxy_C2G::Request_C_G_SINGLE_REG(NetData->nChapter, NetData->nStage,
                                        NetDefine::GAME_MODE::SINGLE);
}

void LH_StageInfo::OnClick_Practice() {
    NL_YN::Instance()->Show({NL_YN::Q_PVE_PRACTICE_START, NetData->nChapter, NetData->nStage});
}

void LH_StageInfo::TryAutoBattles(int16_t runs) {
    if (!NetData) return;
    // Energy for all the runs is tested first: at a cost of 6, five runs need 30, and 29 opens the
    // offer to buy more. Drops need not cover every run, so one that is left is enough for five
    // runs. With none left the player is asked, unless `IgnoreRewardCheck` is set.
    if (NiStub_G2C::MyEnergy_RP.Value() < runs * LocalData->cost) {
        NL_YN::Instance()->Show({NL_YN::Q_BUY_ENERGY});
    } else if (NetData->bDropDayCount > 0 || IgnoreRewardCheck) {
        RequestAutoBattles(runs);
    } else {
        LH_DlgCheckYN::Instance()->Show({NetData->oiChapterIdx, runs});
    }
}

void LH_StageInfo::RequestAutoBattles(int16_t runs) {
    MeGM::ResponseWait()->Show();
    // The server is told of `IgnoreRewardCheck` too. `TUTO_OnClick_Auto` comes straight here, past
    // the local tests for energy and drops.
    NiProxy_C2G::Request_C_G_SINGLE_AUTO_REG(NetData->oiChapterIdx, runs, IgnoreRewardCheck);
}

// Enables the button whatever the star score is. The next `ShowRepeatFunctions` sets it by the
// stars again.
void LH_StageInfo::TUTO_PrepareAuto1ButtonState() { bt_Auto_1->SetEnabled(true); }

void LH_StageInfo::OnClick_Reset() {
    if (!NetData) return;
    // At least one reset item is needed even to be asked. Nothing is reset here; the question only
    // receives the index of the stage's record.
    if (NiStub_G2C::UserInfo->ResetItem->nRefAutoGameInitItem < 1) {
        return NL_Simple::ShowBriefText(kTextCannotReset, NL_Simple::kNoticeSeconds);
    }
    NL_YN::Instance()->Show({NL_YN::Q_RESET_AUTOREWARD, NetData->oiChapterIdx});
}

void LH_StageInfo::OnClick_Flip() {
    if (!IsMastered()) return ToggleFlipHelp();
    go_Mission->SetActive(!go_Mission->IsActive());
    // Reads the state that the line above has just set, so exactly one of the two faces is
    // switched on. Swapping the lines would break that.
    go_Vending->SetActive(!go_Mission->IsActive());
}

void LH_StageInfo::ToggleFlipHelp() {
    const bool open = !go_FlipHelp->IsActive();
    go_FlipHelp->SetActive(open);
    // Only opening starts the routine. Closing needs no counterpart, because the routine's loop
    // ends once the tip is inactive.
    if (open) StartRoutine(CloseFlipHelpOnPressElsewhere());
}

// The tip's catch-all covers the sheet, but the top bar lies over it: while the tip is open its
// catch-all holds the selection, which any press on something else takes away.
engine::Routine LH_StageInfo::CloseFlipHelpOnPressElsewhere() {
    engine::Object* const outside = go_FlipHelp->Find("Outside");
    toolkit::Select(outside);
    while (go_FlipHelp->IsActive()) {
        co_await engine::NextFrame();
        if (toolkit::Selected() != outside) go_FlipHelp->SetActive(false);
    }
}

void LH_StageInfo::OnClick_Reward() {
    if (!LocalReward) return;
    LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::TYPE::CARD_INFO, LocalReward->unitID});
}

void LH_StageInfo::OnClick_EditDeck() {
    // The visibility of the lock sprite is itself the locked state, so hiding it, as
    // `OpenDeckButton` does on each `Show`, also permits editing.
    if (sp_Deck_Lock->object().IsActive())
        return NL_Simple::ShowBriefText(kTextEditingLocked, NL_Simple::kNoticeSeconds);
    LH_Deck::Instance()->Show();
}
