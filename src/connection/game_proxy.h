// Builds and sends every request to the game server. requests/ has a source for each feature. The
// answers go to `NiStub_G2C`'s handlers.
#pragma once

#include <optional>
#include <string>

#include "net/define/battle_enums.h"
#include "net/define/economy_enums.h"
#include "net/define/social_enums.h"
#include "net/define/stage_enums.h"
#include "net/packet/fields.h"

namespace NetworkLib {
// Named only, which is enough for the declarations below. A source that builds one of these types
// or reads its fields must include its message header.
class CPacketUnit;
}
namespace Protocol::CGamePacket {
struct C_G_LOGIN;
struct CInvenCardInfo;
struct CNewNotice;
struct CZVBillingRestoreInfo;
struct G_C_FRIEND_MATCH_REQ_TO;
struct PushOption;
}  // namespace Protocol::CGamePacket

/// A caller that wants the wait indicator shows it first. Without a connection nothing is sent.
class NiProxy_C2G {
public:
    // Account
    static void Request_C_G_LOGIN(const std::string& user_name);
    static void Request_C_G_LOGOUT();
    static void Request_C_G_CHARACTER_CREATE(const std::string& nickname);
    static void Request_C_G_CHARACTER_REMOVE();
    /// The connection replaces `new_card` with the last battle's result.
    static void Request_C_G_MAIN_ENTER(bool new_card);
    // Takes the pause state, as the chat proxy's method of the same name does, not whether the
    // program is active.
    static void Request_C_G_CLIENT_ACTIVITY(bool is_paused);
    // Takes no options from the caller, so a change of settings has to be stored before this is
    // called.
    static void Request_C_G_PUSH_OPTION();
    static void Request_C_G_SNS_ACCOUNT(int type);
    // Takes the whole list by const reference, so the caller's copy is left unchanged.
    static void Request_C_G_Notice(
        const NetworkLib::List<Protocol::CGamePacket::CNewNotice>& notices);
    static void Request_C_G_PING_ECHO(float send_time);
    static void Request_C_G_CHEAT_MESSAGE(const std::string& command);
    static void Request_C_G_PLAYER_INFO(ObjectId user);
    static void Request_C_G_PLAYER_PROFILE_CHANGE(int profile);
    static void Request_C_G_PLAYER_NICKNAME_CHANGE(const std::string& nickname, bool use_item);

    // Tutorial
    static void Request_C_G_OPENING_TUTORIAL();
    // The three overloads share a name, and the second argument chooses between them: none, the id
    // of a stage record, or a nickname. They lack the `Request_` prefix of the other methods,
    // which matters when searching for callers.
    static void C_G_TUTORIAL_EVENT(NetDefine::TUTORIAL_INDEX step);
    static void C_G_TUTORIAL_EVENT(NetDefine::TUTORIAL_INDEX step, ObjectId stage_record);
    static void C_G_TUTORIAL_EVENT(NetDefine::TUTORIAL_INDEX step, const std::string& nickname);

    // Cards and items
    static void Request_C_G_INVEN_CARD();
    static void Request_C_G_INVEN_CARD_DECK();
    static void Request_C_G_INVEN_CARD_SAVE(
        const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards);
    // The deck is 16 bits wide, and a larger `int` is narrowed without an error: 70000 would
    // arrive as 4464.
    static void Request_C_G_CARD_MAIN_DECK_SAVE(int16_t deck);
    static void Request_C_G_ENHANCE_ENTER();
    static void Request_C_G_ENHANCE_SELECT(ObjectId card);
    static void Request_C_G_ENHANCE_START(ObjectId card);
    static void Request_C_G_DECOMPOSITION_START(ObjectId card, int count);
    static void Request_C_G_INVEN_ITEM();
    static void Request_C_G_INVEN_ITEM_COMPOUND(ObjectId item);
    static void Request_C_G_ARMORY_SELL(ObjectId item, int count);
    static void Request_C_G_ARMORY_USE(ObjectId item);
    static void Request_C_G_MANUFACTURE_ENTER();

