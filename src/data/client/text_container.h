// Every text that the player sees, by id, in the current language. For the main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/format.h"
#include "net/define/error_num.h"

class CiTextContainer {
public:
    static constexpr std::string_view notfounderror = "[TextNotFound]";

    /// These give `notfounderror` for anything unknown.
    static std::string Get(int id);
    static std::string GetErrorMsg(Protocol::ErrorNum errorCode);
    /// The text with its placeholders filled.
    template <typename... Args>
    static std::string Format(int id, const Args&... args) {
        return core::Format(Get(id), args...);
    }

    /// Each replaces an earlier entry.
    static void Add(int id, std::string value);
    static void Add(int errorCode, int textID);
    /// A JSON text table. Throws `core::ParseError`; the entries before the fault stay.
    static void AddTable(std::string_view json);

    static void Remove(int id);
    static void RemoveErrorCode(int id);
    static void Clear();
};
