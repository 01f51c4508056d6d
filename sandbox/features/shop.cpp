// What is sold for gold and diamonds: cubes, goods and the lab's cards, and the free cubes.
#include "core/random.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/manufacture_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "sandbox/features/billing.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

constexpr int kHoursPerFreeCube = 4;
constexpr size_t kLabOffers = 9;

struct ShopState : CNetObjTypeBase {
    static constexpr char kKey[] = "shop";
    /// When each of the two time cubes is free, earliest first.
    List<DateTime> free_cube_times{SERVER_TIME::ZeroTime(), SERVER_TIME::ZeroTime()};
    /// From when wins count towards the win cube again.
    DateTime win_cube_time = SERVER_TIME::ZeroTime();
    // Stops growing at FREECUBE_WIN::CHARGE_CNT, so wins beyond a full charge are not saved up for
    // the next cube.
    int16_t wins = 0;
    int lab_day = 0;
    List<CShopLabItem> lab;
    NET_RECORD(ShopState, free_cube_times, win_cube_time, wins, lab_day, lab);
};

// A condition that the switch does not name counts as met. STAGE_CLEAR looks for a record of the
// stage among the player's stages, while the other two compare with a minimum that is itself
// enough: a condition value of 5 passes at level 5.
bool IsUnlocked(const Account& me, const CRefItem_Shop& row) {
    switch (row.m_RequireCondition) {
        case SHOP_REQUIRE_CONDITION::STAGE_CLEAR:
            return FindBy(me.stages, &CChapterInfo::nStage, row.m_nConditionValue);
        case SHOP_REQUIRE_CONDITION::LEVEL: return me.user.sLevel >= row.m_nConditionValue;
        case SHOP_REQUIRE_CONDITION::LEAGUE_GRADE: return me.user.bLeague >= row.m_nConditionValue;
        default: return true;
    }
}

// Draws without replacement: each recipe drawn is erased from a local copy of the keys, so no key
// is drawn twice, and a table with fewer than nine recipes yields a shorter list. Clearing the
// list also drops the sold-out marks. Setting lab_day here makes a paid refresh last for the day
// too, since OnShopEntry then finds the lab up to date.
void DrawLabOffers(ShopState& shop) {
    std::vector<int> recipes = Table<CTableManufacture>().dicManufacture().Keys();
    shop.lab.clear();
    while (shop.lab.size() < kLabOffers && !recipes.empty()) {
        const auto drawn = recipes.begin() + core::Random::Shared().Next(core::Count(recipes));
        shop.lab.AddNew().nRefID = *drawn;
        recipes.erase(drawn);
    }
    shop.lab_day = Today();
}

/// A tab with a package or a discount is an event, which begins anew every day.
Shared<CShopGoodsList> GoodsAt(PURCHASE_LOCATION tab) {
    const auto list = New<CShopGoodsList>();
    list->dtEndTime = NextMidnight();
    for (const auto& row : ShopRows()) {
        if (row->m_PurchaseLocation != tab) continue;
        // The last row with either mark decides for the whole tab, and a row with both counts as
        // PLUS because that check comes second.
        if (row->m_nSpackage > 0) list->bListType = ToInt(SHOP_LIST_TYPE::BUNDLE);
        if (row->m_nDiscountPer1 > 0) list->bListType = ToInt(SHOP_LIST_TYPE::PLUS);
        CShopGoodsItem& offer = list->listGoods.AddNew();
        offer.nRefID = row->m_nRefID;
        offer.nCost = row->m_nBuyPrice;
        offer.nAddRefID = row->m_nAdditionalItem;
        offer.nAdditional = row->m_nAdditionalQuantity;
    }
    return list;
}

// Shared by three replies: entering the lobby, entering the shop and opening a free cube. Only a
// reply type that has sWinCnt gets the win count, a choice made at compile time.
void DescribeFreeCubes(const Account& me, auto& reply) {
    const auto& shop = me.State<ShopState>();
    reply.listFreeCubeTime = shop.free_cube_times;
    reply.FreeCubeWinTime = shop.win_cube_time;
    if constexpr (requires { reply.sWinCnt; }) reply.sWinCnt = shop.wins;
}

List<CInvenCardInfo> OpenShopCube(Account& me, const CRefItem_Shop& row) {
    return OpenCube(me, row.m_nSummonType, row.m_nCount, row.m_nFixCount);
}