    // Stages and energy
    static void Request_C_G_CHAPTER_ENTER();
    static void Request_C_G_CHAPTER_REWARD_INFO(int chapter);
    static void Request_C_G_CHAPTER_REWARD_START(int reward);
    // The connection does not take the mode from this argument. `CCltSocketIONet` sets
    // `m_GameMode` from the connect-start reply, so the server's answer decides.
    static void Request_C_G_SINGLE_REG(int chapter, int stage, NetDefine::GAME_MODE mode);
    // A successful connect-start reply fills the mode and the two database indexes for the battle
    // login, so the login has to wait for it.
    static void Request_C_G_SINGLE_CONNECT_START();
    // Names the stage by its record id, unlike `Request_C_G_SINGLE_REG`, which takes chapter and
    // stage numbers. `count` is 16 bits wide.
    static void Request_C_G_SINGLE_AUTO_REG(ObjectId stage_record, int16_t count,
                                            bool ignore_drop_limit);
    static void Request_C_G_SINGLE_DROP_ENABLE_INIT(ObjectId stage_record);
    static void Request_C_G_ACTION_PVE();
    static void Request_C_G_ACTION_PVE_BUY();

    // PVP and replays
    static void Request_C_G_PVP_ENTER(float send_time);
    // The connect-start that the server pushes later brings the rank, the tutorial flag and the
    // details of an AI opponent, which `CCltSocketIONet` keeps.
    static void Request_C_G_PVP_MATCH_REG();
    static void Request_C_G_PVP_MATCH_CANCEL();
    /// Sends nothing: the server pushes the connect-start by itself.
    static void Request_C_G_PVP_CONNECT_START() {}
    static void Request_C_G_ACTION_PVP();
    static void Request_C_G_PVP_ACTION_POINT_BUY();
    // Takes the id of one reward, as `Request_C_G_PVP_REWARD` does; activating and collecting are
    // two separate requests.
    static void Request_C_G_PVP_ACTIVATE_REWARD(ObjectId reward);
    static void Request_C_G_PVP_REWARD(ObjectId reward, bool pay_diamonds);
    static void Request_C_G_PVP_SEASON_REWARD();
    // On success the connection also copies the reply's replay address to `CAwsS3::strReplayUrl`,
    // so code that reads that address has to wait for the answer.
    static void Request_C_G_REPLAY_RANKER_LIST();
    /// Throws `core::ParseError` unless the name is a replay's 24-digit id.
    static void Request_C_G_REPLAY_START(const std::string& file_name);

    // Challenges
    static void Request_C_G_CHALLENGE_ENTER();
    static void Request_C_G_CHALLENGE_PROC(int challenge);
    static void Request_C_G_CHALLENGE_REWARD();
    // This class has no request for a challenge's connect-start. When that reply arrives,
    // `CCltSocketIONet` takes the challenge id from it, not from an earlier call here.
    static void Request_C_G_CHALLENGE_MATCH_REG();
    static void Request_C_G_CHALLENGE_MATCH_CANCEL();

