/*
 * Fills and drives the loading screen: a random tip, the progress alone, or the two teams of a
 * match, with a countdown added for a challenge. Each of these starts from Init, which resets the
 * shared state, and both Show overloads store the teams before SetInfo lays them out. In a
 * challenge, FixedUpdate runs the step that funcUpdate points at: WaitForIntro, then CountDown,
 * then none. OnClick_Ready sends the slots unless slots_sent_ says that they have already gone.
 */
#include "app/loading_screen.h"

#include "app/game_manager.h"
#include "app/resources/card_builder.h"
#include "battle_client/battle_info.h"
#include "connection/battle_proxy.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/loading_card.h"
#include "lobby/challenge/challenge_deck_edit.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;

namespace {

constexpr int kReadyText = 200358;
constexpr int kConfirmedText = 220278;

// Where the rows of cards come to rest.
constexpr float PVP_TOP_Y = 662, PVP_BOT_Y = -463;
// Both rows rest 55 lower than in other matches: 662 - 55 = 607 and -463 - 55 = -518.
constexpr float CHALLENGE_TOP_Y = 607, CHALLENGE_BOT_Y = -518;
// The opponent's row starts at +900 and the player's at -900, so they slide in from opposite sides
// to x = 0.
constexpr float kRowStartX = 900;
constexpr float kIntroSeconds = 3;

// Compared with the imgType of a tip record, so the numbers must match the data. A tip of another
// type shows its text without a picture.
enum TipImage { kScene = 0, kUnit = 1 };

bool HasOpponent(GAME_MODE mode) { return mode == GAME_MODE::SINGLE_TRAINING || IsPvpMode(mode); }

/// What the screen shows of a team. One that the message lacks is blank.
PChallengeTeamInfo TeamOf(const CSingleLoadStart& load, int index) {
    PChallengeTeamInfo shown;
    if (!core::HasIndex(load.arrMatchTeamInfo, index)) return shown;
    const PMatchTeamInfo& team = *load.arrMatchTeamInfo[index];
    shown.strNickName = team.strNickName;
    shown.strClanName = team.strClanName;
    shown.sClanMark = team.sClanMark;
    shown.arrCardInfo = team.arrCardInfo;
    shown.arrViewSlot = team.arrViewSlot;
    return shown;
}

void ShowPlayer(const PChallengeTeamInfo& team, toolkit::Label& nick, toolkit::Label& clan,
                toolkit::Sprite& mark) {
    nick.SetText(team.strNickName);
    clan.SetText(QD::UI::ClanText(team.strClanName));
    MeGM::SetIcon(mark, team.sClanMark);
}

// Both ends share the same y, so the row moves only sideways. The restart makes a tween that has
// already run play again with the new ends.
void SlideIn(engine::Object& row, float from_x, float y) {
    const engine::Ref<toolkit::TweenPosition> slide = row.Get<toolkit::TweenPosition>();
    slide->from = {from_x, y, 0};
    slide->to = {0, y, 0};
    slide->Restart();
}

std::string StatLine(int name, const std::string& value) {
    return QD::SB::Make("[6D6D6DFF]{0} [-]{1}", CiTextContainer::Get(name), value);
}

}  // namespace

void NUScreen::Describe(engine::Schema<NUScreen>& schema) {
    FIELDS(go_Common, go_Tip, go_Unit, tex_Tip, tex_Unit, sb_Progress, lb_Progress, lb_State);
    FIELDS(lb_TipTitle, lb_TipExplain, lb_Stat1, lb_Stat2);
    FIELDS(go_PVP, Tr_My, sp_MClan, lb_MNick, lb_MClan, MyList);
    FIELDS(Tr_Enemy, sp_EClan, lb_ENick, lb_EClan, EnemyList);
    FIELDS(go_Challenge, go_ChallengeBtn, lb_ChallengeCount, lb_Ready, bt_Deck, bt_Ready);
    HANDLERS(OnClick_Deck, OnClick_Ready, Finish_Tutorial_Wait);
}
REGISTER_COMPONENT(NUScreen);

// Clearing funcUpdate stops a countdown left from an earlier match, and clearing slots_sent_ lets
// the next challenge send its own slots. The bar is made transparent here, so each path that needs
// it must turn it up again.
void NUScreen::Init() {
    IsProcessed = TutoProcessed = slots_sent_ = false;
    MyTeamInfo = EnemyTeamInfo = TeamInfo();
    deckEditTime = elapsedTime = 0;
    funcUpdate = nullptr;
    SetProgress(0);
    SetState("");
    sb_Progress->SetAlpha(0);
    for (const auto& part : {go_Common, go_Tip, go_Unit, go_PVP, go_Challenge})
        part->SetActive(false);
    if (const auto editor = LH_ChallengeDeckEdit::IfActive()) editor->Hide();
}

