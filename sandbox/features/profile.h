// Players' profiles, pictures and nicknames.
#pragma once

#include "sandbox/servers/game_server.h"

namespace sandbox {

/// Refuses a name that is too short, too long or someone else's.
void Rename(Account& account, const std::string& nickname);

/// Fills the members that the rows of friend and clan lists have in common.
template <typename Row>
Shared<Row> PlayerRow(const Account& account) {
    const auto row = New<Row>();
    row->UserIdx = account.Id();
    row->strNickName = account.user.strNickName;
    row->bConnect = IsOnline(account);
    row->dtDisConTime = account.last_seen;
    if constexpr (requires { row->nProfileID; }) {
        row->nProfileID = account.user.nProfileID;
        row->strClanName = ShownClanName(account.user);
        row->nClanMarkId = ShownClanMark(account.user);
    }
    return row;
}

}  // namespace sandbox
