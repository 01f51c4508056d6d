// What happens to a player that more than one feature cares about.
#pragma once

#include <vector>

#include "sandbox/state/account.h"

namespace sandbox {

/// Something that achievements, free cubes and clan missions count.
struct Deed {
    ACHIEVE_MISSION_TYPE kind;
    int count = 1;
};

/// Asks which of the lobby's badges are lit.
struct Badges {
    void Set(NEW_NOTICE badge, bool lit) {
        CNewNotice& notice = list.AddNew();
        notice.sNoticeIdx = static_cast<int16_t>(badge);
        notice.bNoticeOnOff = lit;
    }
    List<CNewNotice> list;
};

/// A real player's account has been made and filled.
struct Welcomed {};

/// The player's game link has ended.
struct WentOffline {};

/// A feature listens by defining one at namespace level: `const Listener kOnDeed(CountDeed);`.
/// Besides the events above, the lobby-entry reply is raised for features to add their share.
/// Listeners run in no particular order.
template <typename Event>
class Listener {
public:
    using Function = void (*)(Account&, Event&);

    explicit Listener(void (*function)(Account&, Event&)) { All().push_back(function); }

    static std::vector<Function>& All() {
        static std::vector<Function> functions;
        return functions;
    }
};

template <typename Event>
void Raise(Account& account, Event&& event) {
    for (const auto function : Listener<std::remove_reference_t<Event>>::All()) {
        function(account, event);
    }
}

}  // namespace sandbox
