// What the answers to each question do.
#include "app/game_manager.h"
#include "app/patch/updater.h"
#include "battle_client/battle_info.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/dialogs/pause_dialog.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "core/settings.h"
#include "data/client/recipe_records.h"
#include "data/client/stage_records.h"
#include "engine/services/device.h"
#include "handlers/game_handlers.h"
#include "list_items/shop/lab_item.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/mail/mailbox.h"
#include "lobby/pvp/matching_screen.h"
#include "lobby/settings/settings_screen.h"
#include "lobby/shop/bundle_offer.h"
#include "lobby/shop/cube_preview.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game_messages.h"
#include "platform/analyzer.h"
#include "platform/service_manager.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;
using NetDefine::GAME_MODE;
using NetDefine::PVP_PERMISSION;
using Proxy = NiProxy_C2G;

namespace {

constexpr int kPurchaseMailTab = 0;

/// Sends a request behind the wait indicator, which its reply hides. The arguments are read first,
/// so a bad one leaves no indicator up.
void Await(auto request, const auto&... arguments) {
    MeGM::ResponseWait()->Show();
    request(arguments...);
}

// A reset without a diamond price counts as 0 and passes. If the balance is too small,
// `RequireDiamonds` has already put the offer to buy diamonds on screen, so the caller just
// leaves.
bool CanPayReset(int reset_item) {
    return NL_YN::RequireDiamonds(NL_YN::DiamondPriceOfReset(reset_item).value_or(0));
}

void OpenShop(LH_Shop::Category category) {
    // The shop opens with the other windows cleared away, not on top of the screen that asked.
    NUStack::PopAll();
    LH_Shop::Instance()->Show({category});
}

// Shared by the ways of giving up a battle. It closes the pause dialog, drops the own Queen's life
// to 0 on this client and tells the battle server that the match is over.
void Surrender() {
    MeGM::ResponseWait()->Show();
    if (const auto pause = DH_Pause::IfActive()) pause->Hide();
    const auto own = BiBattleInfo::FindHQ(BiBattleInfo::GetMyTeamIndex());
    // A Queen who is already below 1 is left as she is.
    if (own && own->GetQueenLife() >= 1) own->SetQueenLife(0);
    NiProxy_C2PVP::Send_C_PVP_MATCH_END();
}

std::string GameKey(const auto& connect_info) {
    // Without connection details the report still goes out, with an empty key.
    return connect_info ? connect_info->nGameKey.ToString() : "";
}

void SurrenderStage() {
    Surrender();
    // The surrender has been sent by now; without a current stage only the report is dropped.
    if (!BiBattleInfo::curStage) return;
    CiAnalyzer::Analyzer_PVE_Abandon(std::to_string(BiBattleInfo::curStage->refID),
                                     NiStub_G2C::MyLevel_RP.Value(),
                                     GameKey(CiNetworkMgr::SingleConnectInfo));
}

// The key is passed in because a challenge keeps its connection details apart from those of other
// matches.
void SurrenderMatch(const std::string& game_key) {
    Surrender();
    const CUserInfo& user = *NiStub_G2C::UserInfo;
    CiAnalyzer::Analyzer_PVP_Abandon(user.bLeague, NiStub_G2C::MyLevel_RP.Value(), user.nPvpPoint,
                                     game_key);
}

void CancelDownload() { CiUpdater::Instance()->Cancel(); }

// Does not cancel anything yet: the updater is cancelled when the player closes this notice, in
// `NL_Simple::Hide`.
void DeclineDownload() { NL_Simple::Instance()->Show({NL_Simple::RESOURCE_DOWNLOAD_ALERT}); }

}  // namespace

// On false the question dialog has been opened again with the offer to buy diamonds, so the caller
// must send nothing and must not hide the dialog afterwards. A price of 0 passes with any balance.
bool NL_YN::RequireDiamonds(uint64_t price) {
    if (NiStub_G2C::MyCash_RP.Value() >= price) return true;
    Instance()->Show({Q_BUY_CASH});
    return false;
}

void NL_YN::OnClick_Yes() {
    // Comes before the answer is carried out, because the answer may show this same dialog again,
    // as `RequireDiamonds` does. The type and the parameters are read after this, so hiding must
    // leave them in place.
    Hide();
    // Each group returns true if the question is one of its own, and the chain stops there. A new
    // question needs a case in just one group.
    if (ConfirmSystem() || ConfirmPurchase() || ConfirmPlay() || ConfirmMailAction() ||
        ConfirmWarehouseAction() || ConfirmFriendAction() || ConfirmClanAction())
        return;
    ConfirmLeaving();
}

