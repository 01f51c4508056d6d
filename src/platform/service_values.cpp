/*
 * Supplies the keys and tokens of the platform services from the settings, and the store's product
 * ids from a fixed list. Each accessor goes through Setting, which puts "platform." before the
 * name. Nothing is kept between calls, so each one reads the current settings again.
 */
#include "platform/service_values.h"

#include "core/settings.h"
#include "core/text.h"

namespace ZV::VALUE {
namespace {

// clang-format off
constexpr const char* kProducts[] = {
    "diamond001", "diamond005", "diamond010", "diamond020", "diamond050", "diamond100",
    "diaplus001", "diaplus005", "diaplus010", "diaplus020", "diaplus050", "diaplus100",
    "diabundle001", "diabundle005", "diabundle010", "diabundle020", "diabundle050", "diabundle100",
    "monthly020", "progressearly010", "progressmid010", "progressmid030",
    "progresslate015", "progresslate050", "progresslate100",
    "league4_10", "league4_20", "league5_10", "league5_20",
    "league6_10", "league6_20", "league7_10", "league7_20"};
// clang-format on

std::string Setting(const std::string& name) {
    return core::Settings::Current().Text("platform." + name, "");
}

}  // namespace

std::string SENDER_ID() { return Setting("push_sender_id"); }

std::vector<std::string> PID() {
    std::vector<std::string> ids;
    // With the prefix "shop.", "diamond001" becomes "shop.diamond001".
    for (const char* product : kProducts) ids.push_back(Setting("product_prefix") + product);
    return ids;
}

std::string OFFERWALL_LIVE_AOS_KEY() { return Setting("offer_wall.key"); }
std::string ATTRIBUTION_APP_TOKEN() { return Setting("attribution.app_token"); }
std::string ATTRIBUTION_BRIDGE_TOKEN() { return Setting("attribution.bridge_token"); }
std::string ATTRIBUTION_REVENUE_TOKEN() { return Setting("attribution.revenue_token"); }

// `DOWNLOAD_COMPLETE` is looked up as "platform.attribution.events.download_complete", so renaming
// a member also changes its settings key.
std::string GetAttributionToken(AttributionEventType type) {
    return Setting("attribution.events." + core::ToLower(EnumName(type)));
}

}  // namespace ZV::VALUE
