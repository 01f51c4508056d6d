// The replies of the challenge mode.
#include "connection/network_manager.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/challenge/challenge_info.h"
#include "lobby/challenge/challenge_screen.h"
#include "lobby/pvp/matching_screen.h"
#include "lobby/shop/cube_result.h"
#include "net/define/economy_enums.h"
#include "platform/analyzer.h"
#include "ui/popups/gain_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using NetworkLib::Shared;

// Leads the challenge mode from entering it, through its progress and the search for an opponent,
// to the connection and the reward. The challenge screen takes the first two replies, and the
// matching screen takes those about the search. A reward is split by its type into goods, a cube
// or a single card, and each kind has a helper that books the gain before showing it.
void Response_G_C_CHALLENGE_ENTER(const Shared<G_C_CHALLENGE_ENTER>& reply) {
    // First, because a running challenge raises it again.
    HideWaitIndicator();
    LH_Challenge::Instance()->Reveal({reply});
}
REGISTER_REPLY(G_C_CHALLENGE_ENTER);

void Response_G_C_CHALLENGE_PROC(G_C_CHALLENGE_PROC& reply) {
    if (const auto popup = LH_ChallengeInfo::IfActive()) popup->Hide();
    // `ulGoods` is the balance after the step, not a price. If it equals the cached one, nothing
    // was paid and no spending is recorded.
    if (reply.Dia->ulGoods != NiStub_G2C::MyCash_RP.Value())
        SpendDiamonds(reply.Dia->ulGoods, {"challenge", "start"});
    LH_Challenge::Instance()->SetDetail(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_CHALLENGE_PROC);

// The arguments name what was gained, so the mode it came from is set separately, before the popup
// opens.
void ShowGain(const Args& gain) {
    LH_GetItem::Instance()->openType = LH_GetItem::CHALLENGE;
    LH_GetItem::Instance()->Show(gain);
}

// The goods are booked whatever their kind, but just these three kinds raise a popup. It gets
// `nAddGoods`, the amount added.
void ReceiveGoods(const CGoodsAddInfo& goods) {
    SetGoods(goods);
    switch (static_cast<NetDefine::GOODS_TYPE>(goods.nGoodsType)) {
        case NetDefine::GOODS_TYPE::GOLD: return ShowGain({LH_GetItem::GOLD, goods.nAddGoods});
        case NetDefine::GOODS_TYPE::DIA: return ShowGain({LH_GetItem::DIA, goods.nAddGoods});
        case NetDefine::GOODS_TYPE::PVE_ACTION:
            return ShowGain({LH_GetItem::ACTIONPOINT, goods.nAddGoods});
        default: return;
    }
}

// The cards are added first, which tells which of them are new. The result screen is then opened
// for a challenge before it is given the cards to reveal.
void ReceiveCube(const NetworkLib::List<CInvenCardInfo>& cards) {
    const NewCardIds new_cards = GainCubeCards(cards, {"challenge", "cube open"});
    LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::Challenge});
    LH_ShopResult::Instance()->Reveal({cards, new_cards});
    CiAnalyzer::Analyzer_Cube_Open();
}

void ReceiveCard(const CInvenCardAddInfo& card) {
    // An empty id has no card to grant; the popup still appears, as it needs just the reference id
    // and the count.
    if (card.oiCardIdx != ObjectId()) GrantCard(card, {"challenge", "receive"});
    ShowGain({LH_GetItem::CARD, card.nRefID, card.sAddCount});
}

void Response_G_C_CHALLENGE_REWARD(G_C_CHALLENGE_REWARD& reply) {
    // Hidden before the switch, so that no branch has to do it, not even the default.
    HideWaitIndicator();
    switch (static_cast<NetDefine::ITEM_BASE>(reply.nRewardType)) {
        case NetDefine::ITEM_BASE::GOODS: return ReceiveGoods(*reply.Goods);
        case NetDefine::ITEM_BASE::ITEM: return ReceiveCube(reply.listCubeCard);
        case NetDefine::ITEM_BASE::CARD: return ReceiveCard(*reply.Card);
        default: return;
    }
}
REGISTER_REPLY(G_C_CHALLENGE_REWARD, .tag = "[Web] : Response_G_C_CHALLENGE_REWARD = ");

void Response_G_C_CHALLENGE_MATCH_REG(G_C_CHALLENGE_MATCH_REG& reply) {
    // Finding no opponent is tested before the general check, which would otherwise report it as
    // an ordinary error.
    if (reply.sError == Protocol::ErrorNum::FAIL_PVP_MATCH) return LH_Matching::FailMatching();
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);
    LH_Matching::Instance()->Show({LH_Matching::Opentype::Challenge});
}
REGISTER_REPLY(G_C_CHALLENGE_MATCH_REG, .own_errors = true);

void Response_G_C_CHALLENGE_MATCH_CANCEL(G_C_CHALLENGE_MATCH_CANCEL&) {
    LH_Matching::Instance()->CancelMatching();
}
REGISTER_REPLY(G_C_CHALLENGE_MATCH_CANCEL);

void Response_G_C_CHALLENGE_CONNECT_START(const Shared<G_C_CHALLENGE_CONNECT_START>& reply) {
    // The key, the place and the opponent's details are all stored before `Connect_Challenge`, so
    // that they are ready once the connection begins.
    CiNetworkMgr::pvpValidKey = reply->nPvpValidKey;
    NiStub_G2C::WhereAmI = QD::StayWhere::Challenge;
    NiStub_G2C::YourNick = reply->strOtherNickName;
    NiStub_G2C::YourClan = reply->strOtherClanName;
    NiStub_G2C::YourClanMarkID = reply->nOtherClanMarkId;
    LH_Matching::Instance()->SetMatchingChallenge(reply->strOtherNickName);
    CiNetworkMgr::Connect_Challenge(reply);
}
REGISTER_REPLY(G_C_CHALLENGE_CONNECT_START);

}  // namespace