// Like the other groups, returns whether the question belongs here, not whether the action
// succeeded.
bool NL_YN::ConfirmSystem() {
    switch (openType) {
        case Q_QUIT_APPLICATION: MeGM::Quit(); break;
        case Q_LOGOUT: SDKManager::Instance()->Logout(); break;
        case Q_LANGUAGE_CHANGE: LH_Setting::Instance()->ChangeLang(param1.As<std::string>()); break;
        case Q_MARKET_UPDATE:
            engine::Device::OpenStorePage("market://details?id=" +
                                          core::Settings::Current().Text("platform.package_id"));
            break;
        case Q_FAIL_DOWNLOAD:
        case Q_FAIL_DOWNLOAD_BYDEVICE: CancelDownload(); break;
        case Q_DOWNLOAD_RESOURCE:
            // Only notes the decision on the updater; no download is started from here.
            CiUpdater::Instance()->DownloadState = CiUpdater::Decision::Download;
            CiAnalyzer::Analyzer_Asset_Download_Start();
            break;
        default: return false;
    }
    return true;
}

bool NL_YN::ConfirmPurchase() {
    // Read before the switch, so `UserInfo` must be set for any answer that gets past
    // `ConfirmSystem`, not just for the resets.
    const auto& resets = NiStub_G2C::UserInfo->ResetItem;
    switch (openType) {
        case Q_BUY_GOLD: OpenShop(LH_Shop::Category::Gold); break;
        case Q_BUY_CASH: OpenShop(LH_Shop::Category::Cash); break;
        case Q_BUY_ENERGY:
            // The first parameter is the price. It serves only this check, as the request carries
            // no amount.
            if (RequireDiamonds(param1.As<uint64_t>())) Proxy::Request_C_G_ACTION_PVE_BUY();
            break;
        case Q_RESET_AUTOREWARD:
            if (CanPayReset(resets->nRefAutoGameInitItem))
                Await(Proxy::Request_C_G_SINGLE_DROP_ENABLE_INIT, param1.As<ObjectId>());
            break;
        case Q_LAB_REFRESH:
            if (CanPayReset(resets->nRefManufactureInitItem))
                Await(Proxy::Request_C_G_SHOP_LAB_REFRESH);
            break;
        case Q_LAB_CREATE: {
            const auto row = param1.As<engine::Ref<IH_Lab>>();
            // The shop's list can be filled again while the question is open, and a row that was
            // cleared by it no longer offers anything.
            if (!row || !row->NetData || !row->LocalData) break;
            // The price and the offer are read from the row now, at the answer, and not from when
            // the question was asked.
            if (RequireDiamonds(row->LocalData->needItemCount))
                Await(Proxy::Request_C_G_SHOP_BUY_LAB, row->NetData->nRefID);
            break;
        }
        case Q_SHOP_BUY_GOLD:
            // The second parameter is the price, the first names the goods to buy.
            if (RequireDiamonds(param2.As<uint64_t>()))
                Await(Proxy::Request_C_G_SHOP_BUY_GOODS, param1.As<int>(), std::nullopt,
                      std::nullopt);
            break;
        case Q_SHOP_BUY_CASH:
            // No diamonds are checked here: this request only asks the server whether the product
            // can be bought.
            Await(Proxy::Request_C_G_SHOP_CHECK_CASH_PURCHASABLE, param1.As<std::string>(),
                  param2.As<int>(), param3.As<ObjectId>());
            break;
        case Q_PVP_REWARD_RECOVERY: Await(Proxy::Request_C_G_PVP_ACTION_POINT_BUY); break;
        case Q_PVP_REWARD_USEDIA:
            MeGM::ResponseWait()->Show();
            // No request is sent from here. The result screen gets the first parameter as it came,
            // with the wait indicator already up.
            LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::PVPReward, param1, true});
            break;
        default: return false;
    }
    // Also true when the diamonds did not suffice. The dialog may by then hold the question about
    // buying some, and the later groups must not take that for the one just answered.
    return true;
}

