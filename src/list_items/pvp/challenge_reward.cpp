#include "list_items/pvp/challenge_reward.h"

#include "data/item/item_tables.h"
#include "data/reward/challenge_table.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/shop/cube_preview.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"

using BattleServer::ChallengeRewardItem;
using NetDefine::ITEM_BASE;

namespace {

constexpr int kTextGoods = 180184;
// Types of the goods table
constexpr int kGold = 11, kDiamonds = 12;

std::string GoodsSprite(int goods_id, const char* gold, const char* diamonds) {
    const auto goods = CSingleton<PVPServer::CTableItem_Goods>::Instance().GetRefCard(goods_id);
    const int kind = goods ? goods->m_nType : 0;
    return kind == kGold ? gold : kind == kDiamonds ? diamonds : "";
}

}  // namespace

std::string RewardKindSprite(const ChallengeRewardItem& step) {
    if (step.m_RewardType != ITEM_BASE::GOODS) return QD::UI::IC_CardRandom;
    return GoodsSprite(step.m_nProvideItem, QD::UI::CURRENCY_Gold, QD::UI::CURRENCY_Cash);
}

int RewardAmount(const ChallengeRewardItem& step) {
    if (step.m_RewardType != ITEM_BASE::ITEM) return step.m_nProvideQuantity;
    const auto cube =
        CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(step.m_nProvideItem);
    return cube ? cube->m_nCount : 0;
}

void ShowRewardInfo(ITEM_BASE kind, int item_id, int goods_text_id) {
    switch (kind) {
        case ITEM_BASE::GOODS: return NL_Simple::ShowText(goods_text_id);
        case ITEM_BASE::ITEM:
            return LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::Challenge, item_id});
        case ITEM_BASE::CARD:
            return LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::CARD_INFO, item_id});
        default: return;
    }
}

void IH_ItemC::Describe(engine::Schema<IH_ItemC>& schema) {
    FIELDS(sp_Icon, sp_Card, sp_Type, lb_Count);
    HANDLERS(OnClick_Reward);
}
REGISTER_COMPONENT(IH_ItemC);

void IH_ItemC::SetItem(const ChallengeRewardItem& step) {
    SetItem(step.m_RewardType, step.m_nProvideItem, step.m_nProvideQuantity);
}

void IH_ItemC::SetItem(ITEM_BASE kind, int itemId, int count) {
    itemRef = itemId;
    type = kind;
    lb_Count->SetText(QD::SB::Make("x{0}", count));
    sp_Icon->SetName("");
    ShowEmptyCardIcon(*sp_Card, *sp_Type);
    if (kind == ITEM_BASE::CARD) {
        if (const auto card = CiContainer<DiCard>::Get(itemId))
            ShowCardIcon(*sp_Card, *sp_Type, card);
    } else if (kind == ITEM_BASE::ITEM) {
        if (const auto info = CiContainer<DiInfo>::Get(itemId)) sp_Icon->SetName(info->iconName);
    } else if (kind == ITEM_BASE::GOODS) {
        sp_Icon->SetName(GoodsSprite(itemId, QD::UI::CURRENCY_Gold_Big, QD::UI::CURRENCY_Cash_Big));
    }
}

void IH_ItemC::OnClick_Reward() { ShowRewardInfo(type, itemRef, kTextGoods); }
