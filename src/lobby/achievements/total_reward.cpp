/*
 * Shows how far a set has come and claims its total reward. Set has to come first, since it keeps
 * the total that Accept and Claim work on; without one they do nothing. Once a reply names its id,
 * Accept marks the kept total as rewarded, so that a later Claim only shows or hides the reward's
 * name.
 */
#include "lobby/achievements/total_reward.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "list_items/achievements/achievement_row.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr float kPercent = 100;

}  // namespace

void TotalReward::Describe(engine::Schema<TotalReward>& schema) {
    FIELDS(pb_Total, lb_Total, lb_Count, lb_Reward, sp_Total, go_Reward_Label, go_Reward_FX,
           empty_rate);
}
REGISTER_COMPONENT(TotalReward);

bool TotalReward::Set(const Shared<CAchieve>& total, int set_size) {
    const auto record = CiContainer<DiAchieveComplete>::Get(total->nAchieveRefID);
    // Returning before total_ is replaced leaves the earlier total and banner as they were.
    if (!record) {
        LogAchievementTableError();
        return false;
    }
    total_ = total;
    reward_type_ = record->RewardType;

    const bool empty = set_size == 0;
    const int rate = empty ? 0 : total->nAchieveCmplCount;
    // Turns the percentage back into a count: at 60 percent of a set of 5, each achievement is
    // worth 20, so 3 are done. An empty set skips the division.
    const int done = empty ? 0 : core::Truncate(rate / (kPercent / set_size));
    lb_Count->SetText(
        QD::SB::Make("{0}{1}{2}/{3}", QD::UI::TC_B9CBCFFF, done, QD::UI::TC_4B6C9CFF, set_size));
    lb_Total->SetText(empty ? empty_rate : QD::SB::Make("{0:F1}%", rate));
    pb_Total->SetValue(rate / kPercent);

    lb_Reward->SetText(CiTextContainer::Get(record->RefItemID));
    const auto info = CiContainer<DiInfo>::Get(record->RefItemID);
    MeGM::SetIcon(sp_Total, info ? info->iconName : "");
    go_Reward_FX->SetActive(!empty && IsClaimable());
    go_Reward_Label->SetActive(false);
    return true;
}

bool TotalReward::Accept(ObjectId id) {
    if (!total_ || total_->AchieveIdx != id) return false;
    total_->bReward = true;
    go_Reward_FX->SetActive(false);
    return true;
}

void TotalReward::Claim() {
    if (!total_) return;
    if (IsClaimable()) return ClaimAchievement(total_->AchieveIdx, reward_type_);
    go_Reward_Label->SetActive(!go_Reward_Label->IsActive());
}