bool NL_YN::ConfirmPlay() {
    switch (openType) {
        case Q_NEED_CARD_EMPTY:
            // The stage screen may have been closed since the question was asked; then nothing
            // starts.
            if (const auto stage = LH_StageInfo::IfActive()) stage->OnClick_Start_Force();
            break;
        case Q_PVE_PRACTICE_START:
            Await(Proxy::Request_C_G_SINGLE_REG, param1.As<int>(), param2.As<int>(),
                  GAME_MODE::SINGLE_PRACTICE);
            break;
        case Q_PVP_TRAINING_START:
            // Uses the same request as practice. The mode tells them apart, and training sends 0
            // for both numbers.
            Await(Proxy::Request_C_G_SINGLE_REG, 0, 0, GAME_MODE::SINGLE_TRAINING);
            break;
        case Q_PVP_REWARD_FULL: Await(Proxy::Request_C_G_PVP_MATCH_REG); break;
        case Q_PVP_ACTIVATE_CUBE:
            Await(Proxy::Request_C_G_PVP_ACTIVATE_REWARD, param1.As<ObjectId>());
            break;
        default: return false;
    }
    return true;
}

bool NL_YN::ConfirmMailAction() {
    switch (openType) {
        case Q_MAIL_GET_ONE:
            Await(Proxy::Request_C_G_POST_REWARD_RECV, param1.As<ObjectId>());
            break;
        case Q_MAIL_GET_ALL: Await(Proxy::Request_C_G_POST_REWARD_ALL_RECV); break;
        case Q_MAIL_DELETE_ONE:
            Await(Proxy::Request_C_G_POST_FRIEND_DELETE, param1.As<ObjectId>());
            break;
        case Q_MAIL_DELETE_ALL: Await(Proxy::Request_C_G_POST_FRIEND_ALL_DELETE); break;
        case Q_CASH_MAIL_GET_ALL: Await(Proxy::Request_C_G_POST_CASH_ALL_RECV); break;
        case Q_OVER_POST_CASH_COUNT:
        case Q_IAP_COMPLETE:
            // As a popup, the offer would lie over the mailbox.
            if (const auto offer = LH_ShopBundleEvent::IfActive()) offer->Hide();
            LH_Mail::Instance()->Show({kPurchaseMailTab});
            break;
        default: return false;
    }
    return true;
}

bool NL_YN::ConfirmWarehouseAction() {
    switch (openType) {
        case Q_BREAK_ALL: {
            const auto card = param1.As<CInvenCardInfo>();
            // Sends the count from the record itself, so the whole stack goes; selling below does
            // the same.
            Await(Proxy::Request_C_G_DECOMPOSITION_START, card.oiCardIdx, card.sCount);
            break;
        }
        case Q_SELL_ALL: {
            const auto item = param1.As<CInvenItemInfo>();
            Await(Proxy::Request_C_G_ARMORY_SELL, item.oiItemIdx, item.nCount);
            break;
        }
        case Q_USE_ITEM:
            // Sends no count, unlike selling.
            Await(Proxy::Request_C_G_ARMORY_USE, param1.As<CInvenItemInfo>().oiItemIdx);
            break;
        default: return false;
    }
    return true;
}

bool NL_YN::ConfirmFriendAction() {
    switch (openType) {
        case Q_FRIEND_DELETE:
            Await(Proxy::Request_C_G_FRIEND_DEL, param1.As<CPlayerInfo>().UserIdx);
            break;
        case Q_FRIEND_MSG:
            // Goes out without the wait indicator, unlike its neighbours.
            Proxy::Request_C_G_POST_FRIEND_SEND(param1.As<CPlayerInfo>().UserIdx,
                                                param2.As<std::string>(), param3.As<std::string>());
            break;
        case Q_FRIEND_MATCH:
            Await(Proxy::Request_C_G_FRIEND_MATCH_RES_FROM, PVP_PERMISSION::ACCEPT,
                  param1.As<G_C_FRIEND_MATCH_REQ_TO>());
            // Marks the matching screen as opened by the answer to a friend's invitation. There
            // may be no such screen, hence the test.
            if (const auto matching = LH_Matching::Instance())
                matching->type = LH_Matching::Opentype::FriendRes;
            // Takes down the indicator that `Await` has just raised, without waiting for a reply.
            MeGM::ResponseWait()->Hide();
            break;
        default: return false;
    }
    return true;
}

