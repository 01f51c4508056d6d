// The one account of a desktop profile, kept in a file.
#pragma once

#include <filesystem>
#include <string>

#include "platform/sdk/enums.h"

struct LocalAccount {
    /// Makes and saves a new guest when the profile has no account. Throws `core::Error` when that
    /// fails or the file is damaged, since a new member number would cut the player off from
    /// their progress.
    static LocalAccount Open(const std::filesystem::path& folder);
    [[nodiscard]] bool Save(const std::filesystem::path& folder) const;

    /// Decimal digits; the game servers know the player by it.
    std::string member_number;
    std::string member_code;
    std::string device_id;
    VPA::VPLoginType login_type = VPA::VPLoginType::VPLoginTypeGuest;
    bool push_agreed = true;
};

/// That many unpredictable hexadecimal digits.
std::string RandomDigits(size_t count);
