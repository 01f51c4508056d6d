// Masks forbidden words in chat and clan texts, and refuses nicknames that contain one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The English lists always apply, and the Korean ones too while that is the interface's language.
class CiWordChecker {
public:
    /// Replaces the lists by those of the table pack's "Prohibit.ccs".
    static void Parse(std::string_view text);

    /// The text with asterisks for its forbidden words.
    static std::string GetReplacedWord_Normal(std::string origin);
    /// The first forbidden pattern in the name; nothing when the name is acceptable.
    static std::optional<std::string> isEnableWord_Nick(const std::string& origin);
};
