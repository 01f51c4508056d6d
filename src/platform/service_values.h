// The configuration and vocabularies of the platform services. Keys come from the settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/named_enum.h"

namespace ZV {

/// One product of the store. An unknown product has empty texts and no price.
struct IAPProduct {
    std::string productId;
    /// As the store writes it for the player.
    std::string price;
    std::string currencyCode;
    int64_t priceAmountMicros = 0;

    double Amount() const { return static_cast<double>(priceAmountMicros) / 1e6; }
};

namespace VALUE {

NAMED_ENUM(AttributionEventType, int, NONE, DOWNLOAD_COMPLETE, FIRST_PURCHAGE, GACHA_PULLS,
           INVITE_FRIEND, CURRENCY_SPEND, PVP_LEAGUE_2, PVP_LEAGUE_3, PVP_LEAGUE_4, PVP_LEAGUE_5,
           PVP_START, JOIN_GUILD, TUTO_COMPLETE, TUTO_ALL_COMPLETE);

/// Steps that a device reports once. Their names are the keys under which that is remembered.
NAMED_ENUM(EventCheckType, int, FIRSH_LAUNCH, DOWNLOAD_START, DOWNLOAD_MID, DOWNLOAD_COMPLETE);

/// Notification ids. The cubes' ids count up from theirs by list position.
NAMED_ENUM(LocalPushType, int, FULL_AP = 101, SHOP_FREE_CUBE = 102, SHOP_PVP_CUBE = 104,
           PVP_CUBE = 105);

inline constexpr char OFFERWALL_PLACEMENT_MONTHLY_PACKAGE[] = "Monthly Package";

std::string SENDER_ID();
/// The ids of the store's products.
std::vector<std::string> PID();
std::string OFFERWALL_LIVE_AOS_KEY();
std::string ATTRIBUTION_APP_TOKEN();
std::string ATTRIBUTION_BRIDGE_TOKEN();
std::string ATTRIBUTION_REVENUE_TOKEN();
/// Empty for `NONE` and for values that are no member.
std::string GetAttributionToken(AttributionEventType type);

}  // namespace VALUE
}  // namespace ZV
