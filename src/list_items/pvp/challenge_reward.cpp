/*
 * Maps a challenge reward's kind and id to a picture, an amount and a details view. IH_ItemC draws
 * a reward and remembers its kind and id, which a tap hands to ShowRewardInfo. The free functions
 * give the small picture, the amount and the details without such a cell. For pictures, a
 * currency's id is first resolved to its type through the goods table, since the kind alone
 * doesn't tell gold from diamonds.
 */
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
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

using BattleServer::ChallengeRewardItem;
using NetDefine::ITEM_BASE;

namespace {

constexpr int kTextGoods = 180184;
// Types of the goods table
constexpr int kGold = 11, kDiamonds = 12;

constexpr engine::Vec2 kItemSize{150, 144}, kGoldSize{126, 126}, kDiamondSize{120, 120};

/// 0 for an id that is not in the table.
int GoodsType(int goods_id) {
    const auto goods = CSingleton<PVPServer::CTableItem_Goods>::Instance().GetRefCard(goods_id);
    return goods ? goods->m_nType : 0;
}

}  // namespace

std::optional<std::string> RewardKindSprite(const ChallengeRewardItem& step) {
    switch (step.m_RewardType) {
        case ITEM_BASE::CARD:
        case ITEM_BASE::ITEM: return QD::UI::IC_CardRandom;
        // Only goods go on below, where the picture depends on the currency.
        case ITEM_BASE::GOODS: break;
        default: return {};
    }
    const int goods = GoodsType(step.m_nProvideItem);
    if (goods == kGold) return QD::UI::CURRENCY_Gold;
    if (goods == kDiamonds) return QD::UI::CURRENCY_Cash;
    // Reached by goods of another type and by an id that the table lacks, whose type is 0.
    return {};
}

std::optional<int> RewardAmount(const ChallengeRewardItem& step) {
    switch (step.m_RewardType) {
        case ITEM_BASE::CARD:
        case ITEM_BASE::GOODS: return step.m_nProvideQuantity;
        case ITEM_BASE::ITEM: break;
        default: return {};
    }
    // The step's own quantity isn't used for a cube: if its table row counts 10, the result is 10
    // whatever the step says.
    const auto cube =
        CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(step.m_nProvideItem);
    if (!cube) return {};
    return cube->m_nCount;
}

void ShowRewardInfo(ITEM_BASE kind, int item_id, int goods_text_id) {
    switch (kind) {
        case ITEM_BASE::GOODS:
            return NL_Simple::ShowBriefText(goods_text_id, NL_Simple::kNoticeSeconds);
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
    // Both layers are reset first, because a card is drawn on sp_Card and sp_Type but a cube or
    // currency on sp_Icon. Without this, a reused cell could show its old picture beside the new
    // one. An id that its table lacks leaves the cell with no new picture, only the count.
    sp_Icon->SetName("");
    ShowEmptyCardIcon(*sp_Card, *sp_Type);
    if (kind == ITEM_BASE::CARD) {
        if (const auto card = CiContainer<DiCard>::Get(itemId))
            ShowCardIcon(*sp_Card, *sp_Type, card);
    } else if (kind == ITEM_BASE::ITEM) {
        if (const auto info = CiContainer<DiInfo>::Get(itemId)) ShowIcon(info->iconName, kItemSize);
    } else if (kind == ITEM_BASE::GOODS) {
        if (GoodsType(itemId) == kGold) ShowIcon(QD::UI::CURRENCY_Gold_Big, kGoldSize);
        if (GoodsType(itemId) == kDiamonds) ShowIcon(QD::UI::CURRENCY_Cash_Big, kDiamondSize);
    }
}

void IH_ItemC::ShowIcon(const std::string& name, engine::Vec2 size) {
    sp_Icon->SetName(name);
    // The size has to follow each name, since cubes, gold and diamonds share this sprite but
    // differ in size.
    sp_Icon->SetSize(size);
}

// The text id takes effect only when the remembered kind is GOODS.
void IH_ItemC::OnClick_Reward() { ShowRewardInfo(type, itemRef, kTextGoods); }
