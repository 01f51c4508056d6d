/*
 * Shows a single message, or the outcome of crafting or breaking a card, and decides what closing
 * it leads to. `Show` stores the type and the hide time, picks the window layer and hands over to
 * the method that fills the widgets. `Update` fades and hides a timed notice, while `Hide` goes on
 * to cancel the download or restart the game when `IsFailure` says so. The one instance is reused,
 * so each display has to set or reset what the last one left.
 */
#include "ui/popups/simple_popup.h"

#include "app/game_manager.h"
#include "app/patch/updater.h"
#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "net/protocol/game/manufacture_messages.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/sprite.h"
#include "tutorial/tutorial_manager.h"
#include "ui/display_values.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr int kTextCrafted = 180086;
constexpr int kTextDownloadDeclined = 180220;
constexpr int kTextWrongVersion = 189002;
constexpr int kTextParticlesGained = 220089;
/// By grade, from 1.
constexpr int kTextParticleNames[] = {14019, 14020, 14021};

// With the icon shown, the message moves down by 80 to make room.
constexpr engine::Vec3 kMessageAlone{0, 180, 0};
constexpr engine::Vec3 kMessageBelowIcon{0, 100, 0};

}  // namespace

void NL_Simple::Describe(engine::Schema<NL_Simple>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_Icon, sp_Icon, sp_Type, lb_Count, lb_Name, go_Contents, lb_Contents);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(NL_Simple);

void NL_Simple::ShowBriefText(int text_id, float seconds, TYPE type) {
    Instance()->Show({type, CiTextContainer::Get(text_id), seconds});
}

void NL_Simple::ShowText(int text_id, TYPE type) {
    // Leaves out the third argument, so `Show` sets `kNever`.
    Instance()->Show({type, CiTextContainer::Get(text_id)});
}

void NL_Simple::Show(const Args& args) {
    NIWindow::Show(args);
    openType = args.Get<TYPE>(0);
    // Shown at 100 with 1.5 seconds, it begins to fade at 101.5 and is gone by about 101.9.
    hideTime = args[2].IsNull() ? kNever : engine::Time::Unscaled() + args.Get<float>(2);
    // The notice being replaced may have been halfway through its fade.
    SetAlpha(1);
    // A lesson's overlay lies above the ordinary windows, and would hide a message meant for now.
    const auto lessons = TUTO::TManager::Instance();
    openType >= CONNECTION_CLOSED || (lessons && lessons->IsPlaying) ? SetSystemDlg()
                                                                     : SetNormalDlg();
    switch (openType) {
        case LAB_RESULT: return ShowLabResult(args[1]);
        case BREAK_RESULT: return ShowBreakResult(args[1]);
        case RESOURCE_DOWNLOAD_ALERT:
            return ShowMessage(CiTextContainer::Get(kTextDownloadDeclined));
        case WRONG_VERSION: return ShowMessage(CiTextContainer::Get(kTextWrongVersion));
        // Input may still be blocked when the connection closes, and the player has to be able to
        // press the button.
        case CONNECTION_CLOSED: MeGM::SetInputBlockAll(false); [[fallthrough]];
        case NONE:
        case FAIL_DOWNLOAD:
        case FAIL_DOWNLOAD_BYDEVICE:
        case SYSTEM: return ShowMessage(args.Get<std::string>(1));
    }
}

void NL_Simple::Hide(const Args& args) {
    // The window is hidden first; the consequence of a failure follows. A new failure type needs
    // an entry in `IsFailure`, or closing it does nothing more.
    NIWindow::Hide(args);
    SetAlpha(1);
    if (!IsFailure()) return;
    // A declined download only cancels the updater; the other failures restart the game.
    openType == RESOURCE_DOWNLOAD_ALERT ? CiUpdater::Instance()->Cancel() : MeGM::RestartGame();
}

