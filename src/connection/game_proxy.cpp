#include "connection/game_proxy.h"

#include "connection/network_manager.h"
#include "core/log.h"
#include "net/protocol/game_messages.h"

using namespace Protocol::CGamePacket;
using namespace NetDefine;

namespace {

void Send(CPacketUnit& request) { CiNetworkMgr::SendRequest(request); }
void Send(CPacketUnit&& request) { Send(request); }

void SendTutorialEvent(TUTORIAL_INDEX step, ObjectId stage_record, const std::string& nickname) {
    C_G_TUTORIAL_EVENT request;
    request.nTutoID = ToInt(step);
    request.oiChapterIdx = stage_record;
    request.strNickName = nickname;
    Send(request);
}

}  // namespace

void NiProxy_C2G::Request_C_G_LOGOUT() { Send(C_G_LOGOUT()); }

void NiProxy_C2G::Request_C_G_MAIN_ENTER(bool new_card) {
    core::LogInfo("[Send] : Request_C_G_MAIN_ENTER");
    C_G_MAIN_ENTER request;
    request.bNewCard = new_card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLIENT_ACTIVITY(bool is_paused) {
    C_G_CLIENT_ACTIVITY request;
    request.bOn = !is_paused;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PUSH_OPTION() {
    C_G_PUSH_OPTION request;
    request.listChangedPushOpt = GetPushOption();
    Send(request);
}

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step) { SendTutorialEvent(step, {}, ""); }

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step, ObjectId stage_record) {
    SendTutorialEvent(step, stage_record, "");
}

void NiProxy_C2G::C_G_TUTORIAL_EVENT(TUTORIAL_INDEX step, const std::string& nickname) {
    SendTutorialEvent(step, {}, nickname);
}

