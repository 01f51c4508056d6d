/*
 * Supplies the shop's rows with table rows, prices, balance checks, layout and countdowns. The
 * Require functions open their own message when products or money are short, so a caller only has
 * to stop on false.
 */
#include "list_items/shop/shop_display.h"

#include "core/clock.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "handlers/game_handlers.h"
#include "platform/service_manager.h"
#include "toolkit/widgets/label.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/time_texts.h"
#include "ui/ui_constants.h"

using NetDefine::MONEY_KIND;

namespace {

constexpr int kTextStoreNotReady = 180222;
/// The table's store prices are in hundredths.
constexpr double kTablePriceUnit = 0.01;

}  // namespace

std::shared_ptr<BattleServer::CRefItem_Shop> FindShopRow(int shop_id) {
    return CSingleton<PVPServer::CTableItem_Shop>::Instance().GetRefCard(shop_id);
}

std::string StorePriceText(const BattleServer::CRefItem_Shop& row) {
    const std::string price = SDKManager::Instance()->GetIAPProduct(row.m_strPID_AOS).price;
    // A table price of 1999 stands for 19.99.
    return price.empty() ? core::ToString(row.m_nBuyPrice * kTablePriceUnit) : price;
}

bool RequireStoreProducts() {
    if (!SDKManager::Instance()->productList.empty()) return true;
    NL_Simple::ShowText(kTextStoreNotReady);
    return false;
}

std::string MoneyIcon(int money_kind) {
    if (money_kind == MONEY_KIND::GOLD) return QD::UI::CURRENCY_Gold;
    return money_kind == MONEY_KIND::DIA ? QD::UI::CURRENCY_Cash : "";
}

bool RequireMoney(int money_kind, int cost) {
    const bool in_gold = money_kind == MONEY_KIND::GOLD;
    if (!in_gold && money_kind != MONEY_KIND::DIA) return false;
    // The names with Cash stand for diamonds here. MONEY_KIND::CASH is another kind and was turned
    // away above without a message.
    const uint64_t balance = (in_gold ? NiStub_G2C::MyGold_RP : NiStub_G2C::MyCash_RP).Value();
    // The balance is unsigned and the cost signed; a plain `>=` would turn a cost of -1 into a
    // huge number.
    if (std::cmp_greater_equal(balance, cost)) return true;
    NL_YN::Instance()->Show({in_gold ? NL_YN::Q_BUY_GOLD : NL_YN::Q_BUY_CASH});
    return false;
}

void CenterSort(toolkit::Widget& left, toolkit::Widget& right) {
    const auto middle = [](const toolkit::Widget& widget) {
        return widget.object().LocalPosition().x + widget.LocalRect().Center().x;
    };
    // With centres at 10 and 50 and widths of 20 and 40, the edges are 0 and 70, so both move left
    // by 35 and the pair spans -35 to 35.
    const float left_edge = middle(left) - left.Width() / 2;
    const float right_edge = middle(right) + right.Width() / 2;
    const engine::Vec3 shift{(left_edge + right_edge) / 2, 0, 0};
    for (engine::Object* moved : {&left.object(), &right.object()}) {
        moved->SetLocalPosition(moved->LocalPosition() - shift);
    }
}

bool Countdown::Show(core::DateTime end, toolkit::Label& label) {
    const core::TimeSpan left = end - core::Clock::Now();
    if (left.ticks <= 0) return false;
    const int64_t seconds = left.ticks / core::kTicksPerSecond;
    // 59.9 and 59.1 seconds both count as 59, so the label is written once. After Reset the empty
    // value differs from any number, which forces a write; that is needed when the label was
    // changed elsewhere.
    if (std::exchange(shown_seconds_, seconds) != seconds)
        label.SetText(QD::UI::GetRemainTimeMsg(left));
    return true;
}
