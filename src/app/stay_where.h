// The places at which the lobby can open when the player comes back from a battle.
#pragma once

namespace QD {

enum class StayWhere {
    None = 0,
    Lobby = 1,
    LastPlayedChapter = 10,
    NextStage = 11,
    PVP_PVP = 20,
    PVP_Record = 21,
    PVP_HallOfFame = 22,
    EditDeck = 30,
    Shop = 40,
    Lab = 50,
    Friend = 60,
    Challenge = 70,
};

}  // namespace QD
