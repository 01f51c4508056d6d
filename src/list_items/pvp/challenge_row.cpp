/*
 * Draws a challenge from two sources: the network record gives the id and the entry cost, the
 * challenge table gives the name, the required wins and the rewards. SetData checks the table row
 * before it stores the record, so a challenge without a row or without rewards ends up cleared and
 * hidden. The stored record also enables the tap that opens the challenge's details.
 */
#include "list_items/pvp/challenge_row.h"

#include "core/log.h"
#include "data/reward/challenge_table.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/pvp/challenge_reward.h"
#include "lobby/challenge/challenge_info.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"

namespace {

constexpr int kTextWins = 200055;

}  // namespace

void IH_Challenge::Describe(engine::Schema<IH_Challenge>& schema) {
    FIELDS(lb_Title, lb_Win, lb_Cost, sp_RewardIcon, go_Cost, go_Free, it_Item);
    HANDLERS(OnClick_Item);
}
REGISTER_COMPONENT(IH_Challenge);

void IH_Challenge::Clear() {
    cData = nullptr;
    object().SetActive(false);
}

void IH_Challenge::SetData(NetworkLib::Shared<Protocol::CGamePacket::CChallengeMode> data) {
    // The record must not be null, as its id is read at once.
    const auto row = CSingleton<PVPServer::CTableChallenge>::Instance().Find(data->nRefID);
    if (!row) {
        core::LogInfo("data null");
        return Clear();
    }
    if (row->m_listProvideItem.empty()) {
        core::LogError("The challenge {} has no rewards", row->m_nRefID);
        return Clear();
    }
    cData = std::move(data);
    object().SetActive(true);
    lb_Title->SetTextId(row->m_nNameIndex);
    lb_Win->SetText(QD::SB::Make(kTextWins, row->m_nRequireWinCount));
    // The last reward in the list is the one on show. Calling back() relies on the check for an
    // empty list above.
    const auto& prize = row->m_listProvideItem.back();
    const auto amount = RewardAmount(prize);
    // A cube that the item table lacks has no cards to count: the reward and the cost stay as
    // they were.
    if (prize.m_RewardType == NetDefine::ITEM_BASE::ITEM && !amount) return;
    if (const auto sprite = RewardKindSprite(prize)) sp_RewardIcon->SetName(*sprite);
    // The 0 is used only for kinds other than card, goods and item, as an item without an amount
    // has already returned.
    it_Item->SetItem(prize.m_RewardType, prize.m_nProvideItem, amount.value_or(0));
    // A cost of 0 or less counts as free, so exactly one of the two objects is active.
    go_Cost->SetActive(cData->nCost > 0);
    go_Free->SetActive(cData->nCost <= 0);
    lb_Cost->SetText(core::ToString(cData->nCost));
}

void IH_Challenge::OnClick_Item() {
    if (cData) LH_ChallengeInfo::Instance()->Show({cData});
}
