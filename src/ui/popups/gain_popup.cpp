/*
 * Turns whatever the caller hands over, a server reply, an amount or a card id with a count, into
 * one `Gain` and plays its reveal. The `GainOf` overloads each read one kind of record, and the
 * one for `Args` picks among them by the type in the first argument. `Show` fills the widgets from
 * the result and lets `SetFlip` start the effect; `Update` then uncovers the icon when `flipTime`
 * has passed.
 */
#include "ui/popups/gain_popup.h"

#include "core/format.h"
#include "engine/templates/schema.h"
#include "lobby/challenge/challenge_screen.h"
#include "net/define/economy_enums.h"
#include "net/protocol/game_messages.h"
#include "toolkit/toolkit.h"
#include "ui/gain.h"

namespace {

using namespace Protocol::CGamePacket;
using NetDefine::GOODS_TYPE;
using NetDefine::REWARD_GOODS_TYPE;

// How long the opening effect plays before the icon appears.
constexpr float kFlipSeconds = 0.2f;

std::optional<Gain> GainOf(const CGoodsAddInfo& goods) {
    return Gain::OfGoods(goods.nGoodsType, goods.nAddGoods);
}
std::optional<Gain> GainOf(const CInvenCardInfo& card) {
    return Gain::OfCard(card.nRefID, card.sCount);
}
std::optional<Gain> GainOf(const CInvenCardAddInfo& card) {
    return Gain::OfCard(card.nRefID, card.sAddCount);
}
std::optional<Gain> GainOf(const CInvenItemInfo& item) {
    return Gain::OfItem(item.nRefID, item.nCount);
}

/// A reward carries a record of each kind, and says which of them counts.
std::optional<Gain> RewardOf(int kind, const auto& card, const auto& item, const auto& goods) {
    // Only the record that the kind names is dereferenced. An unknown kind gives no gain, and
    // `Show` then closes the dialog.
    if (kind == REWARD_GOODS_TYPE::CARD) return GainOf(*card);
    if (kind == REWARD_GOODS_TYPE::ITEM) return GainOf(*item);
    return kind == REWARD_GOODS_TYPE::GOODS ? GainOf(*goods) : std::nullopt;
}

std::optional<Gain> GainOf(const Args& args) {
    switch (args.Get(0, LH_GetItem::NONE)) {
        case LH_GetItem::ACHIEVE: {
            const auto reply = args.Get<Shared<G_C_ACHIEVE_REWARD>>(1);
            return RewardOf(reply->bRewardType, reply->RewardCard, reply->RewardItem,
                            reply->RewardGoods);
        }
        case LH_GetItem::STARCOLLECT: {
            const auto reply = args.Get<Shared<G_C_CHAPTER_REWARD_START>>(1);
            return RewardOf(reply->nGoodsType, reply->CardInfo, reply->ItemInfo, reply->GoodsInfo);
        }
        case LH_GetItem::BREAK: {
            const auto reply = args.Get<Shared<G_C_DECOMPOSITION_START>>(1);
            // The grade comes from the particle record, but the amount from the reply itself.
            return Gain::OfParticles(reply->ParticleRet->bGrade, reply->nAddParticleCount);
        }
        case LH_GetItem::MANUFACTURE:
            return GainOf(*args.Get<Shared<G_C_SHOP_BUY_LAB>>(1)->AddCard);
        case LH_GetItem::USE: return GainOf(*args.Get<Shared<G_C_ARMORY_USE>>(1)->GoodsInfo);
        case LH_GetItem::GOLD: return Gain::OfGoods(ToInt(GOODS_TYPE::GOLD), args.Get<int>(1));
        case LH_GetItem::DIA: return Gain::OfGoods(ToInt(GOODS_TYPE::DIA), args.Get<int>(1));
        case LH_GetItem::ACTIONPOINT:
            return Gain::OfGoods(ToInt(GOODS_TYPE::PVE_ACTION), args.Get<int>(1));
        case LH_GetItem::CARD: return Gain::OfCard(args.Get<int>(1), args.Get<int>(2));
        // `NONE` and `CHALLENGE` land here too: they carry nothing to reveal.
        default: return std::nullopt;
    }
}

}  // namespace

void LH_GetItem::Describe(engine::Schema<LH_GetItem>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(wg_Icon, sp_Type, sp_Icon, lb_Count, lb_Msg, fxOpenList, fxAuraList);
    HANDLERS(OnClick_OK);
}
REGISTER_COMPONENT(LH_GetItem);

void LH_GetItem::Show(const Args& args) {
    const std::optional<Gain> gain = GainOf(args);
    NIWindow::Show(args);
    // The window is already open at this point, so it has to be hidden again, which also resets
    // `openType`.
    if (!gain) return Hide();
    sp_Icon->SetName(gain->icon);
    sp_Type->SetName(gain->frame);
    lb_Msg->SetText(gain->message);
    lb_Count->SetText(core::Format("x{0}", gain->count));
    SetFlip(gain->grade);
}

void LH_GetItem::Hide(const Args& args) {
    // The dialog is reused: a `CHALLENGE` left here would make the next reveal's OK continue a
    // challenge.
    openType = NONE;
    NIWindow::Hide(args);
}

void LH_GetItem::OnClick_OK() {
    const auto challenge = LH_Challenge::Instance();
    // Must come before `Hide`, which resets the `openType` tested here.
    if (openType == CHALLENGE && challenge) challenge->RewardResult();
    Hide();
}

void LH_GetItem::SetFlip(int grade) {
    wg_Icon->SetAlpha(0);
    for (const auto& effect : fxOpenList) effect->SetActive(false);
    for (const auto& effect : fxAuraList) effect->SetActive(false);
    flipTime = engine::Time::Unscaled() + kFlipSeconds;

    // Auras start at grade 2, opening effects at grade 1. Grade 3 takes aura 1 and opening effect
    // 2; grade 1 gives index -1, so it has no aura and takes opening effect 0.
    const bool has_aura = core::HasIndex(fxAuraList, grade - 2);
    fxOpenList.at(has_aura ? grade - 1 : 0)->SetActive(true);
    selectedAura = has_aura ? fxAuraList[grade - 2] : nullptr;
}

void LH_GetItem::Update() {
    if (!flipTime || engine::Time::Unscaled() < *flipTime) return;
    // Clearing the time makes the reveal happen once per `SetFlip`.
    flipTime.reset();
    wg_Icon->SetAlpha(1);
    if (selectedAura) selectedAura->SetActive(true);
}