bool NL_YN::ConfirmClanAction() {
    switch (openType) {
        case Q_CLAN_JOIN_FREE:
        case Q_CLAN_JOIN_WAIT:
            Await(Proxy::Request_C_G_CLAN_JOIN_REQ, param1.As<G_C_CLAN_INFO>().ClanInfo->ClanIdx);
            break;
        case Q_CLAN_JOIN_CANCEL: Await(Proxy::Request_C_G_CLAN_JOIN_CANCEL); break;
        case Q_CLAN_QUIT: Await(Proxy::Request_C_G_CLAN_QUIT); break;
        case Q_CLAN_DELETE: Await(Proxy::Request_C_G_CLAN_DELETE); break;
        case Q_CLAN_KICK: Await(Proxy::Request_C_G_CLAN_KICK, param1.As<ObjectId>()); break;
        case Q_CLAN_DELEGATE:
            Await(Proxy::Request_C_G_CLAN_DELEGATE, param1.As<CPlayerInfo>().UserIdx);
            break;
        case Q_CLAN_JOIN_ACCEPT:
        case Q_CLAN_JOIN_REJECT:
            Await(Proxy::Request_C_G_CLAN_REQ_RESULT, param1.As<ObjectId>(),
                  openType == Q_CLAN_JOIN_ACCEPT);
            break;
        case Q_CLAN_MODI_NOTICE:
            Await(Proxy::Request_C_G_CLAN_MODI_MSG, param1.As<std::string>());
            break;
        case Q_CLAN_PROMOTE:
        case Q_CLAN_DEMOTE:
            Await(Proxy::Request_C_G_CLAN_APPOINT, param1.As<ObjectId>(),
                  openType == Q_CLAN_PROMOTE);
            break;
        default: return false;
    }
    return true;
}

// The last group, so it returns nothing: a question that no group knows ends here and has merely
// closed the dialog.
void NL_YN::ConfirmLeaving() {
    switch (openType) {
        case Q_QUIT_BATTLE_PVE: return SurrenderStage();
        case Q_QUIT_BATTLE_PVP:
        case Q_QUIT_BATTLE_PVF: return SurrenderMatch(GameKey(CiNetworkMgr::PVPConnectInfo));
        case Q_QUIT_BATTLE_CHALLENGE:
            // Differs from the matches above only in where the game key comes from.
            return SurrenderMatch(GameKey(CiNetworkMgr::ChallengeConnectInfo));
        case Q_QUIT_BATTLE_PRACTICE:
        // Practice and training are given up without a report to the analyzer.
        case Q_QUIT_BATTLE_TRAINING: return Surrender();
        case Q_QUIT_REPLAY:
            // The lambda lets `Await` raise the indicator before the replay is stopped. Without a
            // connection neither happens, so no indicator is left waiting.
            if (const auto link = CiNetworkMgr::socketClient) Await([&] { link->StopReplay(); });
            return;
        default: return;
    }
}

// The questions not listed here need no more than closing.
void NL_YN::OnClick_No() {
    Hide();
    switch (openType) {
        case Q_FRIEND_MATCH: return RefuseFriendMatch();
        case Q_FAIL_DOWNLOAD:
        // Unlike closing the dialog, this raises the wait indicator before it cancels.
        case Q_FAIL_DOWNLOAD_BYDEVICE: return Await(CancelDownload);
        case Q_CS_RECONNECT:
        case Q_PS_RECONNECT: return Await(MeGM::Quit);
        case Q_DOWNLOAD_RESOURCE: return DeclineDownload();
        case Q_LANGUAGE_CHANGE: return LH_Setting::Instance()->HideLangList();
        default: return;
    }
}

void NL_YN::OnClick_Close() {
    Hide();
    // An invitation gets its refusal even when the player just closes the dialog, so that the
    // friend is not left without an answer.
    openType == Q_FRIEND_MATCH ? RefuseFriendMatch() : Dismiss();
}

// The window goes first, so that a popup which the answer opens over it cannot keep it from hiding.
void NL_YN::Escape() {
    NIWindow::Escape();
    Dismiss();
}

void NL_YN::RefuseFriendMatch() {
    // The invitation itself travels back with the refusal, as it does with the acceptance.
    Await(Proxy::Request_C_G_FRIEND_MATCH_RES_FROM, PVP_PERMISSION::REFUSE,
          param1.As<G_C_FRIEND_MATCH_REQ_TO>());
}

// What closing without an answer means, for both the close button and the back key. A pending
// download must still be settled, or the updater would hear no decision.
void NL_YN::Dismiss() {
    switch (openType) {
        case Q_FAIL_DOWNLOAD:
        case Q_FAIL_DOWNLOAD_BYDEVICE: return CancelDownload();
        case Q_DOWNLOAD_RESOURCE: return DeclineDownload();
        // Closing does not get past a required update: the game starts over.
        case Q_MARKET_UPDATE: return MeGM::RestartGame();
        default: return;
    }
}
