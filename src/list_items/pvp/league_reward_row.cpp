/*
 * Fills a league's line: name, planet and required points first, then the season rewards. Reward
 * ids and quantities are parallel lists, matched by index, whose first two entries become texts
 * and whose third becomes a picture with a count.
 */
#include "list_items/pvp/league_reward_row.h"

#include "app/game_manager.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "data/client/leagues.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

constexpr int kTextReward = 220159;
/// Two currencies, then a card.
constexpr size_t kRewardsShown = 3;

void IH_LeagueReward::Describe(engine::Schema<IH_LeagueReward>& schema) {
    FIELDS(sp_Planet, sp_Profile, sp_Type, lb_Score, lb_League, lb_Reward1, lb_Reward2,
           lb_RewardCnt);
}
REGISTER_COMPONENT(IH_LeagueReward);

void IH_LeagueReward::SetData(const DiLeague& data) {
    lb_League->SetText(QD::UI::GetLeagueName(data.refID));
    sp_Planet->SetName(QD::UI::GetLeagueSpriteName(data.refID));
    lb_Score->SetText(std::to_string(data.needPoint));
    // The fields above are drawn even if this returns. Past the check, indices 0 to 2 exist in
    // both lists, so the at() calls below can't throw.
    if (data.seasonRewards.size() < kRewardsShown || data.seasonQuantity.size() < kRewardsShown)
        return core::LogWarning("League {} has no season rewards", data.refID);

    const auto goods = [&](size_t i) {
        return QD::SB::Make(kTextReward, CiTextContainer::Get(data.seasonRewards.at(i)),
                            data.seasonQuantity.at(i));
    };
    lb_Reward1->SetText(goods(0));
    lb_Reward2->SetText(goods(1));
    const auto card = CiContainer<DiCard>::Get(data.seasonRewards.at(2));
    if (const auto info = CiContainer<DiInfo>::Get(data.seasonRewards.at(2))) {
        sp_Profile->SetName(info->iconName);
        // An id that has an info record but no card record gets the sprite of grade 1.
        sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(card ? card->grade : 1));
    }
    lb_RewardCnt->SetText(QD::SB::Make("x{0}", data.seasonQuantity.at(2)));
}
