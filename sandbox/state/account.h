// A player as the sandbox stores them: profile, collection, progress and energy.
#pragma once

#include "sandbox/common.h"
#include "sandbox/state/store.h"

namespace sandbox {

inline constexpr int kDeckCount = 3;
inline constexpr int16_t kNoSlot = -1;

struct Account : CNetObjTypeBase {
    CUserInfo user;
    /// What the gate knows the player by, and what friends search for.
    std::string publisher_id;
    std::string member_code;
    /// Played by the sandbox.
    bool scripted = false;
    List<CInvenCardInfo> cards;
    List<CInvenItemInfo> items;
    /// Only stages that were won.
    List<CChapterInfo> stages;
    /// As it was at `energy_time`; `Energy` adds what has come back since.
    int energy = 0;
    DateTime energy_time;
    DateTime last_seen;

    NET_RECORD(Account, user, publisher_id, member_code, scripted, cards, items, stages, energy,
               energy_time, last_seen);

    ObjectId Id() const { return user.oiUserIdx; }

    /// What one feature remembers about this player.
    template <typename T>
    T& State() const {
        return Store::Record<T>(KeyOf(Id(), T::kKey));
    }

    /// The active deck's cards, in slot order.
    std::vector<CInvenCardInfo> Deck() const;

    static std::string KeyOf(ObjectId id, std::string_view part = "account") {
        return id.ToString() + "/" + std::string(part);
    }
};

/// An applicant's record names a clan too, but other players are not shown it.
inline bool IsInClan(const CUserInfo& user) {
    return user.bUserClanState > ToInt(USER_CLAN_STATE::WAIT);
}
inline std::string ShownClanName(const CUserInfo& user) {
    return IsInClan(user) ? user.strClanName : "";
}
inline int ShownClanMark(const CUserInfo& user) { return IsInClan(user) ? user.nClanMarkId : 0; }

class Accounts {
public:
    /// An empty account under a new id.
    static Account& Add(const std::string& publisher_id);
    /// Null for an unknown id.
    static Account* Find(ObjectId id);
    /// Refuses an unknown id.
    static Account& Get(ObjectId id) { return Required(Find(id), ErrorNum::NOT_EXIST_USER); }
    static Account* FindByPublisherId(std::string_view publisher_id);
    static Account* FindByNickname(std::string_view nickname);
    /// Oldest first.
    static std::vector<Account*> All();
};

}  // namespace sandbox
