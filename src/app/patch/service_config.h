// Reads the downloaded configuration, and decides which service this build may use.
#pragma once

#include "app/config.h"

struct ServiceChoice {
    enum class Refusal { None, NeedsUpdate, WrongVersion };

    /// The error state when the build is refused.
    const QD::Config* service = &QD::Config::ErrorState;
    Refusal refusal = Refusal::None;
};

/// Fills the records of the states that the text lists, and chooses among those only. Throws
/// `core::ParseError` for a malformed record, or when no state is listed.
ServiceChoice ChooseService(std::string_view config_text, QD::Config::Version build);
