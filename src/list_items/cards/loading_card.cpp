/*
 * Draws a card's icon, cost and level from an id and an enhancement level, and can play a delayed
 * reveal over it. SetReveal shows the overlay at once and sets a time; Update starts both tweens
 * when it has passed. Layouts without sp_Reveal skip all of this.
 */
#include "list_items/cards/loading_card.h"

#include "data/client/calculator.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

constexpr float kRevealDelay = 2.5f;

// The sprite's object must carry a tween, since the result is dereferenced unchecked.
toolkit::Tween& TweenOf(const toolkit::Sprite& sprite) {
    return *engine::Ref<toolkit::Tween>(sprite.object().Get<toolkit::Tween>());
}

}  // namespace

void IH_Loading::Describe(engine::Schema<IH_Loading>& schema) {
    FIELDS(sp_Icon, sp_Type, lb_Cost, lb_Level);
    OPTIONAL_FIELDS(sp_Reveal, sp_Mark);
}
REGISTER_COMPONENT(IH_Loading);

void IH_Loading::Clear() {
    // This test covers sp_Mark too, so a layout that binds sp_Reveal has to bind both.
    if (sp_Reveal) {
        TweenOf(*sp_Reveal).ResetToBeginning();
        TweenOf(*sp_Mark).ResetToBeginning();
        sp_Reveal->object().SetActive(false);
    }
    ShowEmptyCardIcon(*sp_Icon, *sp_Type);
    lb_Cost->SetText("");
    lb_Level->SetText("");
}

void IH_Loading::Draw(int ref_id, int enhance) {
    const auto card = TryShowCardIcon(*sp_Icon, *sp_Type, ref_id);
    if (!card) return Clear();
    sp_Icon->object().SetActive(true);
    lb_Cost->SetText(std::to_string(CiCalculator::GetCost(*card, enhance)));
    lb_Level->SetText(QD::UI::GetLevelByCardEnhacne(card->grade, enhance));
}

void IH_Loading::SetReveal() {
    if (!sp_Reveal) return;
    sp_Reveal->object().SetActive(true);
    reveal_at_ = engine::Time::Real() + kRevealDelay;
}

void IH_Loading::Update() {
    if (!reveal_at_ || engine::Time::Real() <= *reveal_at_) return;
    // Reset first, so that the tweens start once. A reveal set at 10.0 starts in the first update
    // after 12.5.
    reveal_at_.reset();
    TweenOf(*sp_Reveal).PlayForward();
    TweenOf(*sp_Mark).PlayForward();
}
