// The requests about the shop and billing.
#include "connection/game_proxy.h"
#include "net/protocol/game/shop_messages.h"

using namespace Protocol::CGamePacket;
using namespace NetDefine;

void NiProxy_C2G::Request_C_G_SHOP_ENTER() { Send(C_G_SHOP_ENTER()); }

void NiProxy_C2G::Request_C_G_SHOP_FREECUBE_OPEN(FREECUBE_TYPE type) {
    C_G_SHOP_FREECUBE_OPEN request;
    // The type travels as one byte, so the values of `FREECUBE_TYPE` have to fit in 0 to 255.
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
    // Same content as `Request_C_G_SHOP_BUY_CUBE`; the message type is the whole difference, so
    // calling the wrong one gives no compile error.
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
    // Cast to a byte like the cube type, with the same limit on the enum's values.
    request.bTapLocation = static_cast<uint8_t>(location);
    Send(request);
}

void NiProxy_C2G::Request_C_G_SHOP_BUY_GOODS(int shop_id,
                                             const std::optional<std::string>& stamp_token,
                                             const std::optional<std::string>& product_id) {
    C_G_SHOP_BUY_GOODS request;
    request.nRefShopID = shop_id;
    // The token and the product id go out together or not at all. With a token but no product id,
    // both fields keep their defaults and the request carries just the shop id, as for a purchase
    // without a receipt.
    if (stamp_token && product_id) {
        request.strStampToken = *stamp_token;
        request.strProductID = *product_id;
    }
    Send(request);
}

// Asks about a product before it is paid for. The product id comes first here and the shop id
// second, the reverse of the purchase requests.
void NiProxy_C2G::Request_C_G_SHOP_CHECK_CASH_PURCHASABLE(const std::string& product_id,
                                                          int shop_id, ObjectId banner) {
    C_G_SHOP_CHECK_CASH_PURCHASABLE request;
    request.strPID = product_id;
    request.nRefShopID = shop_id;
    request.BannerIdx = banner;
    Send(request);
}

// Unlike `Request_C_G_SHOP_BUY_GOODS`, this takes the token and the product id as plain strings,
// so the caller has to have both.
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
    // The price is in millionths of the currency's unit, which keeps it an integer: 4.99 goes out
    // as 4990000. It means nothing without the currency code below.
    request.ulPriceAmountMicros = price_micros;
    request.strPriceCurrencyCode = currency;
    Send(request);
}

// Sends no purchases. The client variant below is the one to use when the device holds a list of
// them to report.
void NiProxy_C2G::Request_C_G_VANTOR_BILLING_RESTORE() { Send(C_G_VANTOR_BILLING_RESTORE()); }

void NiProxy_C2G::Request_C_G_VANTOR_BILLING_CLIENT_RESTORE(
    const List<CZVBillingRestoreInfo>& purchases) {
    C_G_VANTOR_BILLING_CLIENT_RESTORE request;
    // The whole list goes out in one message, and an empty list is sent as well, so a caller with
    // nothing to restore has to skip the call itself.
    request.listRestoreInfo = purchases;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHECK_MONTH_PACKAGE() { Send(C_G_CHECK_MONTH_PACKAGE()); }
