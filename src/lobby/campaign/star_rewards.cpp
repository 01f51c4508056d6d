/*
 * Lists a chapter's star rewards and marks each as claimed, collectable or locked. `Show` works
 * the states out from the claimed list and the chapter's star count, and `GetReward` later turns a
 * single row to claimed without redrawing the others.
 */
#include "lobby/campaign/star_rewards.h"

#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/rewards/star_reward_row.h"

void LH_DlgStar::Describe(engine::Schema<LH_DlgStar>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(itemList);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(LH_DlgStar);

void LH_DlgStar::Show(const Args& args) {
    const auto chapter = CiContainer<DiChapter>::Get(args.Get<int>(0));
    if (!chapter) return core::LogError("[Error] : there is no chapter {}", args.Get<int>(0));
    const auto claimed = args.Get<NetworkLib::List<int>>(1);
    const int stars = NiStub_G2C::GetStarCollectCount(chapter->refID);

    NIWindow::Show(args);
    for (size_t i = 0; i < chapter->starCollect.size(); ++i) {
        if (i == itemList.size()) {
            core::LogError("[Error] : chapter {} has more star rewards than rows", chapter->refID);
            break;
        }
        IH_GetB& row = *itemList[i];
        const int id = chapter->starCollect[i];
        const auto reward = CiContainer<DiStarReward>::Get(id);
        if (!reward) {
            // An id of 0 is a blank that clears its row silently, while an unknown id is logged
            // too.
            if (id != 0) core::LogError("[Error] : there is no star reward {}", id);
            row.Clear();
        } else if (std::ranges::count(claimed, reward->refID) > 0) {
            row.SetData(reward, IH_GetB::kReceived);
        } else {
            // Claimed rewards were sorted out first, or they would show as collectable again. With
            // 12 stars, a reward that needs 10 is collectable and one that needs 15 is locked.
            row.SetData(reward,
                        stars >= reward->needCount ? IH_GetB::kCollectable : IH_GetB::kLocked);
        }
    }
}

void LH_DlgStar::GetReward(int refID) {
    for (const auto& row : itemList) {
        if (row->Reward && row->Reward->refID == refID) row->SetState(IH_GetB::kReceived);
    }
}
