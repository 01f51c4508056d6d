// What a platform has to provide as its attribution service, which counts installs and revenue.
#pragma once

#include <optional>
#include <string>

#include "core/log.h"
#include "core/ordered_map.h"

class Attribution {
public:
    struct Config {
        std::string app_token;
        bool production = false;
        core::LogLevel log_level = core::LogLevel::Info;
        bool send_in_background = false;
        bool buffer_events = false;
        bool launch_deferred_link = false;
    };
    // The amount is in whole units of the currency, not in micros; callers convert with
    // IAPProduct::Amount.
    struct Revenue {
        double amount = 0;
        std::string currency;
    };
    struct Event {
        std::string token;
        // Without a value for events that involve no money, which keeps them distinct from a
        // revenue of 0.
        std::optional<Revenue> revenue;
        // Extra values sent along with the event, by name.
        core::OrderedMap<std::string, std::string> callback_parameters;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Config& config) = 0;
    virtual void Track(const Event& event) = 0;
};
