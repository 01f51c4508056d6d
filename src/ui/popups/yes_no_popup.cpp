// How each question is put. What its answers do is in yes_no_answers.cpp.
#include "ui/popups/yes_no_popup.h"

#include "app/game_manager.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "data/client/recipe_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/item_cell.h"
#include "list_items/shop/lab_item.h"
#include "list_items/social/friend_row.h"
#include "lobby/social/friends_screen.h"
#include "net/protocol/game/clan_messages.h"
#include "net/protocol/game/friend_messages.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using namespace Protocol::CGamePacket;
using QD::SB;

namespace {

// Ids that several rows of the wording table share, so a changed caption here reaches each
// question that uses it.
constexpr int kTextNotice = 200033;
constexpr int kTextYes = 200032, kTextNo = 200031, kTextOk = 200035, kTextCancel = 200034;
constexpr int kTextRetry = 200195, kTextQuit = 200196, kTextMailbox = 200167, kTextCraft = 130072;
// The shop row that `QuestionText` prices for `Q_BUY_ENERGY`. The row has to exist, or that
// question throws and closes.
constexpr int kEnergyShopRow = 14230;

/// Text ids. A question without a title leaves every label as it is.
struct Wording {
    // The key by which `Prepare` looks a row up. The first match wins, so a second row for the
    // same type would never be read.
    NL_YN::TYPE type;
    int title = 0;
    // Stays 0 where the words come from elsewhere: a fixed string, the caller's own sentence in
    // `param2`, or the icon layout's labels.
    int text = 0;
    // A row spells out its buttons only where they are not plain yes and no. `Q_LOGOUT` gives a
    // title and 190004, so its buttons read 200032 and 200031.
    int yes = kTextYes;
    int no = kTextNo;
};

// Columns are type, title, text, yes, no. A type may be left out, as `Q_SHOP_BUY_PACKAGE` is:
// `Prepare` then sets the layout and touches no label.
constexpr Wording kWordings[] = {
    {NL_YN::NONE, 160002, 0, 160101, 160100},
    {NL_YN::SYSTEM, 160002, 0, 160101, 160100},
    {NL_YN::Q_QUIT_APPLICATION, kTextQuit, 190000},
    {NL_YN::Q_LOGOUT, kTextNotice, 190004},
    {NL_YN::Q_LANGUAGE_CHANGE, kTextNotice, 190053, kTextOk, kTextCancel},
    {NL_YN::Q_MARKET_UPDATE, kTextNotice, 190051},

    {NL_YN::Q_DECK_CLEAR, 200056, 190013},
    {NL_YN::Q_RESET_AUTOREWARD, kTextNotice, 190006},
    {NL_YN::Q_BUY_GOLD, kTextNotice, 190026},
    {NL_YN::Q_BUY_CASH, kTextNotice, 190001},
    {NL_YN::Q_BUY_ENERGY, kTextNotice, 190049},
    {NL_YN::Q_BUY_TICKET, kTextNotice, 190019},
    {NL_YN::Q_NEED_CARD_EMPTY, 200056, 190048},
    {NL_YN::Q_PVE_PRACTICE_START, kTextNotice, 190033},

    {NL_YN::Q_MAIL_GET_ALL, 200046, 190002},
    {NL_YN::Q_MAIL_DELETE_ALL, 200047, 190003},
    {NL_YN::Q_CASH_MAIL_GET_ALL, 200046, 190002},
    {NL_YN::Q_OVER_POST_CASH_COUNT, kTextNotice, 180185, kTextMailbox, kTextOk},
    {NL_YN::Q_IAP_COMPLETE, kTextNotice, 180190, kTextMailbox, kTextOk},

    {NL_YN::Q_BREAK_ALL, 200218, 190024},
    {NL_YN::Q_SELL_ALL, 130095, 190023},
    {NL_YN::Q_USE_ITEM, 130096},
    {NL_YN::Q_LAB_CREATE, kTextCraft, 0, kTextCraft, kTextCancel},
    {NL_YN::Q_LAB_REFRESH, 200057, 190015},
    {NL_YN::Q_SHOP_BUY_GOLD, kTextNotice, 190018},
    {NL_YN::Q_SHOP_BUY_CASH, kTextNotice, 190018},

    {NL_YN::Q_PVP_REWARD_FULL, kTextNotice, 190011},
    {NL_YN::Q_PVP_REWARD_RECOVERY, 200004, 190012},
    {NL_YN::Q_PVP_TRAINING_START, kTextNotice, 190034},
    {NL_YN::Q_PVP_REWARD_USEDIA, kTextNotice, 190050},
    {NL_YN::Q_PVP_ACTIVATE_CUBE, kTextNotice, 190061},

    {NL_YN::Q_FRIEND_DELETE, 200163, 190021},
    {NL_YN::Q_FRIEND_MATCH, 200164, 190020},
    {NL_YN::Q_FRIEND_MSG, 200165, 190022},

    {NL_YN::Q_CLAN_JOIN_FREE, 200273, 190045},
    {NL_YN::Q_CLAN_JOIN_WAIT, 200273, 190044},
    {NL_YN::Q_CLAN_JOIN_CANCEL, 200266, 190046},
    {NL_YN::Q_CLAN_QUIT, 200261, 190043},
    {NL_YN::Q_CLAN_DELETE, 200262, 190042},
    {NL_YN::Q_CLAN_KICK, 200252},
    {NL_YN::Q_CLAN_DELEGATE, 200251, 190039},
    {NL_YN::Q_CLAN_JOIN_ACCEPT, 200243, 190038},
    {NL_YN::Q_CLAN_JOIN_REJECT, 200242, 190037},
    {NL_YN::Q_CLAN_MODI_NOTICE, 200263, 190041},
    {NL_YN::Q_CLAN_PROMOTE, kTextNotice},
    {NL_YN::Q_CLAN_DEMOTE, 200263},

    {NL_YN::Q_QUIT_BATTLE_PVE, 200052, 190008},
    {NL_YN::Q_QUIT_BATTLE_PVP, 200053, 190009},
    {NL_YN::Q_QUIT_BATTLE_PVF, 200053, 190027},
    {NL_YN::Q_QUIT_BATTLE_PRACTICE, 200053, 190032},
    {NL_YN::Q_QUIT_BATTLE_TRAINING, 200053, 190035},
    {NL_YN::Q_QUIT_BATTLE_CHALLENGE, kTextNotice, 190060},
    {NL_YN::Q_QUIT_REPLAY, 200053, 190010},

    {NL_YN::Q_FAIL_DOWNLOAD, 200194, 180066, kTextRetry, kTextQuit},
    {NL_YN::Q_FAIL_DOWNLOAD_BYDEVICE, 200194, 180129, kTextRetry, kTextQuit},
    {NL_YN::Q_LTE, 200194, 180067, kTextRetry, kTextQuit},
    {NL_YN::Q_CS_RECONNECT, 200194, 190031, kTextYes, kTextQuit},
    {NL_YN::Q_PS_RECONNECT, 200194, 190030, kTextYes, kTextQuit},
    {NL_YN::Q_DOWNLOAD_RESOURCE, kTextNotice, 199000, 130018, kTextCancel},
};

// Leans on the numbers in the enum: the range runs from 200 to 207, so it takes in `Q_LOGOUT`
// (206) but not `Q_LANGUAGE_CHANGE` (208). A new type numbered inside the range becomes a system
// question without any change here.
bool IsSystemQuestion(NL_YN::TYPE type) {
    return type == NL_YN::SYSTEM || type == NL_YN::Q_QUIT_APPLICATION ||
           (type >= NL_YN::Q_FAIL_DOWNLOAD && type <= NL_YN::Q_DOWNLOAD_RESOURCE);
}

NL_YN::TYPE LeaveQuestion(NetDefine::GAME_MODE mode) {
    using enum NetDefine::GAME_MODE;
    switch (mode) {
        case SINGLE: return NL_YN::Q_QUIT_BATTLE_PVE;
        case SINGLE_PRACTICE: return NL_YN::Q_QUIT_BATTLE_PRACTICE;
        case SINGLE_TRAINING: return NL_YN::Q_QUIT_BATTLE_TRAINING;
        case PVP: return NL_YN::Q_QUIT_BATTLE_PVP;
        case PVP_FRIEND: return NL_YN::Q_QUIT_BATTLE_PVF;
        case PVP_CHALLENGE: return NL_YN::Q_QUIT_BATTLE_CHALLENGE;
        // A mode without a case of its own ends up here and asks about quitting the whole
        // application, so a new battle mode needs its own line above.
        default: return NL_YN::Q_QUIT_APPLICATION;
    }
}

/// A missing record ends the question with a log line.
template <typename T>
const T& Require(const std::shared_ptr<T>& record, int id) {
    // The throw leaves `Prepare` at once and makes `Show` hide the popup. The reference returned
    // below does not share ownership, so it is good only while some `shared_ptr` still holds the
    // record.
    if (!record) throw core::Error(fmt::format("the question's table row {} is missing", id));
    return *record;
}

// Looks a row up in the table's singleton. The id is passed on a second time only so that the
// error can name it.
template <typename Table>
const auto& RowOf(int id) {
    return Require(CSingleton<Table>::Instance().GetRefCard(id), id);
}

// Two ways to fail: a reset item that is not priced in diamonds gives nothing and the label is
// left alone, while an unknown one throws from `RowOf` and closes the popup.
std::optional<std::string> WithResetPrice(int text_id, int reset_item) {
    const std::optional<int> price = NL_YN::DiamondPriceOfReset(reset_item);
    return price ? std::optional(SB::Make(text_id, *price)) : std::nullopt;
}

// Prefers the name held by the friend screen's row and falls back to the caller's record when
// there is no such screen or it has no row for this user.
std::string NicknameInFriendList(const CPlayerInfo& player) {
    const auto screen = LH_Friend::Instance();
    const auto row = screen ? screen->GetIHFriend(player.UserIdx) : nullptr;
    return row ? row->data->strNickName : player.strNickName;
}

}  // namespace

