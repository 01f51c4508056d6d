/*
 * Shows a battle reward with its name on a tile that stays hidden until opened. The SetData
 * overloads look the reward up and pass it to Show. They do not reset the tile, so one that was
 * already opened needs Clear before it can be opened again.
 */
#include "list_items/rewards/reward_tile.h"

#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "ui/ui_constants.h"

using namespace Protocol::CPVPPacket;

namespace {

constexpr float kEmptyAlpha = 0.33f;

}  // namespace

void IH_Reward::Describe(engine::Schema<IH_Reward>& schema) {
    schema.Inherit<HiddenRewardTile>();
    FIELDS(lb_Name);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_Reward);

void IH_Reward::Clear() {
    Empty("", QD::UI::IT_EmptyCard);
    lb_Name->SetText("");
}

void IH_Reward::SetData(const PInvenCardInfo& netCard) {
    Show(RewardLook::OfCard(netCard.nRefID), netCard.sCount);
}

void IH_Reward::SetData(const PInvenItemInfo& netItem) {
    Show(RewardLook::OfItem(netItem.nRefID), netItem.nCount);
}

void IH_Reward::SetData(int refID) { Show(RewardLook::OfItem(refID), 1); }

void IH_Reward::OnClick_This() {
    // An empty tile also gets inputEnable once it is uncovered, so reward_ has to be checked as
    // well.
    if (inputEnable && reward_) reward_->Explain();
}

// An opened tile without a reward shows its empty frame only faintly.
float IH_Reward::RevealedAlpha() const { return reward_ ? 1 : kEmptyAlpha; }

void IH_Reward::Show(const std::optional<RewardLook>& look, int count) {
    if (!look) return;
    Fill(*look, count);
    lb_Name->SetText(CiTextContainer::Get(look->ref_id));
}
