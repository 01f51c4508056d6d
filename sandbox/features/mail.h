// The reward and purchase mailboxes.
#pragma once

#include "sandbox/state/account.h"

namespace sandbox {

enum class Mailbox { Rewards, Purchases };

/// The text id of a letter's title. Its body has the next id.
enum class Letter {
    Welcome = 300011,
    SeasonReward = 300013,
    Purchase = 300015,
    MonthlyShare = 300017
};

struct Attachment {
    /// An `ITEM_BASE`. An attachment of no kind is left out.
    int kind = 0;
    int id = 0;
    int count = 0;
};

/// The client can open a cube only from a purchase mail that holds nothing else, so each cube goes
/// into such a mail of its own. A reward mail's row shows the amount of its first attachment only,
/// so each reward comes in a mail of its own too; the rest of a purchase shares one mail, which its
/// row shows as one package.
void SendMail(Account& account, Mailbox box, Letter letter,
              const std::vector<Attachment>& attachments);
bool IsMailboxFull(const Account& account, Mailbox box);

}  // namespace sandbox