engine::Routine NUScreen::ShowTip() {
    Init();
    sb_Progress->SetAlpha(1);
    object().SetActive(true);
    co_await engine::NextFrame();

    if (const auto tip = CiContainer<DiLoading>::GetRandomItem()) {
        lb_TipTitle->SetText(CiTextContainer::Get(tip->tipTitleID));
        lb_TipExplain->SetText(CiTextContainer::Get(tip->tipExplainID));
        if (tip->imgType == kScene) {
            co_await MeGM::CardBuilder()->BuildLI(tip->imgName, tex_Tip);
            // Activated only after the wait, so an earlier tip's picture is not seen while the new
            // one is built.
            go_Tip->SetActive(true);
        } else if (tip->imgType == kUnit) {
            lb_Stat1->SetText(StatLine(tip->statType1, tip->statValue1));
            lb_Stat2->SetText(StatLine(tip->statType2, tip->statValue2));
            co_await MeGM::CardBuilder()->BuildLI(tip->imgName, tex_Unit);
            go_Unit->SetActive(true);
        }
    }
    // Comes after any wait for a picture, and is reached even when there is no tip to show.
    go_Common->SetActive(true);
}

void NUScreen::Show(GAME_MODE mode, const PVP_C_MATCH_LOAD_START& packet) {
    Init();
    const uint8_t mine = packet.LoadStart.bMyTeamType;
    MyTeamInfo = TeamOf(packet.LoadStart, mine);
    EnemyTeamInfo = TeamOf(packet.LoadStart, BiBattleInfo::GetEnemyTeamIndex(mine));
    SetInfo(mode);
}

void NUScreen::Show(const PVP_C_CHALLENGE_SLOT_INFO& packet) {
    Init();
    // Must follow Init, which sets this time to zero.
    deckEditTime = packet.sWaitTime;
    MyTeamInfo = packet.MyTeam;
    EnemyTeamInfo = packet.OtherTeam;
    SetInfo(GAME_MODE::PVP_CHALLENGE);
}

void NUScreen::SetInfo(GAME_MODE mode) {
    if (HasOpponent(mode)) {
        ShowVersus(mode == GAME_MODE::PVP_CHALLENGE);
    } else {
        sb_Progress->SetAlpha(1);
        go_Common->SetActive(true);
    }
    object().SetActive(true);
    IsProcessed = true;
}

void NUScreen::ShowVersus(bool challenge) {
    ShowPlayer(MyTeamInfo, *lb_MNick, *lb_MClan, *sp_MClan);
    ShowPlayer(EnemyTeamInfo, *lb_ENick, *lb_EClan, *sp_EClan);
    SlideIn(*Tr_Enemy, kRowStartX, challenge ? CHALLENGE_TOP_Y : PVP_TOP_Y);
    SlideIn(*Tr_My, -kRowStartX, challenge ? CHALLENGE_BOT_Y : PVP_BOT_Y);
    ShowMyCards();
    ShowRevealedEnemyCards();
    go_PVP->SetActive(true);
    // Other matches stop here with funcUpdate null, and their bar stays transparent until
    // LoadingStart.
    if (!challenge) return;

    // The number and the buttons stay hidden during the intro; WaitForIntro brings them out.
    lb_ChallengeCount->object().SetActive(false);
    go_Challenge->SetActive(true);
    go_ChallengeBtn->SetActive(false);
    lb_Ready->SetText(CiTextContainer::Get(kReadyText));
    EnableButtons(true);
    funcUpdate = &NUScreen::WaitForIntro;
}

// Null for a slot outside the list, so callers must test the result before using it.
engine::Ref<IH_Loading> NUScreen::MyFace(int slot) const {
    return core::HasIndex(MyList, slot) ? MyList[slot] : nullptr;
}

void NUScreen::ShowMyCards() {
    // A slot for which the team has no card would otherwise keep the card of the previous match.
    for (const auto& face : MyList) face->Clear();
    for (const auto& card : MyTeamInfo.arrCardInfo) {
        if (const auto face = MyFace(card->bSlot)) face->SetCard(*card);
    }
    for (const int slot : MyTeamInfo.arrViewSlot) {
        if (const auto face = MyFace(slot)) face->SetReveal();
    }
}

// Packs the revealed cards from the left, in the order of arrViewSlot. With slots 4 and 1
// revealed, the card of slot 4 takes the first face and that of slot 1 the second. A slot without
// a card uses up no face, and cards beyond the last face are dropped.
void NUScreen::ShowRevealedEnemyCards() {
    for (const auto& face : EnemyList) face->Clear();
    const auto& cards = EnemyTeamInfo.arrCardInfo;
    auto face = EnemyList.begin();
    for (const int slot : EnemyTeamInfo.arrViewSlot) {
        const auto card =
            std::ranges::find_if(cards, [&](const auto& c) { return c->bSlot == slot; });
        if (card != cards.end() && face != EnemyList.end()) (*face++)->SetCard(**card);
    }
}

