// What handling one message of a server may cost once it has been read.
//
// Every link bounds a message before it is read (docs/connections.md); what the client then makes
// of it (the records that the player cache keeps, the rows that a screen fills, the analytics
// events that a grant reports, the units that a battle frame makes) is bounded here, the way a
// load of outside data is (core/work_budget.h). Handling one message opens a budget, and every
// loop over the message's records charges it before the work, with the costs below. A message
// whose budget is spent takes the path of a message that cannot be read. What the client keeps
// across messages has bounds of its own as well, kept where it is kept, which `RefuseMore` enforces
// in the same way. A new reply, screen or battle message charges these; a new kind of handling
// opens a budget of its own and gets a row in docs/connections.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace MessageWork {

// Budgets, in work units: about a byte that the handling makes or keeps, or one small step.

/// A lobby reply, with what it grants and the rows it fills: some 0.2 s of work at most. The
/// heaviest that an honest server sends is a "take all" of purchase mail, which no bound limits:
/// 1,000 mails of one goods line each spend 16.6 Mi and take 0.13 s; 1,000 mails of one new card
/// each, two events a card, spend 24.9 Mi in 0.13 to 0.2 s the first time, when their gain popup
/// makes its rows, a margin of 1.3, which a larger budget would buy only by letting one reply
/// take a second. An honest veteran's lobby entry of 5,000 cards and 20,000 items spends 6 Mi, a
/// cube of 100 cards 3 Mi, and a list of the most rows that one shows pays for what they hold, 1
/// to 18 objects a row.
inline constexpr uint64_t kLobbyReply = uint64_t{32} << 20;

/// A lobby reply delivered, whatever it holds, which the frame's budget for the links' messages
/// (`core::MainThread`) is charged besides the reply's bytes and its own budget: its log line, the
/// player cache kept in case the reply is refused, and the popup that an error shows, some 50 µs.
/// Without it a link's backlog of short replies that the game cannot read took 1.3 s in a frame.
inline constexpr uint64_t kReplyDelivered = 16 << 10;
/// The most that a lobby event may cost a frame besides its bytes.
inline constexpr uint64_t kLobbyEvent = kLobbyReply + kReplyDelivered;

// What one trip of a loop over a message's records charges.

/// A record that the client keeps or merges, such as a card of the player cache.
inline constexpr uint64_t kRecordKept = 256;
/// A row that is filled, made or not. A row that is made is charged besides for what it holds, by
/// the item factory that clones it (`NUItemFactory`), as any copy of a template is, for its objects
/// and their components (`Template::CopyWork`), and for the bytes that it keeps; the game's rows
/// hold 1 to 18 objects.
inline constexpr uint64_t kRowFilled = 1 << 10;
/// An object looked at by a search of the windows that finds nothing (`Prebuilt::Instance`), with
/// its components, some 0.1 to 0.2 µs: a lookup that misses walks the whole tree under the game
/// manager.
inline constexpr uint64_t kObjectSearched = 64;
/// An analytics event reported, which writes its fields as JSON and reads them again on the way to
/// the journal: 50 to 65 us, so that a reply reports some 4,000 events at most.
inline constexpr uint64_t kEventReported = 8 << 10;

// The battle link's messages, which the network manager hands on each frame.

/// A battle message, with the units that it makes and the copies of their models and life bars:
/// five times the heaviest honest one, the snapshot after a reconnection of the heaviest honest
/// field, 250 units a team of a realistic model of 90 objects with a skeleton, each a new copy
/// (of 50 objects, 7.4 Mi), which also holds a snapshot of as many units as both teams may have
/// onto a field that holds their views (15 Mi). Of 90 objects with a weapon, an effect and a
/// trigger it is 10.2 Mi, a margin of 4.9: with its taking and recording it has to leave room in a
/// frame's budget (`core::MainThread::kFrameWork`), since a frame takes a second message only
/// while what the first spent leaves room for this much.
inline constexpr uint64_t kBattleMessage = uint64_t{50} << 20;
/// A battle message taken off the queue and handed on.
inline constexpr uint64_t kMessageTaken = 256;
/// A record of a battle list that is handled; looking up its unit charges one more for each unit
/// on the field.
inline constexpr uint64_t kRecordHandled = 64;
/// A unit placed on the field by a record that may make one, 4 to 7 us. The view that it takes is
/// a copy of its model and of a life bar, each charged for what it holds as it is made
/// (`Template::ChargeCopy`, `NUItemFactory`), or one that the pool recycles, which makes nothing
/// new.
inline constexpr uint64_t kUnitPlaced = 1 << 10;
/// A unit placed again from the snapshot after a reconnection, with the three lines that it logs:
/// 12 to 25 us, the copies of a view charged besides as above. What the views keep is bounded by
/// the units that a team may have on the field (`BiHeadQuarter::kMostUnits`).
inline constexpr uint64_t kUnitRespawned = 4 << 10;
/// A unit taken off the field by the reset after a reconnection, its view put to sleep and queued
/// for its card: some 5 us.
inline constexpr uint64_t kUnitCleared = 1 << 10;
/// A line that a battle message logs for one of its records, to the terminal and the file.
inline constexpr uint64_t kLineLogged = 4 << 10;

/// Runs `handle` inside a budget of `units` for the message `what`. The budget counts the
/// handling's own work: a load that the handling starts is bounded by the budget that it opens.
/// False when the budget is spent, or when a bound on what the client keeps would be passed: that
/// is logged, the handling stops where it was, and the caller takes the path of a message that
/// cannot be read. The frame's budget for the links' messages (`core::MainThread`) is charged
/// what the handling spent however it ended, and a refused message's whole budget.
bool HandleWithin(std::string_view what, uint64_t units, const std::function<void()>& handle);

/// Runs `effect` once the message being handled has been handled whole, or at once outside a
/// handling. For what outlives the message and cannot be taken back, such as an analytics event
/// that reaches the journal: a message refused halfway leaves none of it behind, as it leaves the
/// player cache. The effects run in the order given, after the handling's budget has closed, and
/// those of a handling inside another wait for the outer one.
void OnceHandled(std::function<void()> effect);

/// Refuses to keep more than `most` records of `what` ("the player's cards"), by ending the
/// handling of the message as a spent budget does.
[[noreturn]] void RefuseMore(std::string_view what, size_t most);

/// Charges the message being handled, if any. For the work of helpers that run both inside a
/// message's handling and outside it, such as filling a list from the player cache when a screen
/// opens; outside one the bounds on what the client keeps hold that work.
void ChargeIfHandling(uint64_t units);

}  // namespace MessageWork