void NL_YN::Describe(engine::Schema<NL_YN>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Yes, lb_No, sp_Frame, go_Simple, lb_Contents);
    FIELDS(go_Icon, sp_Icon, sp_Type, lb_Count, lb_Name, lb_NameBig, lb_Contents2);
    FIELDS(go_Price, sp_Price, lb_Price);
    HANDLERS(OnClick_Yes, OnClick_No, OnClick_Close);
}
REGISTER_COMPONENT(NL_YN);

// The type is the only argument. None of the questions that `LeaveQuestion` can return reads a
// parameter for its text.
void NL_YN::AskToLeave(NetDefine::GAME_MODE mode) { Instance()->Show({LeaveQuestion(mode)}); }

std::optional<int> NL_YN::DiamondPriceOfReset(int reset_item) {
    const auto& item = RowOf<PVPServer::CTableItem_Reset>(reset_item);
    // Nothing means "not paid in diamonds" and must not be read as a price of 0.
    if (item.m_MoneyKind != NetDefine::MONEY_KIND::DIA) return std::nullopt;
    return item.m_nBuyPrice;
}

void NL_YN::Show(const Args& args) {
    NIWindow::Show(args);
    // Stays false while the labels are being filled, so other code can tell a popup that is still
    // changing from one that is ready.
    IsProcessed = false;
    // A call without arguments asks as `NONE`. The parameters are stored before `Prepare` runs
    // because it reads them and, for some questions, replaces them.
    openType = args.Get(0, NONE);
    param1 = args[1];
    param2 = args[2];
    param3 = args[3];
    // The window is already open at this point, so a question that fails half way has to be hidden
    // again.
    if (!Guarded([this] { Prepare(); })) Hide();
    IsProcessed = true;
}

