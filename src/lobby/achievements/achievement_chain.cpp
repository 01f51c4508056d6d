/*
 * Asks the server for the player's place in the chain and draws the reply as completed, current
 * and open nodes. Show sends the request, and Reveal does the drawing once it is given the reply.
 * The number of nodes comes from itemList, so the chain's length is set by the window's layout.
 */
#include "lobby/achievements/achievement_chain.h"

#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "list_items/achievements/achievement_row.h"
#include "list_items/achievements/chain_node.h"
#include "list_items/rewards/reward_icon.h"
#include "toolkit/toolkit.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr int kTextChainTitle = 314812;

}  // namespace

void LH_AchieveC::Describe(engine::Schema<LH_AchieveC>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Info, lb_Reward, sp_Reward, sp_Type, itemList, sp_LineList);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(LH_AchieveC);

void LH_AchieveC::Show(const Args& args) {
    NiProxy_C2G::Request_C_G_ACHIEVE_CONTINUE_ENTER();
    NIWindow::Show(args);
}

void LH_AchieveC::Reveal(const Args& args) {
    const auto reply = args.Get<Shared<G_C_ACHIEVE_CONTINUE_ENTER>>(0);
    const int node_count = core::Count(itemList);
    int done = core::Count(reply->listAchieve);
    // A reply with more completed achievements than nodes is refused before anything is drawn.
    if (done > node_count) return core::LogError("연속업적개수 10개이상 오류");

    const auto current = CiContainer<DiAchieve>::Get(reply->nCurAchieveRefID);
    if (current) ShowCurrent(*current);
    // After a full chain, a new one begins.
    if (current && done == node_count) done = 0;

    for (int i = 0; i < node_count; ++i) {
        if (i < done) {
            const auto record = CiContainer<DiAchieve>::Get(reply->listAchieve[i]->nAchieveRefID);
            // A missing record ends the drawing here: earlier nodes are already updated, later
            // ones and the lines keep their former look.
            if (!record) return LogAchievementTableError();
            itemList[i]->SetComplete(*record);
        } else if (i == done && current) {
            itemList[i]->SetCurrent(*current);
        } else {
            itemList[i]->SetNonComplete();
        }
    }
    for (int i = 0; i < core::Count(sp_LineList); ++i) sp_LineList[i]->object().SetActive(i < done);
}

void LH_AchieveC::ShowCurrent(const DiAchieve& current) {
    lb_Title->SetText(CiTextContainer::Get(kTextChainTitle));
    lb_Info->SetText(CiTextContainer::Get(current.NameIndex));
    lb_Reward->SetText(CiTextContainer::Get(current.RefItemID));
    DrawRewardIcon(static_cast<NetDefine::ITEM_BASE>(current.RewardType), current.RefItemID,
                   *sp_Reward, *sp_Type);
}
