// The vocabulary that all of the sandbox's rules use, and how a rule says no.
#pragma once

#include <algorithm>

#include "core/clock.h"
#include "core/error.h"
#include "net/define/battle_enums.h"
#include "net/define/constants.h"
#include "net/define/economy_enums.h"
#include "net/define/error_num.h"
#include "net/define/social_enums.h"
#include "net/define/stage_enums.h"
#include "net/protocol/game/player_records.h"

namespace sandbox {

using namespace NetDefine;
using namespace Protocol::CGamePacket;
using core::Clock;
using core::DateTime;
using Protocol::ErrorNum;

/// Ends a request: its changes are undone and its reply carries the error.
struct Refusal : core::Error {
    explicit Refusal(ErrorNum error) : Error(std::string(EnumName(error))), error(error) {}
    ErrorNum error;
};

inline void Require(bool condition, ErrorNum otherwise) {
    if (!condition) throw Refusal(otherwise);
}

/// What a pointer that has to be set points to.
auto& Required(const auto& pointer, ErrorNum otherwise) {
    Require(pointer != nullptr, otherwise);
    return *pointer;
}

/// The first record of a list whose member has that value, or null.
template <typename T, typename Member>
T* FindBy(const List<T>& list, Member member, const auto& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : found->get();
}

bool Holds(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

/// A record for a reply that does not change when the stored one does.
template <typename T>
Shared<T> CopyOf(const T& record) {
    return std::make_shared<T>(record);
}

/// The number of the local day, for what resets at midnight.
inline int Today() { return static_cast<int>(Clock::Now().Ticks() / core::kTicksPerDay); }
/// Replies carry no fractions of a second, so a deadline must not have one either.
inline DateTime WholeSeconds(DateTime time) {
    return time - core::TimeSpan{time.Ticks() % core::kTicksPerSecond};
}
inline DateTime NextMidnight() { return Clock::Now().Date().AddDays(1); }

}  // namespace sandbox