    // Shop and billing
    static void Request_C_G_SHOP_ENTER();
    static void Request_C_G_SHOP_FREECUBE_OPEN(NetDefine::FREECUBE_TYPE type);
    // Shop ids are plain `int`s, so the compiler will not notice an id that is meant for another
    // of these shop requests.
    static void Request_C_G_SHOP_BUY_CUBE(int shop_id);
    static void Request_C_G_SHOP_BUY_CUBE_RE(int shop_id);
    static void Request_C_G_SHOP_BUY_LAB(int shop_id);
    static void Request_C_G_SHOP_LAB_REFRESH();
    static void Request_C_G_SHOP_GET_BANNER_LIST();
    static void Request_C_G_SHOP_GET_GOODS_LIST(NetDefine::PURCHASE_LOCATION location);
    /// A store receipt is sent only when both of its parts are given.
    static void Request_C_G_SHOP_BUY_GOODS(int shop_id,
                                           const std::optional<std::string>& stamp_token = {},
                                           const std::optional<std::string>& product_id = {});
    // The product comes before the shop id here, while the two buying methods take the shop id
    // first.
    static void Request_C_G_SHOP_CHECK_CASH_PURCHASABLE(const std::string& product_id, int shop_id,
                                                        ObjectId banner);
    // Both receipt parts are required, unlike in `Request_C_G_SHOP_BUY_GOODS`. Token, product and
    // payload are neighbouring strings, so swapping them still compiles.
    static void Request_C_G_BUY_VANTOR_BILLING(int shop_id, const std::string& stamp_token,
                                               const std::string& product_id,
                                               const std::string& service_payload,
                                               uint64_t price_micros, const std::string& currency);
    static void Request_C_G_VANTOR_BILLING_RESTORE();
    // Sends the purchases that the caller lists, whereas `Request_C_G_VANTOR_BILLING_RESTORE`
    // takes nothing from its caller.
    static void Request_C_G_VANTOR_BILLING_CLIENT_RESTORE(
        const NetworkLib::List<Protocol::CGamePacket::CZVBillingRestoreInfo>& purchases);
    static void Request_C_G_CHECK_MONTH_PACKAGE();

    // Mail
    static void Request_C_G_POST_REWARD_ENTER();
    // The reward, cash and friend boxes have separate requests but share the `ObjectId` type.
    // Nothing in an id tells its box, so the caller must remember which list a mail came from.
    static void Request_C_G_POST_REWARD_OPEN(ObjectId mail);
    static void Request_C_G_POST_REWARD_RECV(ObjectId mail);
    static void Request_C_G_POST_REWARD_ALL_RECV();
    static void Request_C_G_POST_CASH_ENTER();
    static void Request_C_G_POST_CASH_OPEN(ObjectId mail);
    static void Request_C_G_POST_CASH_RECV(ObjectId mail);
    static void Request_C_G_POST_CASH_ALL_RECV();
    static void Request_C_G_POST_FRIEND_ENTER();
    static void Request_C_G_POST_FRIEND_OPEN(ObjectId mail);
    // Friend mail can be deleted but has no receive request; the other two boxes have it the other
    // way round.
    static void Request_C_G_POST_FRIEND_DELETE(ObjectId mail);
    static void Request_C_G_POST_FRIEND_ALL_DELETE();
    // Title and contents have the same type, so their order is not checked by the compiler.
    static void Request_C_G_POST_FRIEND_SEND(ObjectId user, const std::string& title,
                                             const std::string& contents);

    // Achievements
    static void Request_C_G_ACHIEVE_DAY_ENTER();
    static void Request_C_G_ACHIEVE_WEEK_ENTER();
    static void Request_C_G_ACHIEVE_MONTH_ENTER();
    static void Request_C_G_ACHIEVE_CONTINUE_ENTER();
    static void Request_C_G_ACHIEVE_NORMAL_ENTER();
    static void Request_C_G_ACHIEVE_NORMAL_BATTLE_ENTER();
    static void Request_C_G_ACHIEVE_NORMAL_UNIT_ENTER();
    static void Request_C_G_ACHIEVE_NORMAL_SOCIAL_ENTER();
    // Takes only the achievement's id; the caller does not say which of the lists above it came
    // from.
    static void Request_C_G_ACHIEVE_REWARD(ObjectId achievement);