void NUScreen::LoadingStart() {
    // Stops the countdown, which could otherwise run out during loading and act as a press of the
    // ready button.
    funcUpdate = nullptr;
    lb_ChallengeCount->object().SetActive(false);
    go_ChallengeBtn->SetActive(false);
    sb_Progress->SetAlpha(1);
}

void NUScreen::SetState(const std::string& text) { lb_State->SetText(text); }

void NUScreen::Hide() {
    funcUpdate = nullptr;
    go_Tip->SetActive(false);
    go_Unit->SetActive(false);
    object().SetActive(false);
}

float NUScreen::Progress() const { return sb_Progress->Value(); }

void NUScreen::SetProgress(float progress) {
    sb_Progress->SetValue(progress);
    // The text is made from the value read back from the bar, so the two agree. A value of 0.456
    // gives "46%".
    lb_Progress->SetText(core::Format("{0}%", core::RoundToInt(Progress() * 100)));
}

void NUScreen::FixedUpdate() {
    if (funcUpdate) (this->*funcUpdate)();
}

void NUScreen::WaitForIntro() {
    elapsedTime += engine::Time::kFixedStep;
    if (elapsedTime < kIntroSeconds) return;
    // From here the same variable holds the time left instead of the time passed.
    elapsedTime = deckEditTime;
    ShowSeconds(core::Truncate(elapsedTime));
    lb_ChallengeCount->object().SetActive(true);
    go_ChallengeBtn->SetActive(true);
    funcUpdate = &NUScreen::CountDown;
}

void NUScreen::CountDown() {
    elapsedTime -= engine::Time::kFixedStep;
    if (elapsedTime < 0) return FinishCountdown();
    // Rounding up keeps "1" on show through the last second: 0.4 left still reads 1. The labels
    // are touched only when the whole number changes.
    if (const int seconds = core::CeilToInt(elapsedTime); seconds != prevTime) ShowSeconds(seconds);
}

void NUScreen::ShowSeconds(int seconds) {
    prevTime = seconds;
    lb_ChallengeCount->SetText(std::to_string(seconds));
    // The deck editor shows the same number, so both change together whenever it exists.
    if (const auto editor = LH_ChallengeDeckEdit::Instance()) editor->ShowSeconds(seconds);
}

void NUScreen::FinishCountdown() {
    ShowSeconds(0);
    elapsedTime = 0;
    funcUpdate = nullptr;
    // An open editor is told that time is up and takes over from here. Otherwise the end of the
    // time counts as a press of the ready button.
    if (const auto editor = LH_ChallengeDeckEdit::IfActive()) return editor->Ready();
    OnClick_Ready();
}

void NUScreen::SetChangedCardList(const NetworkLib::PArray<PCardSlotInfo>& newCards) {
    // Marks the slots as sent, so that a later OnClick_Ready does not send the original deck after
    // them.
    slots_sent_ = true;
    for (const auto& entry : newCards) {
        const auto face = MyFace(entry->bSlot);
        const auto card = NiStub_G2C::GetInvenCard(entry->lCardIdx);
        // An entry is passed over if its slot has no face or its card is not found, and the face
        // keeps what it showed.
        if (face && card) face->SetCard(*card);
    }
}

void NUScreen::SetReady() {
    slots_sent_ = true;
    lb_Ready->SetText(CiTextContainer::Get(kConfirmedText));
    EnableButtons(false);
}

void NUScreen::EnableButtons(bool enabled) {
    bt_Deck->SetEnabled(enabled);
    bt_Ready->SetEnabled(enabled);
}

void NUScreen::OnClick_Deck() {
    const auto editor = LH_ChallengeDeckEdit::Instance();
    // Without an editor the buttons stay enabled, so the player can still press ready.
    if (!editor) return;
    editor->SetDeckInfo(MyTeamInfo, EnemyTeamInfo);
    EnableButtons(false);
}

void NUScreen::OnClick_Ready() {
    EnableButtons(false);
    // Sets the flag and tests its old value in one step: the first call goes on to send, and later
    // ones return here.
    if (std::exchange(slots_sent_, true)) return;

    NetworkLib::PArray<PCardSlotInfo> slots;
    // Sends the deck as the server gave it, each card with its own slot.
    for (const auto& card : MyTeamInfo.arrCardInfo) {
        PCardSlotInfo& slot = slots.AddNew();
        slot.lCardIdx = card->lCardIdx;
        slot.bSlot = card->bSlot;
    }
    NiProxy_C2PVP::Send_C_PVP_CHALLENGE_SLOT_READY(slots);
}
