// The replies about cards, decks and the item list.
#include "core/log.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/challenge/challenge_screen.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "net/protocol/game_messages.h"
#include "platform/analyzer.h"

namespace {

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;

// Applies the server's answers about cards and decks to the player cache and then to the screens
// that show them. A reply that changes a card updates its cached record before the deck editor and
// the other screens are refreshed, so that they are handed the new values. The deck previews of
// the PvP, stage and challenge screens go through one helper that skips a screen that is not
// active. Several replies need no more than hiding the wait indicator, or nothing at all.
void RefreshDeckPreviews() {
    if (LH_PVP::IfActive()) GH_PVPMain::Instance()->RefreshDeck();
    if (const auto stage = LH_StageInfo::IfActive()) stage->RefreshDeck();
    if (const auto challenge = LH_Challenge::IfActive()) challenge->RefreshDeck();
}

void Response_G_C_INVEN_CARD(G_C_INVEN_CARD&) {}
REGISTER_REPLY(G_C_INVEN_CARD);

void Response_G_C_INVEN_CARD_DECK(G_C_INVEN_CARD_DECK&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_INVEN_CARD_DECK);

void Response_G_C_CHARACTER_REMOVE(G_C_CHARACTER_REMOVE&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_CHARACTER_REMOVE);

void Response_G_C_INVEN_ITEM(G_C_INVEN_ITEM&) {}
REGISTER_REPLY(G_C_INVEN_ITEM);

void Response_G_C_INVEN_ITEM_COMPOUND(G_C_INVEN_ITEM_COMPOUND&) {}
REGISTER_REPLY(G_C_INVEN_ITEM_COMPOUND, .own_errors = true);

void Response_G_C_CARD_MAIN_DECK_SAVE(G_C_CARD_MAIN_DECK_SAVE& reply) {
    // A deck that is already the main one needs neither a write nor a redraw.
    if (reply.sMainDeck == NiStub_G2C::UserInfo->sMainDeck) return;
    // An index without a deck is logged and goes no further, so the cached main deck stays valid.
    if (!NiStub_G2C::IsDeckIndex(reply.sMainDeck))
        return core::LogError("There is no deck {}", reply.sMainDeck);
    NiStub_G2C::UserInfo->sMainDeck = reply.sMainDeck;
    if (const auto home = LH_Main::Instance()) home->RefreshMainDeck();
}
REGISTER_REPLY(G_C_CARD_MAIN_DECK_SAVE,
               .details = LOG_DETAILS(G_C_CARD_MAIN_DECK_SAVE, " : {0}", reply.sMainDeck));

// The reply's content is not read; the screens are just told to draw their decks again.
void Response_G_C_INVEN_CARD_SAVE(G_C_INVEN_CARD_SAVE&) {
    if (const auto home = LH_Main::Instance()) home->RefreshMainDeck();
    RefreshDeckPreviews();
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_INVEN_CARD_SAVE);

void Response_G_C_ENHANCE_ENTER(G_C_ENHANCE_ENTER& reply) {
    core::LogError("deprecated - [Web] : G_C_ENHANCE_ENTER = {}", core::ToString(reply.sError));
    if (!Succeeded(reply)) NiStub_G2C::ShowError_Simple(reply.sError);
}
REGISTER_REPLY(G_C_ENHANCE_ENTER, .own_log = true, .own_errors = true);

void Response_G_C_ENHANCE_SELECT(G_C_ENHANCE_SELECT& reply) {
    // INVALID_ENHANCE_INFO ends as quietly as a success here, while `FailEnhancement` does show
    // it.
    if (Succeeded(reply) || reply.sError == ErrorNum::INVALID_ENHANCE_INFO)
        return HideWaitIndicator();
    NiStub_G2C::ShowError_Simple(reply.sError);
}
REGISTER_REPLY(G_C_ENHANCE_SELECT, .own_errors = true);

// The null card releases an open result popup from its wait before the error is shown.
void FailEnhancement(ErrorNum error) {
    if (const auto popup = LH_EnhanceResult::IfActive()) popup->SetNetData(nullptr);
    NiStub_G2C::ShowError_Simple(error);
}

void Response_G_C_ENHANCE_START(G_C_ENHANCE_START& reply) {
    if (!Succeeded(reply)) return FailEnhancement(reply.sError);
    // The price is the cached gold less the reply's, so this runs before the cache is set. With
    // 5000 cached and 4200 in the reply, 800 is reported as spent and 4200 as left.
    CiAnalyzer::Analyzer_Economy_Sink(
        "barracks", "upgrade", "gold",
        static_cast<int>(NiStub_G2C::MyGold_RP.Value() - reply.ulGold),
        static_cast<int>(reply.ulGold));
    NiStub_G2C::MyGold_RP.Set(reply.ulGold);
    const OwnedCard card = NiStub_G2C::GetInvenCard(reply.oiSelectedCardIdx);
    // The gold has been updated by now and stays so, even if the card is missing from the cache.
    if (!card) {
        core::LogError("G_C_ENHANCE_START : 인벤에 없는 카드가 강화됨!!");
        return FailEnhancement(ErrorNum::INVALID_ENHANCE_INFO);
    }
    // Taken before `sCount` is overwritten, and negative when copies were used up: from 12 to 2
    // gives -10.
    const int count_change = reply.sCount - card->sCount;
    card->bEnhance = reply.bEnhance;
    card->sCount = reply.sCount;
    LH_EnhanceResult::Instance()->SetNetData(card);
    LH_Deck::Instance()->RefreshCard(card);
    LH_Main::Instance()->RefreshMainDeckCard(card);
    RefreshDeckPreviews();
    CiAnalyzer::Analyzer_Card_Upgrade(reply, count_change);
}
// The enhancement popup waits for it behind its overlay.
REGISTER_REPLY(G_C_ENHANCE_START, .own_errors = true, .vital = true);

void Response_G_C_DECOMPOSITION_START(const NetworkLib::Shared<G_C_DECOMPOSITION_START>& reply) {
    LH_Deck& editor = *LH_Deck::Instance();
    editor.dlg_CardD->Play_FX(true);
    // The cache is written first, because the editor is refreshed with the record that
    // `GetInvenCard` reads back from it.
    NiStub_G2C::SetInvenCard(*reply->CardRet);
    CiAnalyzer::Analyzer_Card_Get("pve", "receive", *reply->CardRet);
    editor.RefreshCard(NiStub_G2C::GetInvenCard(reply->CardRet->oiCardIdx));
    editor.dlg_CardD->Result_Break(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_DECOMPOSITION_START);

}  // namespace