void OnShopEntry(Account& me, const C_G_SHOP_ENTER&, G_C_SHOP_ENTER& reply) {
    auto& shop = me.State<ShopState>();
    if (shop.lab_day != Today()) DrawLabOffers(shop);
    for (const auto& row : ShopRows()) {
        if (row->m_Type != SHOP_ITEM_TYPE::CUBE) continue;
        CShopCubeItem& cube = reply.listCube.AddNew();
        cube.nRefID = row->m_nRefID;
        cube.bMoneyKind = ToInt(row->m_MoneyKind);
        cube.nCost = row->m_nBuyPrice;
        cube.bOpen = IsUnlocked(me, *row);
    }
    DescribeFreeCubes(me, reply);
    reply.dtCubeResetTime = NextMidnight();
    reply.listGoods_Dia = GoodsAt(PURCHASE_LOCATION::DIA);
    reply.listGoods_Gold = GoodsAt(PURCHASE_LOCATION::GOLD);
    reply.listLab = shop.lab;
    reply.nShopLabInitItemID = ResetRow(ITEM_PRODUCT_TYPE::MANUFACTURE_INIT).m_nRefID;
    reply.listBanner = BannersFor(me);
}

void OnGoodsList(Account&, const C_G_SHOP_GET_GOODS_LIST& request, G_C_SHOP_GET_GOODS_LIST& reply) {
    reply.bTapLocation = request.bTapLocation;
    reply.listGoodsInfo = GoodsAt(PURCHASE_LOCATION{request.bTapLocation});
}

// Serves both the normal purchase and the repurchase. The request type alone picks the price, and
// the repurchase has a currency column of its own.
template <typename Request, typename Reply>
void OnBuyCube(Account& me, const Request& request, Reply& reply) {
    const CRefItem_Shop& row = ShopRow(reply.nRefID = request.nRefID);
    // OnShopEntry lists locked cubes as well, with bOpen false, so the lock has to be enforced
    // here.
    Require(row.m_Type == SHOP_ITEM_TYPE::CUBE && IsUnlocked(me, row), ErrorNum::NOT_EXIST_ITEM);
    if (std::is_same_v<Request, C_G_SHOP_BUY_CUBE_RE>) {
        Pay(me, row.m_RepurchaseMoney, row.m_nRepurchasePrice);
    } else {
        Pay(me, row.m_MoneyKind, row.m_nBuyPrice);
    }
    reply.listCardInfo = OpenShopCube(me, row);
    reply.ulGold = me.user.ulGold;
    reply.ulDia = me.user.ulDia;
    reply.nFixCount = row.m_nFixCount;
    reply.ulRePurchaseCost = row.m_nRepurchasePrice;
}

void OnBuyGoods(Account& me, const C_G_SHOP_BUY_GOODS& request, G_C_SHOP_BUY_GOODS& reply) {
    const CRefItem_Shop& row = ShopRow(reply.nRefShopID = request.nRefShopID);
    Require(row.m_Type == SHOP_ITEM_TYPE::GCI, ErrorNum::NOT_EXIST_ITEM);
    reply.PayInfo = Pay(me, row.m_MoneyKind, row.m_nBuyPrice);
    // The bonus is part of a single grant: 100 provided and 20 additional arrive as one gain of
    // 120.
    reply.listGoods.push_back(
        GainGoods(me, row.m_nProvideItem1, row.m_nProvideQuantity1 + row.m_nAdditionalQuantity));
}

void OnBuyLab(Account& me, const C_G_SHOP_BUY_LAB& request, G_C_SHOP_BUY_LAB& reply) {
    // Looks in the player's own lab, so an id that the latest draw left out is refused.
    auto& offer = Required(FindBy(me.State<ShopState>().lab, &CShopLabItem::nRefID, request.nRefID),
                           ErrorNum::NOT_EXIST_ITEM);
    Require(!offer.bSoldOut, ErrorNum::NOT_EXIST_ITEM);
    const auto& recipe = Required(Table<CTableManufacture>().dicManufacture().Get(offer.nRefID),
                                  ErrorNum::NOT_EXIST_ITEM);
    const bool in_gold = recipe.m_nNeedItemID == GOODS_TYPE::GOLD;
    reply.PayInfo = Pay(me, in_gold ? MONEY_KIND::GOLD : MONEY_KIND::DIA, recipe.m_sNeedItemCount);
    reply.AddCard = AsGain(*GainCard(me, recipe.m_nRefManuID, recipe.m_sCount));
    reply.nRefID = offer.nRefID;
    // The offer refers to the entry in the player's state, so this assignment also keeps the card
    // sold out until the next draw.
    reply.bSoldOut = offer.bSoldOut = true;
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::MAUNUFACTURE});
}

