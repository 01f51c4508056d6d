#include "sandbox/features/billing.h"

#include <fmt/core.h>

#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "sandbox/features/mail.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

constexpr int kBannerPlaces = 3;
constexpr int kBannerDays = 6;
constexpr int kMonthlyPackageLevel = 5;

/// Of all players, so that a stamp is credited once whoever presents it.
struct CreditedStamps : CNetObjTypeBase {
    static constexpr char kKey[] = "stamps";
    List<std::string> stamps;
    NET_RECORD(CreditedStamps, stamps);
};

struct BillingState : CNetObjTypeBase {
    static constexpr char kKey[] = "billing";
    List<int> bought;
    /// The first day without the monthly package, and the last on which its share was sent.
    int monthly_end_day = 0;
    int monthly_sent_day = 0;
    NET_RECORD(BillingState, bought, monthly_end_day, monthly_sent_day);
};

const CRefItem_Shop& ProductRow(const std::string& product_id) {
    for (const auto& row : ShopRows()) {
        if (row->m_MoneyKind == MONEY_KIND::CASH && row->m_strPID_AOS == product_id) return *row;
    }
    throw Refusal(ErrorNum::INVALID_PID);
}

std::vector<Attachment> ContentsOf(const CRefItem_Shop& row) {
    std::vector<Attachment> contents{
        {row.m_nPitemType1, row.m_nProvideItem1, row.m_nProvideQuantity1},
        {row.m_nPitemType2, row.m_nProvideItem2, row.m_nProvideQuantity2},
        {row.m_nPitemType3, row.m_nProvideItem3, row.m_nProvideQuantity3},
        {row.m_nAdditionalType, row.m_nAdditionalItem, row.m_nAdditionalQuantity}};
    for (const auto& line : Table<CTableItem_Spackage>().dicItemSpackage().Get(row.m_nSpackage)) {
        contents.push_back({line->m_nPitemType, line->m_nProvideItem, line->m_nProvideQuantity});
    }
    return contents;
}

/// Sends today's share if it is due, and reports the package.
void TendMonthlyPackage(Account& me, auto& reply) {
    auto& billing = me.State<BillingState>();
    reply.nMPRemainDate = std::max(0, billing.monthly_end_day - Today());
    reply.bProvidedToday = reply.bMonthPackage = reply.nMPRemainDate > 0;
    if (reply.bMonthPackage && std::exchange(billing.monthly_sent_day, Today()) != Today()) {
        SendMail(me, Mailbox::Purchases, Letter::MonthlyShare,
                 ContentsOf(ShopRow(SHOP_ITEM_TYPE::FLAT_RATE)));
    }
}

/// The store is taken on trust. A stamp that comes again is confirmed, but credits nothing.
Shared<CZVB_Finish> Credit(Account& me, const std::string& stamp, const std::string& product_id) {
    const CRefItem_Shop& row = ProductRow(product_id);
    Require(!stamp.empty(), ErrorNum::ZVB_INVALID_STAMP_TOKEN);
    auto& stamps = Store::Common<CreditedStamps>().stamps;
    if (!Holds(stamps, stamp)) {
        stamps.push_back(stamp);
        auto& billing = me.State<BillingState>();
        billing.bought.push_back(row.m_nRefID);
        if (row.m_Type == SHOP_ITEM_TYPE::FLAT_RATE) {
            billing.monthly_end_day =
                std::max(billing.monthly_end_day, Today()) + row.m_nSPSupplyTime;
            billing.monthly_sent_day = Today();
        }
        SendMail(me, Mailbox::Purchases, Letter::Purchase, ContentsOf(row));
        PushBadges(me);
    }
    const auto receipt = New<CZVB_Finish>();
    receipt->strStampToken = stamp;
    // Clients report the receipt to analytics, so it must not give the stamp away.
    receipt->strReceiptID =
        fmt::format("receipt-{}", std::ranges::find(stamps, stamp) - stamps.begin() + 1);
    receipt->strPID = product_id;
    receipt->bResult = true;
    return receipt;
}

void OnCheck(Account& me, const C_G_SHOP_CHECK_CASH_PURCHASABLE& request,
             G_C_SHOP_CHECK_CASH_PURCHASABLE& reply) {
    Require(ProductRow(request.strPID).m_nRefID == request.nRefShopID, ErrorNum::INVALID_PID);
    Require(!IsMailboxFull(me, Mailbox::Purchases), ErrorNum::OVER_POST_CASH_COUNT);
    reply.nRefShopID = request.nRefShopID;
    reply.strPID = request.strPID;
    reply.BannerIdx = request.BannerIdx;
}

void OnPaid(Account& me, const C_G_BUY_VANTOR_BILLING& request, G_C_BUY_VANTOR_BILLING& reply) {
    reply.bIsFirstBuy = me.State<BillingState>().bought.empty();
    reply.strReceiptID = Credit(me, request.strStampToken, request.strProductID)->strReceiptID;
    reply.nRefShopID = request.nRefShopID;
    reply.strProductID = request.strProductID;
    reply.strStampToken = request.strStampToken;
}

// A payment is credited or refused at once, so none is ever pending here.
void OnServerRestore(Account&, const C_G_VANTOR_BILLING_RESTORE&, G_C_VANTOR_BILLING_RESTORE&) {}

void OnClientRestore(Account& me, const C_G_VANTOR_BILLING_CLIENT_RESTORE& request,
                     G_C_VANTOR_BILLING_CLIENT_RESTORE& reply) {
    for (const auto& payment : request.listRestoreInfo) {
        reply.listRestoreResult.push_back(
            Credit(me, payment->strStampToken, payment->strProductID));
    }
}

void OnBanners(Account& me, const C_G_SHOP_GET_BANNER_LIST&, G_C_SHOP_GET_BANNER_LIST& reply) {
    reply.listBanner = BannersFor(me);
}

void OnMonthlyPackage(Account& me, const C_G_CHECK_MONTH_PACKAGE&, G_C_CHECK_MONTH_PACKAGE& reply) {
    TendMonthlyPackage(me, reply);
}

void AddMonthlyPackage(Account& me, G_C_MAIN_ENTER& entry) {
    TendMonthlyPackage(me, entry);
    entry.nMonthPackageCond = kMonthlyPackageLevel;
}

const GameHandlers kHandlers(OnCheck, OnPaid, OnServerRestore, OnClientRestore, OnBanners,
                             OnMonthlyPackage);
const Listener kOnLobbyEntry(AddMonthlyPackage);

}  // namespace

List<CBanner> BannersFor(const Account& account) {
    List<CBanner> banners;
    int place = 0;
    for (const auto& row : ShopRows()) {
        if (row->m_PurchaseLocation != PURCHASE_LOCATION::BANNER || ++place > kBannerPlaces)
            continue;
        if (Holds(account.State<BillingState>().bought, row->m_nRefID)) continue;
        CBanner& banner = banners.AddNew();
        banner.BannerIdx = IdOfRow(row->m_nRefID);
        banner.RefID = row->m_nRefID;
        banner.ImageUrl = fmt::format("{}offer_{}.png", Addresses::Url(kBannerPath), place);
        banner.EndTime = NextMidnight().AddDays(kBannerDays);
        banner.Placement = place;
    }
    return banners;
}

}  // namespace sandbox