    // Friends and chat
    static void Request_C_G_FRIEND_ENTER();
    static void Request_C_G_FRIEND_RANK_ENTER();
    static void Request_C_G_FRIEND_CHECK(ObjectId user);
    static void Request_C_G_FRIEND_DEL(ObjectId user);
    static void Request_C_G_FRIEND_REQ_ENTER();
    // Searches by a member code, a string. The other friend requests that name a player need an
    // `ObjectId`.
    static void Request_C_G_FRIEND_REQ_SEARCH(const std::string& member_code);
    static void Request_C_G_FRIEND_REQ_ADD(ObjectId user);
    static void Request_C_G_FRIEND_REQ_ACCEPT(ObjectId user);
    static void Request_C_G_FRIEND_REQ_CANCEL(ObjectId user);
    static void Request_C_G_FRIEND_PRESENT_SEND(ObjectId user);
    static void Request_C_G_FRIEND_PRESENT_SEND_ALL();
    static void Request_C_G_FRIEND_PRESENT_RECV(ObjectId user);
    static void Request_C_G_FRIEND_PRESENT_RECV_ALL();
    static void Request_C_G_FRIEND_MATCH_REQ_FROM(ObjectId user);
    // Answers with the invitation as it was received, so the caller must keep that message until
    // the player has decided. One method serves every answer, and `answer` tells them apart.
    static void Request_C_G_FRIEND_MATCH_RES_FROM(
        NetDefine::PVP_PERMISSION answer,
        const Protocol::CGamePacket::G_C_FRIEND_MATCH_REQ_TO& invitation);
    static void Request_C_G_FRIEND_MATCH_CANCEL();
    // Goes to the game server. To change channel on the connected chat server, use
    // `NiProxy_C2Chat::Request_C_CHAT_CHANGE_CHANNEL`.
    static void Request_C_G_CHAT_SERVER_INFO(int channel);
    // Also goes to the game server and takes no clan id, unlike the chat proxy's clan update.
    static void Request_C_G_CHAT_CLAN_UPDATE();

    // Clans
    static void Request_C_G_CLAN_ENTER();
    static void Request_C_G_CLAN_RECOMMEND();
    // The connection sorts and ranks the list while decoding the reply, so handlers get it without
    // null rows and with the highest points first.
    static void Request_C_G_CLAN_RANK_LIST();
    static void Request_C_G_CLAN_SEARCH(const std::string& name);
    static void Request_C_G_CLAN_INFO(ObjectId clan);
    static void Request_C_G_CLAN_JOIN_REQ(ObjectId clan);
    static void Request_C_G_CLAN_JOIN_CANCEL();
    static void Request_C_G_CLAN_NAME_CHECK(const std::string& name);
    // The join condition is one byte, so an `int` of 256 would become 0.
    // `Request_C_G_CLAN_MODI_JOIN_COND` has the same range.
    static void Request_C_G_CLAN_CREATE(const std::string& name, int mark, uint8_t join_condition,
                                        const std::string& notice);
    static void Request_C_G_CLAN_MEMBER_LIST();
    static void Request_C_G_CLAN_HISTORY();
    static void Request_C_G_CLAN_ATTENDANCE();
    static void Request_C_G_CLAN_MISSION_REWARD();
    static void Request_C_G_CLAN_QUIT();
    static void Request_C_G_CLAN_REQ_LIST();
    // Serves both answers to a join request; a refusal is the same call with `accept` false.
    static void Request_C_G_CLAN_REQ_RESULT(ObjectId user, bool accept);
    static void Request_C_G_CLAN_KICK(ObjectId user);
    static void Request_C_G_CLAN_DELEGATE(ObjectId user);
    // One request for both directions, chosen by `promote`.
    static void Request_C_G_CLAN_APPOINT(ObjectId user, bool promote);
    static void Request_C_G_CLAN_MODI_MSG(const std::string& notice);
    static void Request_C_G_CLAN_MODI_JOIN_COND(uint8_t join_condition);
    static void Request_C_G_CLAN_DELETE();

private:
    // Takes a non-const reference, so the layers below may still change the packet. The connection
    // relies on this to fill in the main-enter request.
    static void Send(NetworkLib::CPacketUnit& request);
    // Accepts temporaries. The named parameter is an lvalue, so this calls the overload above and
    // not itself.
    static void Send(NetworkLib::CPacketUnit&& request) { Send(request); }
    // Writes into the caller's login packet, so it has to run before that packet is sent.
    static void SetDeviceLoginInfo(Protocol::CGamePacket::C_G_LOGIN& request);
    // Returns a list by value, which the caller owns. `PushOption` may stay incomplete here, but
    // the definition and its callers need the full type.
    static NetworkLib::List<Protocol::CGamePacket::PushOption> GetPushOption();
};