void OnRefreshLab(Account& me, const C_G_SHOP_LAB_REFRESH&, G_C_SHOP_LAB_REFRESH& reply) {
    const CRefItem_Reset& reset = ResetRow(ITEM_PRODUCT_TYPE::MANUFACTURE_INIT);
    reply.ulDia = Pay(me, MONEY_KIND::DIA, reset.m_nBuyPrice)->ulMoney;
    reply.nRefNextShopLabInitItem = reset.m_nRefID;
    DrawLabOffers(me.State<ShopState>());
    reply.listLab = me.State<ShopState>().lab;
}

void OnManufactureEntry(Account&, const C_G_MANUFACTURE_ENTER&, G_C_MANUFACTURE_ENTER&) {}

/// The two cubes charge one after the other.
void UseTimeCube(ShopState& shop) {
    // The earlier cube is the one used. The other moves to the front, and the used one is ready
    // four hours after it, or four hours from now if the other is ready already. With times of
    // 08:00 and 12:00, a use at 09:00 leaves 12:00 and 16:00, while a use at 13:00 leaves 12:00
    // and 17:00. Either way the new second time is later than the first, which keeps the list in
    // order.
    auto& times = shop.free_cube_times;
    const DateTime now = WholeSeconds(Clock::Now());
    Require(times[0] <= now, ErrorNum::NOT_FREECUBE_TIME);
    times = {times[1], std::max(times[1], now).AddHours(kHoursPerFreeCube)};
}

void UseWinCube(ShopState& shop) {
    Require(std::exchange(shop.wins, 0) >= FREECUBE_WIN::CHARGE_CNT, ErrorNum::NOT_ENOUGH_WIN);
    shop.win_cube_time = WholeSeconds(Clock::Now().AddMilliseconds(FREECUBE_WIN::CHARGE_TIME));
}

void OnOpenFreeCube(Account& me, const C_G_SHOP_FREECUBE_OPEN& request,
                    G_C_SHOP_FREECUBE_OPEN& reply) {
    const bool by_time = request.FreeCubeType == FREECUBE_TYPE::TIME;
    // Without this check an unknown type would be taken for a win cube, as by_time would just be
    // false.
    Require(by_time || request.FreeCubeType == FREECUBE_TYPE::WIN, ErrorNum::INVALID_FREECUBE_TYPE);
    (by_time ? UseTimeCube : UseWinCube)(me.State<ShopState>());
    reply.listCardInfo = OpenShopCube(
        me, ShopRow(by_time ? SHOP_ITEM_TYPE::FREE_CUBE : SHOP_ITEM_TYPE::FREE_CUBE_WIN));
    DescribeFreeCubes(me, reply);
}

// Receives deeds of other kinds too, and counts only a PVP win that falls in a charging period:
// the wait after the last win cube is over and the charge is not yet full.
void CountWin(Account& me, Deed& deed) {
    auto& shop = me.State<ShopState>();
    const bool is_charging =
        shop.wins < FREECUBE_WIN::CHARGE_CNT && shop.win_cube_time <= Clock::Now();
    if (deed.kind == ACHIEVE_MISSION_TYPE::PVP_WIN && is_charging) ++shop.wins;
}

void AddFreeCubeTimes(Account& me, G_C_MAIN_ENTER& entry) { DescribeFreeCubes(me, entry); }

const GameHandlers kHandlers(OnShopEntry, OnGoodsList,
                             OnBuyCube<C_G_SHOP_BUY_CUBE, G_C_SHOP_BUY_CUBE>,
                             OnBuyCube<C_G_SHOP_BUY_CUBE_RE, G_C_SHOP_BUY_CUBE_RE>, OnBuyGoods,
                             OnBuyLab, OnRefreshLab, OnManufactureEntry, OnOpenFreeCube);
const Listener kOnDeed(CountWin);
const Listener kOnLobbyEntry(AddFreeCubeTimes);

}  // namespace
}  // namespace sandbox
