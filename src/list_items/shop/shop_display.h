// What the shop's rows and windows show alike: prices, countdowns and centred pairs of widgets.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/date_time.h"

namespace BattleServer {
struct CRefItem_Shop;
}
namespace toolkit {
class Label;
class Widget;
}  // namespace toolkit

/// Null, with a log line, for an unknown product.
std::shared_ptr<BattleServer::CRefItem_Shop> FindShopRow(int shop_id);

/// The store's price text, or the table's price while the store has not named one.
std::string StorePriceText(const BattleServer::CRefItem_Shop& row);
/// Tells the player when it is not.
bool RequireStoreProducts();

/// The icon of gold or diamonds; empty for any other `MONEY_KIND`.
std::string MoneyIcon(int money_kind);
/// Whether the player has that much gold or diamonds. If not, it offers to buy more.
bool RequireMoney(int money_kind, int cost);

/// Moves two neighbours sideways until together they are centred on their parent.
void CenterSort(toolkit::Widget& left, toolkit::Widget& right);

/// Shows the time left until a moment on the device's clock, and rewrites it once a second.
class Countdown {
public:
    /// False, without touching the label, once the moment has come.
    bool Show(core::DateTime end, toolkit::Label& label);
    void Reset() { shown_seconds_.reset(); }

private:
    std::optional<int64_t> shown_seconds_;
};
