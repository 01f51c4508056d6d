/*
 * Lays a card face down with the idle effect of its grade, then reveals it in two steps. Open
 * starts the turn and sets flipTime; Flip, run by each Update, shows the face once that time has
 * come. Clear cancels a pending flip, so a cell can be filled again halfway through one.
 */
#include "list_items/cards/flip_card.h"

#include "app/sound_manager.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

// Serves as both the length of the turn and the wait before the face appears, so the two end
// together.
constexpr float kFlipSeconds = 0.2f;
constexpr int kGrades = 3;
constexpr int kIdleEffects = 0;
constexpr int kOpeningEffects = 3;
/// Where grade 1's would be; it has none.
constexpr int kGlows = 5;

}  // namespace

void IH_CardFlip::Describe(engine::Schema<IH_CardFlip>& schema) {
    FIELDS(lb_Name, lb_Fix, sp_Icon, sp_Type, sp_Frame, go_Card, tw_Turn, FXList);
    HANDLERS(OnClick);
}
REGISTER_COMPONENT(IH_CardFlip);

bool IH_CardFlip::SetData(int card_id) {
    Clear();
    const auto card = TryShowCardIcon(*sp_Icon, *sp_Type, card_id);
    if (!card) return false;
    RefID = card_id;
    cardGrade = card->grade;
    lb_Name->SetTextId(card_id);
    sp_Frame->SetName(QD::UI::GetBigSpriteNameByCardGrade(cardGrade));
    ShowEffect(kIdleEffects);
    return true;
}

void IH_CardFlip::SetFix() { lb_Fix->object().SetActive(true); }

void IH_CardFlip::Clear() {
    flipTime.reset();
    isOpened = false;
    go_Card->SetActive(false);
    tw_Turn->Stop();
    tw_Turn->ResetToBeginning();
    lb_Fix->object().SetActive(false);
    for (const auto& effect : FXList) effect->SetActive(false);
}

void IH_CardFlip::ShowEffect(int first) {
    // Grade 2 gives index 1 in the idle group and 4 in the opening group. A grade outside 1 to 3
    // gives -1, which stands for no effect.
    const int shown = cardGrade >= 1 && cardGrade <= kGrades ? first + cardGrade - 1 : -1;
    engine::ActivateOnly(FXList, shown);
}

void IH_CardFlip::Open() {
    // Further taps must not restart the turn or the sound.
    if (std::exchange(isOpened, true)) return;
    lb_Fix->object().SetActive(false);
    ShowEffect(kOpeningEffects);
    CiSoundMgr::PlayOneShot(CiSoundMgr::kCardReveal);
    tw_Turn->duration = kFlipSeconds;
    tw_Turn->Restart();
    flipTime = engine::Time::Unscaled() + kFlipSeconds;
}

void IH_CardFlip::Flip() {
    if (!flipTime || engine::Time::Unscaled() < *flipTime) return;
    flipTime.reset();
    // Grade 2 lights index 6 and grade 3 index 7. Grade 1 would land on 5, the opening effect of
    // grade 3, hence the lower bound.
    if (cardGrade > 1 && cardGrade <= kGrades) FXList.at(kGlows + cardGrade - 1)->SetActive(true);
    go_Card->SetActive(true);
}

void IH_CardFlip::OnClick() {
    Open();
    LH_ShopResult::Instance()->IsNewCard(RefID);
}
