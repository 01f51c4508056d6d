/*
 * Reports stage energy and match points to the client, and sells energy for `DIA`. `PushEnergy`
 * fills its message through the same handler that answers a request, so the two reports cannot
 * differ.
 */
#include "sandbox/features/energy.h"

#include "net/protocol/game/action_point_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

void OnEnergy(Account& me, const C_G_ACTION_PVE&, G_C_ACTION_PVE& reply) {
    reply.sActionCount = static_cast<int16_t>(Energy(me));
    reply.sMaxActionCount = static_cast<int16_t>(MaxEnergy(me));
    reply.nRemineSecond = SecondsToNextEnergy(me);
}

void OnBuyEnergy(Account& me, const C_G_ACTION_PVE_BUY&, G_C_ACTION_PVE_BUY& reply) {
    const CRefItem_Shop& offer = ShopRow(DS::ACTION_PVE_SHOP_ITEM_ID);
    // Tested before paying, so a refused purchase costs nothing. Landing exactly on the limit is
    // allowed.
    Require(Energy(me) + offer.m_nProvideQuantity1 <= ToInt(ACTION_PVE::MAX),
            ErrorNum::OVER_ACTION_PVE);
    reply.ulDia = Pay(me, MONEY_KIND::DIA, offer.m_nBuyPrice)->ulMoney;
    // Read before the goods are added, so the reply can show the amount on both sides of the
    // purchase.
    reply.sPreActionCount = static_cast<int16_t>(me.energy);
    GainGoods(me, offer.m_nProvideItem1, offer.m_nProvideQuantity1);
    reply.sActionCount = static_cast<int16_t>(me.energy);
}

// Matches cost nothing here, so these points are always full.
void OnPvpPoints(Account&, const C_G_ACTION_PVP&, G_C_ACTION_PVP& reply) {
    reply.sActionCount = reply.sMaxActionCount = ToInt(ACTION_PVP::MAX);
}

void OnBuyPvpPoints(Account&, const C_G_PVP_ACTION_POINT_BUY&, G_C_PVP_ACTION_POINT_BUY&) {
    // The points are always reported full, so there is never anything to buy.
    throw Refusal(ErrorNum::EXIST_ACTION);
}

const GameHandlers kHandlers(OnEnergy, OnBuyEnergy, OnPvpPoints, OnBuyPvpPoints);

}  // namespace

void PushEnergy(Account& account) {
    G_C_ACTION_PVE energy;
    OnEnergy(account, {}, energy);
    Push(account, energy);
}

}  // namespace sandbox