void NL_YN::Prepare() {
    // These three types are only logged. None has a row in `kWordings`, so `Prepare` goes on to
    // set the layout and then returns.
    if (openType == Q_MAIL_GET_ONE) core::LogError("쓰이면 안됌 - Q_MAIL_GET_ONE");
    if (openType == Q_MAIL_DELETE_ONE) core::LogError("쓰이면 안됌 - Q_MAIL_DELETE_ONE");
    if (openType == Q_PVP_REWARD_RECV) core::LogError("아무 처리 없음 - Q_PVP_REWARD_RECV");
    // The same popup serves one question after another, so the layout is set each time. It comes
    // before `DescribeRecipe`, which turns on the price that this call turns off.
    ShowIconLayout(openType == Q_USE_ITEM || openType == Q_LAB_CREATE);
    // Done ahead of the table lookup, so a system type without a row, such as
    // `Q_DOWNLOAD_LANGUAGE`, still gets the system dialog. The normal dialog is set only once a
    // row is found.
    if (IsSystemQuestion(openType)) SetSystemDlg();

    const auto wording = std::ranges::find(kWordings, openType, &Wording::type);
    if (wording == std::end(kWordings)) return;
    if (!IsSystemQuestion(openType)) SetNormalDlg();
    lb_Title->SetTextId(wording->title);
    lb_Yes->SetTextId(wording->yes);
    lb_No->SetTextId(wording->no);
    // The two icon questions fill labels of their own and must return here, before `lb_Contents`
    // is written.
    if (openType == Q_USE_ITEM) return DescribeItemToUse();
    if (openType == Q_LAB_CREATE) return DescribeRecipe();
    if (const auto text = QuestionText(wording->text)) lb_Contents->SetText(*text);
}