void NiProxy_C2G::Request_C_G_REPLAY_START(const std::string& file_name) {
    C_G_REPLAY_START request;
    request.oiReplayIdx = ObjectId::Parse(file_name);
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_BUY_GOODS(int shop_id,
                                             const std::optional<std::string>& stamp_token,
                                             const std::optional<std::string>& product_id) {
    C_G_SHOP_BUY_GOODS request;
    request.nRefShopID = shop_id;
    if (stamp_token && product_id) {
        request.strStampToken = *stamp_token;
        request.strProductID = *product_id;
    }
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_RES_FROM(PVP_PERMISSION answer,
                                                    const G_C_FRIEND_MATCH_REQ_TO& invitation) {
    C_G_FRIEND_MATCH_RES_FROM request;
    request.bPermission = static_cast<uint8_t>(answer);
    request.FrMatch->Copy(*invitation.FrMatch);
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHARACTER_CREATE(const std::string& nickname) {
    C_G_CHARACTER_CREATE request;
    request.strNickName = nickname;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHARACTER_REMOVE() { Send(C_G_CHARACTER_REMOVE()); }

void NiProxy_C2G::Request_C_G_SNS_ACCOUNT(int type) {
    C_G_SNS_ACCOUNT request;
    request.nSNSType = type;
    Send(request);
}

void NiProxy_C2G::Request_C_G_Notice(const List<CNewNotice>& notices) {
    C_G_NOTICE request;
    request.listNotice = notices;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PING_ECHO(float send_time) {
    C_G_PING_ECHO request;
    request.dPing = send_time;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHEAT_MESSAGE(const std::string& command) {
    C_G_CHEAT_MESSAGE request;
    request.strCheatMsg = command;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_INFO(ObjectId user) {
    C_G_PLAYER_INFO request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_PROFILE_CHANGE(int profile) {
    C_G_PLAYER_PROFILE_CHANGE request;
    request.nProfileID = profile;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PLAYER_NICKNAME_CHANGE(const std::string& nickname, bool use_item) {
    C_G_PLAYER_NICKNAME_CHANGE request;
    request.strNickName = nickname;
    request.bItemUse = use_item;
    Send(request);
}

void NiProxy_C2G::Request_C_G_OPENING_TUTORIAL() { Send(C_G_OPENNING_TUTORIAL()); }

void NiProxy_C2G::Request_C_G_INVEN_CARD() { Send(C_G_INVEN_CARD()); }

void NiProxy_C2G::Request_C_G_INVEN_CARD_DECK() { Send(C_G_INVEN_CARD_DECK()); }

void NiProxy_C2G::Request_C_G_INVEN_CARD_SAVE(const List<CInvenCardInfo>& cards) {
    C_G_INVEN_CARD_SAVE request;
    request.listInvenDeckSlot = cards;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CARD_MAIN_DECK_SAVE(int16_t deck) {
    C_G_CARD_MAIN_DECK_SAVE request;
    request.sMainDeck = deck;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ENHANCE_ENTER() { Send(C_G_ENHANCE_ENTER()); }

void NiProxy_C2G::Request_C_G_ENHANCE_SELECT(ObjectId card) {
    C_G_ENHANCE_SELECT request;
    request.oiSelectedCardIdx = card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ENHANCE_START(ObjectId card) {
    C_G_ENHANCE_START request;
    request.oiSelectedCardIdx = card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_DECOMPOSITION_START(ObjectId card, int count) {
    C_G_DECOMPOSITION_START request;
    request.oiCardIdx = card;
    request.sCount = static_cast<int16_t>(count);
    Send(request);
}

void NiProxy_C2G::Request_C_G_INVEN_ITEM() { Send(C_G_INVEN_ITEM()); }

void NiProxy_C2G::Request_C_G_INVEN_ITEM_COMPOUND(ObjectId item) {
    C_G_INVEN_ITEM_COMPOUND request;
    request.oiItemIdx = item;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ARMORY_SELL(ObjectId item, int count) {
    C_G_ARMORY_SELL request;
    request.oiSellItemIdx = item;
    request.sCount = static_cast<int16_t>(count);
    Send(request);
}

void NiProxy_C2G::Request_C_G_ARMORY_USE(ObjectId item) {
    C_G_ARMORY_USE request;
    request.oiUseItemIdx = item;
    Send(request);
}

void NiProxy_C2G::Request_C_G_MANUFACTURE_ENTER() { Send(C_G_MANUFACTURE_ENTER()); }

void NiProxy_C2G::Request_C_G_CHAPTER_ENTER() { Send(C_G_CHAPTER_ENTER()); }

void NiProxy_C2G::Request_C_G_CHAPTER_REWARD_INFO(int chapter) {
    C_G_CHAPTER_REWARD_INFO request;
    request.nRefChapterID = chapter;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHAPTER_REWARD_START(int reward) {
    C_G_CHAPTER_REWARD_START request;
    request.nRefRewardID = reward;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SINGLE_REG(int chapter, int stage, GAME_MODE mode) {
    C_G_SINGLE_REG request;
    request.nChapter = chapter;
    request.nStage = stage;
    request.bGameMode = static_cast<uint8_t>(mode);
    Send(request);
}

void NiProxy_C2G::Request_C_G_SINGLE_CONNECT_START() { Send(C_G_SINGLE_CONNECT_START()); }

void NiProxy_C2G::Request_C_G_SINGLE_AUTO_REG(ObjectId stage_record, int16_t count,
                                              bool ignore_drop_limit) {
    C_G_SINGLE_AUTO_REG request;
    request.oiChapterIdx = stage_record;
    request.sCount = count;
    request.bIgnoreDayDropItem = ignore_drop_limit;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SINGLE_DROP_ENABLE_INIT(ObjectId stage_record) {
    C_G_SINGLE_DROP_ENABLE_INIT request;
    request.oiChapterIdx = stage_record;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ACTION_PVE() { Send(C_G_ACTION_PVE()); }

void NiProxy_C2G::Request_C_G_ACTION_PVE_BUY() { Send(C_G_ACTION_PVE_BUY()); }

void NiProxy_C2G::Request_C_G_PVP_ENTER(float send_time) {
    C_G_PVP_ENTER request;
    request.dPing = send_time;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_MATCH_REG() { Send(C_G_PVP_MATCH_REG()); }

void NiProxy_C2G::Request_C_G_PVP_MATCH_CANCEL() { Send(C_G_PVP_MATCH_CANCEL()); }

void NiProxy_C2G::Request_C_G_ACTION_PVP() { Send(C_G_ACTION_PVP()); }

void NiProxy_C2G::Request_C_G_PVP_ACTION_POINT_BUY() { Send(C_G_PVP_ACTION_POINT_BUY()); }

void NiProxy_C2G::Request_C_G_PVP_ACTIVATE_REWARD(ObjectId reward) {
    C_G_PVP_ACTIVATE_REWARD request;
    request.rewardIdx = reward;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_REWARD(ObjectId reward, bool pay_diamonds) {
    C_G_PVP_REWARD request;
    request.rewardIdx = reward;
    request.bPayDia = pay_diamonds;
    Send(request);
}

void NiProxy_C2G::Request_C_G_PVP_SEASON_REWARD() { Send(C_G_PVP_SEASON_REWARD()); }

void NiProxy_C2G::Request_C_G_REPLAY_RANKER_LIST() { Send(C_G_REPLAY_RANKER_LIST()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_ENTER() { Send(C_G_CHALLENGE_ENTER()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_PROC(int challenge) {
    C_G_CHALLENGE_PROC request;
    request.nRefID = challenge;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHALLENGE_REWARD() { Send(C_G_CHALLENGE_REWARD()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_REG() { Send(C_G_CHALLENGE_MATCH_REG()); }

void NiProxy_C2G::Request_C_G_CHALLENGE_MATCH_CANCEL() { Send(C_G_CHALLENGE_MATCH_CANCEL()); }

void NiProxy_C2G::Request_C_G_SHOP_ENTER() { Send(C_G_SHOP_ENTER()); }

void NiProxy_C2G::Request_C_G_SHOP_FREECUBE_OPEN(FREECUBE_TYPE type) {
    C_G_SHOP_FREECUBE_OPEN request;
    request.FreeCubeType = static_cast<uint8_t>(type);
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_BUY_CUBE(int shop_id) {
    C_G_SHOP_BUY_CUBE request;
    request.nRefID = shop_id;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_BUY_CUBE_RE(int shop_id) {
    C_G_SHOP_BUY_CUBE_RE request;
    request.nRefID = shop_id;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_BUY_LAB(int shop_id) {
    C_G_SHOP_BUY_LAB request;
    request.nRefID = shop_id;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_LAB_REFRESH() { Send(C_G_SHOP_LAB_REFRESH()); }

void NiProxy_C2G::Request_C_G_SHOP_GET_BANNER_LIST() { Send(C_G_SHOP_GET_BANNER_LIST()); }

void NiProxy_C2G::Request_C_G_SHOP_GET_GOODS_LIST(PURCHASE_LOCATION location) {
    C_G_SHOP_GET_GOODS_LIST request;
    request.bTapLocation = static_cast<uint8_t>(location);
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_CHECK_CASH_PURCHASABLE(const std::string& product_id,
                                                          int shop_id, ObjectId banner) {
    C_G_SHOP_CHECK_CASH_PURCHASABLE request;
    request.strPID = product_id;
    request.nRefShopID = shop_id;
    request.BannerIdx = banner;
    Send(request);
}

void NiProxy_C2G::Request_C_G_BUY_VANTOR_BILLING(int shop_id, const std::string& stamp_token,
                                                 const std::string& product_id,
                                                 const std::string& service_payload,
                                                 uint64_t price_micros,
                                                 const std::string& currency) {
    C_G_BUY_VANTOR_BILLING request;
    request.nRefShopID = shop_id;
    request.strStampToken = stamp_token;
    request.strProductID = product_id;
    request.strServicePayload = service_payload;
    request.ulPriceAmountMicros = price_micros;
    request.strPriceCurrencyCode = currency;
    Send(request);
}

void NiProxy_C2G::Request_C_G_VANTOR_BILLING_RESTORE() { Send(C_G_VANTOR_BILLING_RESTORE()); }

void NiProxy_C2G::Request_C_G_VANTOR_BILLING_CLIENT_RESTORE(
    const List<CZVBillingRestoreInfo>& purchases) {
    C_G_VANTOR_BILLING_CLIENT_RESTORE request;
    request.listRestoreInfo = purchases;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHECK_MONTH_PACKAGE() { Send(C_G_CHECK_MONTH_PACKAGE()); }

void NiProxy_C2G::Request_C_G_POST_REWARD_ENTER() { Send(C_G_POST_REWARD_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_REWARD_OPEN(ObjectId mail) {
    C_G_POST_REWARD_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_REWARD_RECV(ObjectId mail) {
    C_G_POST_REWARD_RECV request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_REWARD_ALL_RECV() { Send(C_G_POST_REWARD_ALL_RECV()); }

void NiProxy_C2G::Request_C_G_POST_CASH_ENTER() { Send(C_G_POST_CASH_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_CASH_OPEN(ObjectId mail) {
    C_G_POST_CASH_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_CASH_RECV(ObjectId mail) {
    C_G_POST_CASH_RECV request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_CASH_ALL_RECV() { Send(C_G_POST_CASH_ALL_RECV()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_ENTER() { Send(C_G_POST_FRIEND_ENTER()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_OPEN(ObjectId mail) {
    C_G_POST_FRIEND_OPEN request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_FRIEND_DELETE(ObjectId mail) {
    C_G_POST_FRIEND_DELETE request;
    request.PostIdx = mail;
    Send(request);
}

void NiProxy_C2G::Request_C_G_POST_FRIEND_ALL_DELETE() { Send(C_G_POST_FRIEND_ALL_DELETE()); }

void NiProxy_C2G::Request_C_G_POST_FRIEND_SEND(ObjectId user, const std::string& title,
                                               const std::string& contents) {
    C_G_POST_FRIEND_SEND request;
    request.FrUserIdx = user;
    request.strTitle = title;
    request.strContents = contents;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ACHIEVE_DAY_ENTER() { Send(C_G_ACHIEVE_DAY_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_WEEK_ENTER() { Send(C_G_ACHIEVE_WEEK_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_MONTH_ENTER() { Send(C_G_ACHIEVE_MONTH_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_CONTINUE_ENTER() { Send(C_G_ACHIEVE_CONTINUE_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_ENTER() { Send(C_G_ACHIEVE_NORMAL_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_BATTLE_ENTER() {
    Send(C_G_ACHIEVE_NORMAL_BATTLE_ENTER());
}

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_UNIT_ENTER() { Send(C_G_ACHIEVE_NORMAL_UNIT_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_SOCIAL_ENTER() {
    Send(C_G_ACHIEVE_NORMAL_SOCIAL_ENTER());
}

void NiProxy_C2G::Request_C_G_ACHIEVE_REWARD(ObjectId achievement) {
    C_G_ACHIEVE_REWARD request;
    request.AchieveIdx = achievement;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_ENTER() { Send(C_G_FRIEND_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_RANK_ENTER() { Send(C_G_FRIEND_RANK_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_CHECK(ObjectId user) {
    C_G_FRIEND_CHECK request;
    request.oiFrIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_DEL(ObjectId user) {
    C_G_FRIEND_DEL request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ENTER() { Send(C_G_FRIEND_REQ_ENTER()); }

void NiProxy_C2G::Request_C_G_FRIEND_REQ_SEARCH(const std::string& member_code) {
    C_G_FRIEND_REQ_SEARCH request;
    request.strVPA = member_code;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ADD(ObjectId user) {
    C_G_FRIEND_REQ_ADD request;
    request.oiFriendUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_ACCEPT(ObjectId user) {
    C_G_FRIEND_REQ_ACCEPT request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_REQ_CANCEL(ObjectId user) {
    C_G_FRIEND_REQ_CANCEL request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND(ObjectId user) {
    C_G_FRIEND_PRESENT_SEND request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND_ALL() { Send(C_G_FRIEND_PRESENT_SEND_ALL()); }

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV(ObjectId user) {
    C_G_FRIEND_PRESENT_RECV request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV_ALL() { Send(C_G_FRIEND_PRESENT_RECV_ALL()); }

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_REQ_FROM(ObjectId user) {
    C_G_FRIEND_MATCH_REQ_FROM request;
    request.FrUserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_FRIEND_MATCH_CANCEL() { Send(C_G_FRIEND_MATCH_CANCEL()); }

void NiProxy_C2G::Request_C_G_CHAT_SERVER_INFO(int channel) {
    C_G_CHAT_SERVER_INFO request;
    request.nChatChannel = channel;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHAT_CLAN_UPDATE() { Send(C_G_CHAT_CLAN_UPDATE_REQ()); }

void NiProxy_C2G::Request_C_G_CLAN_ENTER() { Send(C_G_CLAN_ENTER()); }

void NiProxy_C2G::Request_C_G_CLAN_RECOMMEND() { Send(C_G_CLAN_RECOMMEND()); }

void NiProxy_C2G::Request_C_G_CLAN_RANK_LIST() { Send(C_G_CLAN_RANK_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_SEARCH(const std::string& name) {
    C_G_CLAN_SEARCH request;
    request.strClanName = name;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_INFO(ObjectId clan) {
    C_G_CLAN_INFO request;
    request.ClanIdx = clan;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_JOIN_REQ(ObjectId clan) {
    C_G_CLAN_JOIN_REQ request;
    request.ClanIdx = clan;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_JOIN_CANCEL() { Send(C_G_CLAN_JOIN_CANCEL()); }

void NiProxy_C2G::Request_C_G_CLAN_NAME_CHECK(const std::string& name) {
    C_G_CLAN_NAME_CHECK request;
    request.strClanName = name;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_CREATE(const std::string& name, int mark, uint8_t join_condition,
                                          const std::string& notice) {
    C_G_CLAN_CREATE request;
    request.strClanName = name;
    request.nMarkId = mark;
    request.bJoinCondition = join_condition;
    request.strMsg = notice;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_MEMBER_LIST() { Send(C_G_CLAN_MEMBER_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_HISTORY() { Send(C_G_CLAN_HISTORY()); }

void NiProxy_C2G::Request_C_G_CLAN_ATTENDANCE() { Send(C_G_CLAN_ATTENDANCE()); }

void NiProxy_C2G::Request_C_G_CLAN_MISSION_REWARD() { Send(C_G_CLAN_MISSION_REWARD()); }

void NiProxy_C2G::Request_C_G_CLAN_QUIT() { Send(C_G_CLAN_QUIT()); }

void NiProxy_C2G::Request_C_G_CLAN_REQ_LIST() { Send(C_G_CLAN_REQ_LIST()); }

void NiProxy_C2G::Request_C_G_CLAN_REQ_RESULT(ObjectId user, bool accept) {
    C_G_CLAN_REQ_RESULT request;
    request.UserIdx = user;
    request.result = accept;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_KICK(ObjectId user) {
    C_G_CLAN_KICK request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_DELEGATE(ObjectId user) {
    C_G_CLAN_DELEGATE request;
    request.UserIdx = user;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_APPOINT(ObjectId user, bool promote) {
    C_G_CLAN_APPOINT request;
    request.UserIdx = user;
    request.bPromote = promote;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_MODI_MSG(const std::string& notice) {
    C_G_CLAN_MODI_MSG request;
    request.strMsg = notice;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_MODI_JOIN_COND(uint8_t join_condition) {
    C_G_CLAN_MODI_JOIN_COND request;
    request.bJoinCondition = join_condition;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CLAN_DELETE() { Send(C_G_CLAN_DELETE()); }
