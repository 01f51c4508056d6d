/*
 * Shows one star reward with its name, quantity and required count, and lets the player collect
 * it. SetData stores the reward, applies its state to the button and effects, and then draws the
 * look found in the tables. Collecting only sends a request; the row changes when SetData,
 * SetState or Clear is called.
 */
#include "list_items/rewards/star_reward_row.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using namespace QD::UI;

namespace {

constexpr int kTextCollect = 200037;
constexpr int kTextReceived = 200038;
constexpr float kLockedAlpha = 0.15f;

}  // namespace

void IH_GetB::Describe(engine::Schema<IH_GetB>& schema) {
    FIELDS(bt_Get, sp_Icon, sp_Type, lb_Get, lb_Name, lb_Count, lb_Need, go_Fx, go_Complete1);
    HANDLERS(OnClick_Get, OnClick_Icon);
}
REGISTER_COMPONENT(IH_GetB);

void IH_GetB::SetData(const std::shared_ptr<DiStarReward>& reward, uint8_t state) {
    if (!reward) return Clear();
    Reward = reward;
    SetState(state);

    const bool is_card = NetDefine::REWARD_GOODS_TYPE::CARD == reward->rewardType;
    const auto look = is_card ? RewardLook::OfCard(reward->rewardRefID)
                              : RewardLook::OfPlain(reward->rewardRefID);
    if (!look) return;
    look_ = *look;
    look_.Draw(sp_Icon, sp_Type);
    // Only a card that is no longer locked has its name in the colour of its grade; a locked card
    // is named in the same colour as an item.
    const std::string color =
        is_card && state != kLocked ? GetColorTagByCardGrade(look_.grade) : TC_E1E1E1FF;
    lb_Name->SetText(color + CiTextContainer::Get(look_.ref_id));
    lb_Count->SetText(QD::SB::Make("x{0}", reward->rewardQuantity));
    lb_Need->SetText(std::to_string(reward->needCount));
}

void IH_GetB::SetState(uint8_t state) {
    // A state that is neither collectable nor received is drawn as locked: the button is off and
    // the collect text is faint.
    const bool collectable = state == kCollectable, received = state == kReceived;
    bt_Get->SetSprites(received ? "" : collectable ? SN_button_s_01 : SN_button_s_01_off);
    bt_Get->SetEnabled(collectable);
    lb_Get->SetText(received ? TC_BBD3FEFFF + CiTextContainer::Get(kTextReceived)
                             : TC_FFFFFFFF + CiTextContainer::Get(kTextCollect));
    lb_Get->SetAlpha(collectable || received ? 1 : kLockedAlpha);
    go_Complete1->SetActive(received);
    go_Fx->SetActive(collectable);
}

void IH_GetB::Clear() {
    // Leaves the button disabled, so that an empty row offers nothing to collect.
    SetState(kLocked);
    Reward = nullptr;
    look_ = {};
    sp_Icon->SetName("");
    for (const auto& label : {lb_Name, lb_Count, lb_Need}) label->SetText("");
}

void IH_GetB::OnClick_Get() {
    if (!Reward) return;
    MeGM::ResponseWait()->Show();
    // Sends the id of the star reward itself, not that of the card or item it grants.
    NiProxy_C2G::Request_C_G_CHAPTER_REWARD_START(Reward->refID);
}