void NL_YN::ShowIconLayout(bool with_icon) {
    go_Simple->SetActive(!with_icon);
    go_Icon->SetActive(with_icon);
    // Off in both layouts. Only `DescribeRecipe` switches it on, so a price shown for a recipe
    // does not linger under an item.
    go_Price->SetActive(false);
    sp_Frame->SetHeight(with_icon ? frameheight_Lab : frameheight_Normal);
}

// More than a getter: for `Q_BUY_ENERGY` and `Q_SHOP_BUY_CASH` it also rewrites the parameters, so
// it should run once per `Show`.
std::optional<std::string> NL_YN::QuestionText(int text_id) {
    const auto& resets = NiStub_G2C::UserInfo->ResetItem;
    switch (openType) {
        case NONE:
        case SYSTEM: return "!~(내용 없음)";
        case Q_RESET_AUTOREWARD: return WithResetPrice(text_id, resets->nRefAutoGameInitItem);
        case Q_LAB_REFRESH: return WithResetPrice(text_id, resets->nRefManufactureInitItem);
        case Q_PVP_REWARD_RECOVERY: return WithResetPrice(text_id, param1.As<int>());
        case Q_BUY_ENERGY:
            // The caller passes no price. It is read from the table and kept in `param1`, so the
            // figure in the text and the one stored are the same.
            param1 = RowOf<PVPServer::CTableItem_Shop>(kEnergyShopRow).m_nBuyPrice;
            return SB::Make(text_id, param1.As<int>());
        // Two lookups: the parameter is an id whose own text becomes the placeholder's value in
        // the question.
        case Q_NEED_CARD_EMPTY: return SB::Make(text_id, CiTextContainer::Get(param1.As<int>()));
        case Q_PVP_REWARD_USEDIA: return SB::Make(text_id, param2.As<int>());
        case Q_FRIEND_DELETE:
            return SB::Make(text_id, NicknameInFriendList(param1.As<CPlayerInfo>()));
        case Q_FRIEND_MATCH:
            return SB::Make(text_id,
                            param1.As<G_C_FRIEND_MATCH_REQ_TO>().FrMatch->ReqUser->strNickName);
        case Q_FRIEND_MSG:
        case Q_CLAN_DELEGATE: return SB::Make(text_id, param1.As<CPlayerInfo>().strNickName);
        case Q_CLAN_JOIN_FREE:
        case Q_CLAN_JOIN_WAIT:
        case Q_CLAN_JOIN_CANCEL:
            return SB::Make(text_id, param1.As<G_C_CLAN_INFO>().ClanInfo->strClanName);
        case Q_CLAN_QUIT:
        case Q_CLAN_DELETE: return SB::Make(text_id, param1.As<CClanInfo>().strClanName);
        case Q_CLAN_JOIN_ACCEPT:
        case Q_CLAN_JOIN_REJECT: return SB::Make(text_id, param2.As<std::string>());
        // The caller words these three questions in full, so `text_id`, 0 in their rows, is not
        // used.
        case Q_CLAN_KICK:
        case Q_CLAN_PROMOTE:
        case Q_CLAN_DEMOTE: return param2.As<std::string>();
        case Q_SHOP_BUY_GOLD:
        case Q_SHOP_BUY_CASH: {
            const auto& goods = RowOf<PVPServer::CTableItem_Shop>(param1.As<int>());
            if (openType == Q_SHOP_BUY_CASH) {
                // Shifts the parameters along. Called with shop row 500 and banner 7 for goods
                // whose `m_nRefID` is 9000, it leaves `param2` at 9000 and `param3` at 7.
                param3 = std::exchange(param2, goods.m_nRefID);
                // Overwrites the row's id, so `goods` has to be fetched first. A second pass would
                // take this string for a row id.
                param1 = goods.m_strPID_AOS;
            }
            return SB::Make(text_id, CiTextContainer::Get(goods.m_nRefID));
        }
        case Q_DOWNLOAD_RESOURCE: return SB::Make(text_id, param1.As<std::string>());
        default: return CiTextContainer::Get(text_id);
    }
}

