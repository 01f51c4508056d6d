/*
 * Draws one achievement from a server record or from its table record alone, and carries the claim
 * of its reward. Both ways of filling the row set the two state flags first and then draw, because
 * the colours, the icon and the button are all chosen from those flags. A tap hands the row to the
 * achievement screen and then starts the claim. The reply either refills the row with the next
 * step or marks it as done.
 */
#include "list_items/achievements/achievement_row.h"

#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "list_items/rewards/reward_icon.h"
#include "lobby/achievements/achievement_screen.h"
#include "lobby/shop/cube_preview.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/widget_styling.h"

using namespace Protocol::CGamePacket;

namespace {

using namespace QD::UI;
using NetDefine::ITEM_BASE;

// Opacities for an achievement that is not complete, written on a scale of 255: about 0.49 for the
// reward count and 0.15 for the button's caption.
constexpr float kUnearnedCountAlpha = 125 / 255.f;
constexpr float kUnearnedCaptionAlpha = 38 / 255.f;

}  // namespace

void ClaimAchievement(ObjectId id, int reward_type) {
    if (reward_type == ITEM_BASE::ITEM) {
        LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::Achieve, id});
    } else {
        NiProxy_C2G::Request_C_G_ACHIEVE_REWARD(id);
    }
}

void LogAchievementTableError() { core::LogError("업적테이블 오류!"); }

void IH_Achieve::Describe(engine::Schema<IH_Achieve>& schema) {
    FIELDS(go_Complete, go_Accept, go_Accept_FX, bt_this, bc_this, lb_Title, lb_info, pb_Rate,
           lb_Rate, lb_Accept, sp_Accept, lb_RewardCount, sp_Reward, sp_RewardType);
    HANDLERS(OnClick_Accept);
}
REGISTER_COMPONENT(IH_Achieve);

// A missing table record returns before any member changes, so the row goes on showing what it
// held.
void IH_Achieve::SetData(const Shared<CAchieve>& packet, int cnt) {
    const auto record = CiContainer<DiAchieve>::Get(packet->nAchieveRefID);
    if (!record) return LogAchievementTableError();
    NetData = packet;
    data = record;
    curcnt = cnt;
    isReady = packet->bComplete;
    IsAccepted = packet->bReward;
    // A complete achievement shows its target on both sides, whatever count the server sent: with
    // a target of 10 it reads 10/10.
    lb_Rate->SetText(QD::SB::Make("{0}{1}/{2}{3}", TC_DFEDFFFF,
                                  isReady ? data->missionCnt : packet->nAchieveCmplCount,
                                  TC_88A8D8FF, data->missionCnt));
    Draw(cnt, packet->nAchieveCmplCount);
}

// NetData and curcnt keep their old values here. With isReady false, OnClick_Accept returns before
// it can use them.
void IH_Achieve::SetData(const std::shared_ptr<DiAchieve>& record) {
    if (!record) return LogAchievementTableError();
    data = record;
    isReady = IsAccepted = false;
    lb_Rate->SetText(QD::SB::Make("{0}{1}{2}/{3}", TC_DFEDFFFF, 0, TC_88A8D8FF, data->missionCnt));
    Draw(1, 0);
}

void IH_Achieve::Draw(int step, int count_done) {
    lb_Title->SetText(QD::SB::Make(data->NameIndex, step));
    lb_info->SetText(QD::SB::Make(data->ContentsIndex, data->missionCnt));
    // The bar takes a fraction, so 3 of 12 gives 0.25. The lower bound of 1 keeps a target of 0
    // from dividing by zero.
    pb_Rate->SetValue(static_cast<float>(count_done) / std::max(data->missionCnt, 1));
    pb_Rate->Foreground().SetName(isReady ? BAR_ARCHIVE_ON : BAR_ARCHIVE_OFF);
    DrawReward();
    DrawButton();
}

void IH_Achieve::DrawReward() {
    lb_RewardCount->SetText(QD::SB::Make("x{0}", data->ItemCnt));
    lb_RewardCount->SetAlpha(isReady ? 1 : kUnearnedCountAlpha);
    // Both names are emptied first, so that the early returns below leave no icon from the
    // achievement shown before.
    sp_Reward->SetName("");
    sp_RewardType->SetName("");

    const auto kind = static_cast<ITEM_BASE>(data->RewardType);
    if (kind == ITEM_BASE::NONE) return;
    const auto item = CSingleton<PVPServer::CTableItem_Item>::Instance().Find(data->RefItemID);
    // An item needs its table row for the grade used below, so a missing row fails before any icon
    // is drawn. Other kinds fail only when DrawRewardIcon does.
    if ((kind == ITEM_BASE::ITEM && !item) ||
        !DrawRewardIcon(kind, data->RefItemID, *sp_Reward, *sp_RewardType)) {
        return core::LogError("아이템 테이블 오류 : {}", data->RefItemID);
    }
    if (kind == ITEM_BASE::ITEM) sp_RewardType->SetName(GetSpriteNameByCardGrade(item->m_nGrade));
    // Runs last because it replaces the frame already chosen: an unearned reward hides its grade.
    if (!isReady) sp_RewardType->SetName(IT_OffCard);
    SetGraySprite(*sp_Reward, !isReady);
}

void IH_Achieve::DrawButton() {
    // The button has three looks: dimmed and disabled while incomplete, lit with its effect when
    // claimable, and replaced by go_Complete once claimed.
    const bool claimable = isReady && !IsAccepted;
    go_Complete->SetActive(IsAccepted);
    go_Accept->SetActive(!IsAccepted);
    go_Accept_FX->SetActive(claimable);
    bt_this->SetEnabled(claimable);
    bc_this->SetEnabled(claimable);
    SetUIButtonSprite(*sp_Accept, isReady ? SN_button_s_01 : SN_button_s_01_off);
    lb_Accept->SetAlpha(isReady ? 1 : kUnearnedCaptionAlpha);
}

void IH_Achieve::OnClick_Accept() {
    if (!isReady || IsAccepted) return;
    // The screen is given this row before the request goes out, so it is already known when the
    // reply comes.
    LH_Achieve::Instance()->AwaitReward(*this);
    ClaimAchievement(NetData->AchieveIdx, data->RewardType);
}

void IH_Achieve::Accept(const G_C_ACHIEVE_REWARD& receive) {
    if (IsAccepted) return;
    const auto& next = receive.NextNormalAchieve;
    // The table is checked here because SetData would return early on an unknown record and leave
    // the row claimable. Such a step ends the chain instead. Otherwise a row at step 2 becomes
    // step 3, with its flags taken from the new record.
    if (next && CiContainer<DiAchieve>::Get(next->nAchieveRefID)) return SetData(next, curcnt + 1);
    IsAccepted = true;
    DrawButton();
}
