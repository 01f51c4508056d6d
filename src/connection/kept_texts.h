// What a server's message holds that a player wrote: nicknames, clan names, chat lines and clan
// notices. The client keeps them with the records that bring them, in the player cache, a screen's
// rows, the chat's history or a battle's teams, and shows them whenever a screen opens, often
// outside any message's budget. Each is bounded where a message of any link is handed to its
// handler, so that no handler has to.
#pragma once

namespace NetworkLib {
class CNetObjTypeBase;
}

/// In UTF-16 units, five times the longest that the game lets a player write: a nickname or a clan
/// name 12 (the fields of the nickname popup and of the clan's founding).
inline constexpr int kLongestKeptName = 60;
/// The same for a chat line, 100 (the chat's input).
inline constexpr int kLongestKeptLine = 500;
/// The same for a clan's notice, 2,000: the notice's keyboard sets no limit of its own, so a text
/// prompt's holds. A clan's introduction, 100, becomes its first notice.
inline constexpr int kLongestKeptNotice = 10'000;

/// Cuts each text of `message`, and of the records that it holds, that stands for what a player
/// wrote, to the bound of its kind, and charges the open work budget for laying out and drawing
/// what is kept (`toolkit::Label::KeepOutsideText`). Texts are known by their members' names,
/// which the protocol fixes; the others (addresses, tokens, file names, mail titles and contents)
/// are left as they are, since a request may name them or a label shows them at once and is
/// charged there.
void KeepPlayersTexts(NetworkLib::CNetObjTypeBase& message);