void NL_YN::DescribeItemToUse() {
    const auto row = param1.As<engine::Ref<IH_Item>>();
    const auto& item = Require(row->LocalData, row->NetData->nRefID);
    // Swaps the list tile for the data behind it, so from here on `param1` no longer holds an
    // `IH_Item`. The local `row` still serves the lines below.
    param1 = row->NetData;
    MeGM::SetIcon(sp_Icon, row->sp_Icon);
    MeGM::SetIcon(sp_Type, row->sp_Type);
    lb_Count->SetText(row->lb_Count->Text());
    DescribeProduct(item.m_nRefID, QD::UI::TC_FFFFFFFF,
                    SB::Make(item.m_nExplainIndex, item.m_nProvideQuantity));
}

void NL_YN::DescribeRecipe() {
    const auto row = param1.As<engine::Ref<IH_Lab>>();
    const DiManufacture& recipe = Require(row->LocalData, row->NetData->nRefID);
    const bool makes_card = recipe.MakesCard();
    // A recipe for which both checks hold is treated as a card, since `makes_card` alone decides
    // the branches below.
    if (!makes_card && !recipe.MakesItem()) return core::LogError("[에러] : 잘못된 제작 정보");

    const int id = recipe.targetID;
    const int explanation = Require(CiContainer<DiInfo>::Get(id), id).explainID;
    // Only cards have a `DiCard` record, so an item takes grade 1 for its sprite and name colour.
    const int grade = makes_card ? Require(CiContainer<DiCard>::Get(id), id).grade : 1;
    MeGM::SetIcon(sp_Icon, row->sp_Icon);
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(grade));
    lb_Count->SetText(row->lb_Count->Text());
    sp_Price->SetName(QD::UI::GetGoodsSprite(recipe.needItemID));
    lb_Price->SetText(std::to_string(recipe.needItemCount));
    go_Price->SetActive(true);
    // Only the chosen branch runs. Looking a card's id up in the item table could find no row and
    // throw.
    DescribeProduct(
        id, QD::UI::GetColorTagByCardGrade(grade),
        makes_card
            ? CiTextContainer::Get(explanation)
            : SB::Make(explanation, RowOf<PVPServer::CTableItem_Item>(id).m_nProvideQuantity));
}

void NL_YN::DescribeProduct(int name_id, const std::string& color_tag,
                            const std::string& description) {
    lb_Name->SetTextId(name_id);
    // The tag goes in front of the name, so an item called Key becomes "[FFFFFFFF]Key". `lb_Name`
    // gets the same name without a tag.
    lb_NameBig->SetText(color_tag + CiTextContainer::Get(name_id));
    lb_Contents2->SetText(description);
}
