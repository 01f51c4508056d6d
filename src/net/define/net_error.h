// The servers' own Korean texts for error numbers, for logs. Players see the text table's instead.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "net/define/error_num.h"

namespace Protocol {

class CNetError {
public:
    /// The number's text, or `strDefault` if it has none, followed by the number and its name.
    static std::string GetMessage(ErrorNum errNum, std::string_view strDefault);
    static bool IsError(ErrorNum errNum) { return errNum != ErrorNum::SUCCESS; }
    static std::map<ErrorNum, std::string_view> CreateMessages();
};

}  // namespace Protocol
