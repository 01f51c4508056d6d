// The one confirmation popup. Each type of question carries out its own answer, so callers never
// wait for one.
#pragma once

#include "net/define/battle_enums.h"
#include "ui/window.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class NL_YN : public Window<NL_YN> {
public:
    /// With what `Show` takes after the type.
    enum TYPE : int {
        NONE = 0,
        Q_QUIT_APPLICATION = 1,
        Q_DECK_CLEAR = 10,
        Q_RESET_AUTOREWARD = 11,  ///< The stage record's id
        Q_MAIL_GET_ONE = 12,
        Q_MAIL_GET_ALL = 13,
        Q_MAIL_DELETE_ONE = 14,
        Q_MAIL_DELETE_ALL = 15,
        Q_BUY_GOLD = 16,
        Q_BUY_CASH = 17,
        Q_BUY_ENERGY = 18,
        Q_BUY_TICKET = 19,
        Q_BREAK_ALL = 20,        ///< `CInvenCardInfo`
        Q_SELL_ALL = 21,         ///< `CInvenItemInfo`
        Q_USE_ITEM = 22,         ///< `IH_Item`
        Q_NEED_CARD_EMPTY = 23,  ///< The missing card's table id
        Q_CASH_MAIL_GET_ALL = 24,
        Q_PVP_REWARD_RECV = 30,
        Q_PVP_REWARD_FULL = 31,
        Q_PVP_REWARD_RECOVERY = 32,  ///< A reset item's table id
        Q_PVP_TRAINING_START = 34,
        Q_PVE_PRACTICE_START = 35,  ///< Chapter, stage
        Q_PVP_REWARD_USEDIA = 36,   ///< `CPvpRewardItem`, price
        Q_PVP_ACTIVATE_CUBE = 37,   ///< The reward's id
        Q_FRIEND_DELETE = 40,       ///< `CPlayerInfo`
        Q_FRIEND_MATCH = 41,        ///< `G_C_FRIEND_MATCH_REQ_TO`
        Q_FRIEND_MSG = 42,          ///< `CPlayerInfo`, title, message
        Q_LAB_CREATE = 50,          ///< `IH_Lab`
        Q_LAB_REFRESH = 51,
        Q_CLAN_JOIN_FREE = 60,    ///< `G_C_CLAN_INFO`
        Q_CLAN_JOIN_WAIT = 61,    ///< `G_C_CLAN_INFO`
        Q_CLAN_JOIN_CANCEL = 62,  ///< `G_C_CLAN_INFO`
        Q_CLAN_QUIT = 63,         ///< `CClanInfo`
        Q_CLAN_DELETE = 64,       ///< `CClanInfo`
        Q_CLAN_KICK = 65,         ///< User id, the question
        Q_CLAN_DELEGATE = 66,     ///< `CPlayerInfo`
        Q_CLAN_JOIN_ACCEPT = 67,  ///< User id, nickname
        Q_CLAN_JOIN_REJECT = 68,  ///< User id, nickname
        Q_CLAN_MODI_NOTICE = 69,  ///< The new notice
        Q_CLAN_PROMOTE = 70,      ///< User id, the question
        Q_CLAN_DEMOTE = 71,       ///< User id, the question
        Q_SHOP_BUY_GOLD = 80,     ///< Shop row, price
        Q_SHOP_BUY_CASH = 81,     ///< Shop row, the banner's id
        Q_SHOP_BUY_PACKAGE = 82,
        Q_QUIT_BATTLE_PVE = 100,
        Q_QUIT_BATTLE_PVP = 101,
        Q_QUIT_BATTLE_PVF = 102,
        Q_QUIT_BATTLE_PRACTICE = 103,
        Q_QUIT_BATTLE_TRAINING = 104,
        Q_QUIT_BATTLE_CHALLENGE = 105,
        Q_QUIT_REPLAY = 110,
        Q_FAIL_DOWNLOAD = 200,
        Q_FAIL_DOWNLOAD_BYDEVICE = 201,
        Q_LTE = 202,
        Q_CS_RECONNECT = 203,
        Q_PS_RECONNECT = 204,
        Q_DOWNLOAD_LANGUAGE = 205,
        Q_LOGOUT = 206,
        Q_DOWNLOAD_RESOURCE = 207,  ///< The size in megabytes, as a text
        Q_LANGUAGE_CHANGE = 208,    ///< The language's code
        Q_OVER_POST_CASH_COUNT = 209,
        Q_IAP_COMPLETE = 210,
        Q_MARKET_UPDATE = 211,
        SYSTEM = 255,
    };

    /// A question whose parameters or table rows are missing is logged and closes again.
    void Show(const Args& args = {}) override;
    void Escape() override;

    // These hide the popup before they act, so an answer can ask the next question.
    void OnClick_Yes();
    void OnClick_No();
    void OnClick_Close();

    /// Asks whether to leave a battle of that mode or, outside one, the game.
    static void AskToLeave(NetDefine::GAME_MODE mode);
    /// Whether the player has that many diamonds. If not, asks whether to buy some.
    static bool RequireDiamonds(uint64_t price);
    /// Nothing for a reset item that costs something else. Throws `core::Error` for an unknown one.
    static std::optional<int> DiamondPriceOfReset(int reset_item);

    static void Describe(engine::Schema<NL_YN>& schema);

    /// Set once `Show` has prepared the question.
    bool IsProcessed = false;
    TYPE openType = NONE;

private:
    static constexpr float frameheight_Normal = 519;
    static constexpr float frameheight_Lab = 636;

    void OnWindowDestroyed() override { IsProcessed = false; }

    void Prepare();
    void ShowIconLayout(bool with_icon);
    /// Nothing leaves the last question's text.
    std::optional<std::string> QuestionText(int text_id);
    void DescribeItemToUse();
    void DescribeRecipe();
    void DescribeProduct(int name_id, const std::string& color_tag, const std::string& description);

    /// Each is false for a question that is not of its kind.
    bool ConfirmSystem();
    bool ConfirmPurchase();
    bool ConfirmPlay();
    bool ConfirmMailAction();
    bool ConfirmWarehouseAction();
    bool ConfirmFriendAction();
    bool ConfirmClanAction();
    void ConfirmLeaving();
    void RefuseFriendMatch();
    /// What the close button and the back key have in common.
    void Dismiss();

    engine::Ref<toolkit::Label> lb_Title, lb_Yes, lb_No, lb_Contents;
    engine::Ref<toolkit::Label> lb_Count, lb_Name, lb_NameBig, lb_Contents2;
    engine::Ref<toolkit::Sprite> sp_Frame, sp_Icon, sp_Type;
    engine::Ref<engine::Object> go_Simple, go_Icon;
    /// What a recipe costs, as its tile in the lab says.
    engine::Ref<engine::Object> go_Price;
    engine::Ref<toolkit::Sprite> sp_Price;
    engine::Ref<toolkit::Label> lb_Price;

    Arg param1, param2, param3;
};
