// Fills the placeholders of a pattern, or of the text with an id.
#pragma once

#include <string>
#include <string_view>

#include "core/format.h"
#include "data/client/text_container.h"

namespace QD {

struct SB {
    static constexpr const char* Empty = "";

    template <typename... Args>
    static std::string Make(std::string_view format, const Args&... args) {
        return core::Format(format, args...);
    }
    template <typename... Args>
    static std::string Make(int id, const Args&... args) {
        return CiTextContainer::Format(id, args...);
    }
};

}  // namespace QD
