// The lists of achievements, and their rewards.
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/achievements/achievement_screen.h"
#include "lobby/achievements/normal_achievements.h"
#include "lobby/shop/cube_result.h"
#include "net/define/economy_enums.h"
#include "ui/popups/gain_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using NetDefine::REWARD_GOODS_TYPE;

// Routes the lists of achievements to the screens that show them, and turns a claimed reward into
// grants, screen updates and a closing display. The list replies share one template, which passes
// the reply to a member of the screen's instance. The reward reply runs in a fixed order: errors
// first, then grants, then acceptance on the screen, and last the cube's reveal or the popup of
// gains.
const GrantReason kReceived{"achieve", "receive"};
const GrantReason kCubeOpened{"achieve", "cube open"};

// `Reply` is deduced from the member pointer, so a list needs just its setter in the array below.
// The screen is looked up when a reply arrives, not at registration.
template <typename Screen, typename Reply>
bool RouteListTo(void (Screen::*fill)(const Reply&)) {
    return RegisterGameReply(ReplyRoute::To<Reply>([fill](Reply& reply) {
        (*Screen::Instance().*fill)(reply);
        HideWaitIndicator();
    }));
}

// Initialising the array does the registering.
[[maybe_unused]] const bool kListRoutes[] = {
    RouteListTo(&LH_Achieve::SetDaily),   RouteListTo(&LH_Achieve::SetWeekly),
    RouteListTo(&LH_Achieve::SetMonthly), RouteListTo(&LH_Achieve::SetNormal),
    RouteListTo(&LH_AchieveN::SetFight),  RouteListTo(&LH_AchieveN::SetUnit),
    RouteListTo(&LH_AchieveN::SetSocial)};

void Response_G_C_ACHIEVE_REWARD(const Shared<G_C_ACHIEVE_REWARD>& reply) {
    // EXIST_REWARD goes on like a success, so a reward taken earlier is still accepted on the
    // screen.
    if (!Succeeded(*reply) && reply->sError != Protocol::ErrorNum::EXIST_REWARD) {
        LH_ShopResult::Abort();
        return NiStub_G2C::ShowError_Simple(reply->sError);
    }

    const auto type = static_cast<REWARD_GOODS_TYPE>(reply->bRewardType);
    if (type == REWARD_GOODS_TYPE::GOODS) GrantGoods(*reply->RewardGoods, kReceived);
    // An empty card id grants nothing, yet the popup below still appears.
    if (type == REWARD_GOODS_TYPE::CARD && !reply->RewardCard->oiCardIdx.IsEmpty())
        GainCard(*reply->RewardCard, kReceived, kReceived);

    if (reply->bDailyAndWeekly) {
        LH_Achieve::Instance()->AcceptTotalReward(reply->AchieveIdx);
    } else {
        LH_Achieve::Instance()->Accept(*reply);
    }

    if (type == REWARD_GOODS_TYPE::ITEM) {
        const NewCardIds new_cards = GainCubeCards(reply->RewardCubeCard, kCubeOpened);
        LH_ShopResult::Instance()->Reveal({reply, new_cards});
    } else {
        // A cube that was taken already comes back without cards to reveal.
        LH_ShopResult::Abort();
        LH_GetItem::Instance()->Show({LH_GetItem::ACHIEVE, reply});
    }
}
REGISTER_REPLY(G_C_ACHIEVE_REWARD, .own_errors = true);

}  // namespace