// With a hide time of 10, the alpha is 0.75 at 10.1 and 0.5 at 10.2, and from 10.4 on the notice
// is hidden. With `kNever`, `late` stays far below 0.
void NL_Simple::Update() {
    // Covered by another notice, it cannot be hidden yet; it closes once it is on top again. A
    // failure would restart the game under a player who may not have read why.
    const float late = engine::Time::Unscaled() - hideTime;
    if (late < 0 || IsFailure() || NUStack::GetTop(stackType).get() != this) return;
    // A player who reaches for its button as its time runs out would otherwise tap whatever lies
    // below; while it fades, it still takes the tap.
    if (late < kFadeSeconds) return SetAlpha(1 - late / kFadeSeconds);
    // Time spent under another notice counts as well: one uncovered after its fade would have
    // ended closes at once.
    Hide();
}

void NL_Simple::SetAlpha(float alpha) {
    // Without a panel there is no visible fade, but the timing stays the same.
    if (const auto panel = object().Get<toolkit::Panel>()) panel->SetAlpha(alpha);
}

// `SYSTEM` is not among them: it gets the system layer in `Show`, yet may time out and closes
// without consequence.
bool NL_Simple::IsFailure() const {
    switch (openType) {
        case CONNECTION_CLOSED:
        case FAIL_DOWNLOAD:
        case FAIL_DOWNLOAD_BYDEVICE:
        case RESOURCE_DOWNLOAD_ALERT:
        case WRONG_VERSION: return true;
        default: return false;
    }
}

void NL_Simple::ShowMessage(const std::string& message) {
    go_Icon->SetActive(false);
    go_Contents->SetLocalPosition(kMessageAlone);
    lb_Contents->SetText(message);
}

void NL_Simple::ShowIconGroup(const std::string& frame, int count) {
    go_Icon->SetActive(true);
    go_Contents->SetLocalPosition(kMessageBelowIcon);
    sp_Type->SetName(frame);
    lb_Count->SetText(QD::SB::Make("x{0}", count));
}

void NL_Simple::ShowLabResult(const Arg& reply) {
    const auto result = reply.As<G_C_MANUFACTURE_START>();
    const bool is_item = result.bItemType;
    // The flag says which of the two records counts, so the other is not read.
    const int id = is_item ? result.AddItem->nRefID : result.AddCard->nRefID;
    const int count = is_item ? result.AddItem->nCount : result.AddCard->sCount;
    const auto info = CiContainer<DiInfo>::Get(id);
    const auto card = CiContainer<DiCard>::Get(id);
    // A card also needs its card record, for the grade that picks its frame; an item does without.
    if (!info || (!is_item && !card)) {
        core::LogError("[에러] : {} 정보를 찾을 수 없습니다 - {}", is_item ? "아이템" : "카드", id);
        // `Show` has already opened the window. A lab result is no failure, so this does not
        // restart the game.
        return Hide();
    }

    is_item ? MeGM::SetIcon(sp_Icon, info->iconName) : MeGM::SetIcon(sp_Icon, info->iconName, card);
    ShowIconGroup(is_item ? QD::UI::IT_NormalCard : QD::UI::GetSpriteNameByCardGrade(card->grade),
                  count);
    const std::string name = CiTextContainer::Get(id);
    lb_Name->SetText(name);
    lb_Contents->SetText(QD::SB::Make(kTextCrafted, name, count));
}

void NL_Simple::ShowBreakResult(const Arg& reply) {
    const auto result = reply.As<G_C_DECOMPOSITION_START>();
    const int grade = result.ParticleRet->bGrade;
    ShowIconGroup(QD::UI::IT_NormalCard, result.nAddParticleCount);
    if (!core::HasIndex(kTextParticleNames, grade - 1)) return;

    // Grades count from 1 and the array from 0: grade 2 takes index 1, the text 14020. That id
    // also finds the icon's record.
    const int particle = kTextParticleNames[grade - 1];
    // A lab result may have left its own icon behind.
    if (const auto info = CiContainer<DiInfo>::Get(particle))
        MeGM::SetIcon(sp_Icon, info->iconName);
    const std::string name = CiTextContainer::Get(particle);
    lb_Name->SetText(name);
    lb_Contents->SetText(QD::SB::Make(kTextParticlesGained, QD::UI::GetColorTagByCardGrade(grade),
                                      name, result.nAddParticleCount));
}
