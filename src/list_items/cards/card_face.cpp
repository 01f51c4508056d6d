/*
 * Draws a small card from one of two sources, the player's own card or a card in a battle, and
 * remembers which, so that a tap opens the matching information. Filling it from one source drops
 * the record of the other before drawing. Input without a usable table record ends in the empty
 * look. The upgrade mark is worked out again on each draw.
 */
#include "list_items/cards/card_face.h"

#include "app/constants.h"
#include "core/log.h"
#include "data/client/calculator.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/deck/enhance_result.h"
#include "net/protocol/battle/records.h"
#include "net/protocol/game/player_records.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

constexpr char kIncompleteCard[] = "[에러] : 데이터에 문제가 있어..";

}  // namespace

void IH_CardDS::Describe(engine::Schema<IH_CardDS>& schema) {
    FIELDS(sp_Icon, sp_Type, lb_Cost, lb_Level);
    OPTIONAL_FIELDS(go_Upgrade);
    HANDLERS(OnTap_This);
}
REGISTER_COMPONENT(IH_CardDS);

void IH_CardDS::Clear() {
    LocalData = nullptr;
    NetData = nullptr;
    BattleData = nullptr;
    ShowEmptyCardIcon(*sp_Icon, *sp_Type);
    lb_Cost->SetText("");
    lb_Level->SetText("");
    RefreshUpgradeFX();
}

void IH_CardDS::SetData(const OwnedCard& netData) {
    // A null card is an ordinary empty place here and clears without a log line, while an unknown
    // one is logged by the overload below.
    netData ? SetData(CiContainer<DiCard>::Get(netData->nRefID), netData) : Clear();
}

void IH_CardDS::SetData(std::shared_ptr<DiCard> localData, const OwnedCard& netData) {
    if (!localData || !netData) {
        core::LogInfo(kIncompleteCard);
        return Clear();
    }
    LocalData = std::move(localData);
    NetData = netData;
    BattleData = nullptr;
    RefreshData();
}

void IH_CardDS::SetData(const BattleCard& packet) {
    LocalData = packet ? CiContainer<DiCard>::Get(packet->nRefID) : nullptr;
    if (!LocalData) {
        core::LogInfo(kIncompleteCard);
        return Clear();
    }
    // Has to be null before Draw, or the upgrade mark would be judged by the owned card shown
    // before. A battle card therefore has no mark.
    NetData = nullptr;
    BattleData = packet;
    Draw(packet->bEnhance);
}

void IH_CardDS::RefreshData() {
    // Does nothing for a battle card or an empty one, as neither has NetData.
    if (NetData && LocalData) Draw(NetData->bEnhance);
}

// The level is passed in because it comes from a different record for each source. LocalData must
// be set.
void IH_CardDS::Draw(int enhance) {
    ShowCardIcon(*sp_Icon, *sp_Type, LocalData);
    lb_Cost->SetText(core::ToString(CiCalculator::GetCost(*LocalData, enhance)));
    lb_Level->SetText(QD::UI::GetLevelByCardEnhacne(LocalData->grade, enhance));
    RefreshUpgradeFX();
}

void IH_CardDS::RefreshUpgradeFX() {
    // The mark is an optional field, so a card without one skips the work.
    if (!go_Upgrade) return;
    const bool can_rise = NetData && LocalData && NetData->bEnhance < QD::CONST::MaxEnhance;
    // -1 stands for a card that cannot rise: not owned, already at the last level, or without a
    // count for the next one. With a need of 4, the mark appears from the fourth copy on.
    const int needed =
        can_rise ? CiCalculator::GetNeedCount(*LocalData, NetData->bEnhance + 1) : -1;
    go_Upgrade->SetActive(needed >= 0 && NetData->sCount >= needed);
}

// A cleared card has neither record, so a tap on it does nothing.
void IH_CardDS::OnTap_This() {
    if (NetData) {
        LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::TYPE::NETCARD_INFO, NetData});
    } else if (BattleData) {
        LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::TYPE::BATTLECARD_INFO, BattleData});
    }
}
