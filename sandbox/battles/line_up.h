// Who fights with which cards, as a load-start message describes it.
#pragma once

#include "net/protocol/battle/records.h"
#include "sandbox/state/account.h"
#include "sandbox/state/tables.h"

namespace sandbox {

/// What replays call a side that has no player.
inline constexpr char kComputerName[] = "Computer";

using namespace Protocol::CPVPPacket;

using Deck = std::vector<PCardInfo>;

Deck DeckOf(const Account& account);
/// Cards that nobody owns, in slots from 0.
Deck BorrowedDeck(const std::vector<int>& card_ids);
/// Every card that a stage's script plays.
Deck ScriptDeck(const CRefStage& stage);

struct Side {
    /// Empty for the enemy of a stage.
    ObjectId player;
    Deck deck;
    /// The slots that the other side is shown beforehand.
    std::vector<uint8_t> shown_slots;
};

/// Five of the cards, drawn at random, are shown to the other side.
Side SideOf(const Account& account);
/// The same, but with the first five cards of the deck shown, so that a scripted match looks the
/// same each time.
Side ScriptedSide(ObjectId player, Deck deck);

/// The Queen is the deck's, or else the default one.
Shared<PMatchTeamInfo> DescribeTeam(const Side& side, TEAM team, const CRefStage& stage);
PChallengeTeamInfo DescribeChallenger(const Side& side);
/// In the modes where a room replaces the red Queen's energy, the message has to say the same.
void GiveAiItsEnergy(CSingleLoadStart& battle);

}  // namespace sandbox
