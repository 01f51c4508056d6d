// The stored clans, and the changes of membership that every clan request comes down to.
#pragma once

#include "net/protocol/game/clan_records.h"
#include "sandbox/state/account.h"

namespace sandbox {

using Standing = USER_CLAN_STATE;

/// Who belongs to it, and as what, is in the accounts.
struct Clan : CNetObjTypeBase {
    CClanInfo info;
    /// Oldest first, which settles the order of events within one second.
    List<CClanHistoryNode> history;
    NET_RECORD(Clan, info, history);

    std::vector<Account*> Members() const;
    std::vector<Account*> Applicants() const;
    /// With the member count and points worked out.
    Shared<CClanInfo> Describe() const;
    Shared<CClanSummary> Summarise() const;
    void Note(CLAN_HISTORY_TYPE event, const std::string& name,
              const std::string& second_name = {});
};

List<Clan>& Clans();
Clan* FindClan(ObjectId id);
Clan* FindClan(std::string_view name);
Clan& FoundClan(Account& master, const std::string& name, int emblem, CLAN_JOIN_COND condition,
                const std::string& notice);

inline Standing StandingOf(const Account& account) { return Standing{account.user.bUserClanState}; }
/// `Standing::NONE` takes the player out.
void SetStanding(Account& account, const Clan& clan, Standing standing);

/// Gives most of the scripted players a clan.
void SeedClans();

}  // namespace sandbox
