// The messages for setting a match up, pausing it and ending it.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/battle/records.h"

namespace Protocol::CPVPPacket {

/// Register for the PVP match after `PVP_C_LOGIN_PVP`.
struct C_PVP_MATCH_REG : Message<SUP::C_PVP, 200> {
    NET_MESSAGE(C_PVP_MATCH_REG);
};

/// Registration result code (the client reads only the header's error).
struct PVP_C_MATCH_REG : Message<SUP::PVP_C, 201> {
    PByte bMatchRet = 0;
    NET_MESSAGE(PVP_C_MATCH_REG, bMatchRet);
};

/// Cancel the registration.
struct C_PVP_MATCH_UNREG : Message<SUP::C_PVP, 202> {
    NET_MESSAGE(C_PVP_MATCH_UNREG);
};

/// Registration cancelled; the client does nothing with it.
struct PVP_C_MATCH_UNREG : Message<SUP::PVP_C, 203> {
    NET_MESSAGE(PVP_C_MATCH_UNREG);
};

struct C_PVP_MATCH_LOAD_START : Message<SUP::C_PVP, 204> {
    NET_MESSAGE(C_PVP_MATCH_LOAD_START);
};

/// Load this battle; `bReplay` true loads it as a replay.
struct PVP_C_MATCH_LOAD_START : Message<SUP::PVP_C, 205> {
    CSingleLoadStart LoadStart;
    PBool bReplay = false;

    NET_MESSAGE(PVP_C_MATCH_LOAD_START, LoadStart, bReplay);
};

/// The client finished loading map, units and HUD.
struct C_PVP_MATCH_LOAD_COMPLETE : Message<SUP::C_PVP, 206> {
    NET_MESSAGE(C_PVP_MATCH_LOAD_COMPLETE);
};

/// The other side finished loading too.
struct PVP_C_MATCH_LOAD_COMPLETE : Message<SUP::PVP_C, 207> {
    PBool bOtherUserLoadComplete = false;
    NET_MESSAGE(PVP_C_MATCH_LOAD_COMPLETE, bOtherUserLoadComplete);
};

/// The client's intro has ended.
struct C_PVP_MATCH_START : Message<SUP::C_PVP, 208> {
    NET_MESSAGE(C_PVP_MATCH_START);
};

/// Play starts; the battle time in milliseconds.
struct PVP_C_MATCH_START : Message<SUP::PVP_C, 209> {
    PUInteger unSyncTime = 0;
    NET_MESSAGE(PVP_C_MATCH_START, unSyncTime);
};

/// Retry the battle (retry buttons of the single-player and friend-match result dialogs).
struct C_PVP_MATCH_RESTART : Message<SUP::C_PVP, 210> {
    NET_MESSAGE(C_PVP_MATCH_RESTART);
};

/// Reload and restart with fresh load data and battle time.
struct PVP_C_MATCH_RESTART : Message<SUP::PVP_C, 211> {
    CSingleLoadStart LoadStart;
    PUInteger unSyncTime = 0;

    NET_MESSAGE(PVP_C_MATCH_RESTART, LoadStart, unSyncTime);
};

struct C_PVP_MATCH_START_NEXT : Message<SUP::C_PVP, 212> {
    NET_MESSAGE(C_PVP_MATCH_START_NEXT);
};

/// Go on to the next battle; the client answers with `C_PVP_SINGLE_REG`.
struct PVP_C_MATCH_START_NEXT : Message<SUP::PVP_C, 213> {
    NET_MESSAGE(PVP_C_MATCH_START_NEXT);
};

struct C_PVP_MATCH_DROP : Message<SUP::C_PVP, 214> {
    NET_MESSAGE(C_PVP_MATCH_DROP);
};

/// The match was dropped.
struct PVP_C_MATCH_DROP : Message<SUP::PVP_C, 215> {
    NET_MESSAGE(PVP_C_MATCH_DROP);
};

struct C_PVP_CHALLENGE_SLOT_INFO : Message<SUP::C_PVP, 216> {
    NET_MESSAGE(C_PVP_CHALLENGE_SLOT_INFO);
};

/// Start of the timed deck phase: seconds allowed for choosing, this side's card pool and revealed
/// slots, the other side's.
struct PVP_C_CHALLENGE_SLOT_INFO : Message<SUP::PVP_C, 217> {
    PShort sWaitTime = 0;
    PChallengeTeamInfo MyTeam;
    PChallengeTeamInfo OtherTeam;

    NET_MESSAGE(PVP_C_CHALLENGE_SLOT_INFO, sWaitTime, MyTeam, OtherTeam);
};

/// The chosen cards, each with its slot.
struct C_PVP_CHALLENGE_SLOT_READY : Message<SUP::C_PVP, 218> {
    PArray<PCardSlotInfo> arrCardInfo;
    NET_MESSAGE(C_PVP_CHALLENGE_SLOT_READY, arrCardInfo);
};

/// The choice was accepted.
struct PVP_C_CHALLENGE_SLOT_READY : Message<SUP::PVP_C, 219> {
    NET_MESSAGE(PVP_C_CHALLENGE_SLOT_READY);
};

/// End the match now (sent from a confirmation dialog).
struct C_PVP_MATCH_END : Message<SUP::C_PVP, 360> {
    NET_MESSAGE(C_PVP_MATCH_END);
};

/// The match ended: mode, result for the receiving side (`GAME_RESULT`: WIN 1, TIE 2, LOSS 3), the
/// three star conditions met, winning team.
struct PVP_C_MATCH_END : Message<SUP::PVP_C, 361> {
    PByte bGameMode = 0;
    PByte bGameResult = 0;
    PBool bStar1 = false;
    PBool bStar2 = false;
    PBool bStar3 = false;
    PByte bWinTeam = 0;

    NET_MESSAGE(PVP_C_MATCH_END, bGameMode, bGameResult, bStar1, bStar2, bStar3, bWinTeam);
};

/// The client's echo of the end; `uPlayTime` is the battle's play time in milliseconds, filled
/// only when a local battle room exists.
struct C_PVP_MATCH_RESULT : Message<SUP::C_PVP, 370> {
    PByte bGameMode = 0;
    PByte bGameResult = 0;
    PBool bStar1 = false;
    PBool bStar2 = false;
    PBool bStar3 = false;
    PUInteger uPlayTime = 0;

    NET_MESSAGE(C_PVP_MATCH_RESULT, bGameMode, bGameResult, bStar1, bStar2, bStar3, uPlayTime);
};

/// Rewards and standings after the match.
struct PVP_C_MATCH_RESULT : Message<SUP::PVP_C, 371> {
    /// `GAME_MODE`.
    PByte bGameMode = 0;
    /// `GAME_RESULT` for the receiving player.
    PByte bGameResult = 0;
    /// First star condition met.
    PBool bStar1 = false;
    /// Second star condition met.
    PBool bStar2 = false;
    /// Third star condition met.
    PBool bStar3 = false;
    /// The player's record of the stage after the battle; an empty id means none.
    PChapterInfo ChapterInfo;
    /// Card received; an empty id means none.
    PInvenCardInfo RewardCardInfo;
    PArray<PInvenItemInfo> arrRewardItemInfo;
    /// Achievement reference id (not read by the client).
    PInteger nRefAchieveID = 0;
    /// The player's single-player win count.
    PShort sPveWinCount = 0;
    PULong ulGold = 0;
    /// A card new to the player was obtained.
    PBool bNewCard = false;
    /// Winning team, `TEAM` (2 none).
    PByte bWinTeam = 2;
    PResultUserInfo ResultInfo;
    PResultUserInfo OtherResultInfo;
    /// Reference id of a reward item to show; 0 or less shows none.
    PInteger nRewardItemID = 0;
    /// Wait time (not read by the client).
    PShort sWaitTime = 0;
    /// Name under which the battle's replay is kept; empty when there is none.
    PString strReplayFileName;
    /// `PVP_LEAGUE_PROMOTION` (NONE 0, PROMOTE 1, DEMOTE 2).
    PByte bLeaguePromotion = 0;

    NET_MESSAGE(PVP_C_MATCH_RESULT, bGameMode, bGameResult, bStar1, bStar2, bStar3, ChapterInfo,
                RewardCardInfo, arrRewardItemInfo, nRefAchieveID, sPveWinCount, ulGold, bNewCard,
                bWinTeam, ResultInfo, OtherResultInfo, nRewardItemID, sWaitTime, strReplayFileName,
                bLeaguePromotion);
};

struct C_PVP_REPLAY_END : Message<SUP::C_PVP, 372> {
    NET_MESSAGE(C_PVP_REPLAY_END);
};

/// A replay reached its end, or was stopped.
struct PVP_C_REPLAY_END : Message<SUP::PVP_C, 373> {
    NET_MESSAGE(PVP_C_REPLAY_END);
};

/// Ask for the full match state after a reconnection.
struct C_PVP_MATCH_RESET : Message<SUP::C_PVP, 374> {
    NET_MESSAGE(C_PVP_MATCH_RESET);
};

/// Whether the match is still being played, and every live unit of each team (element 0 blue,
/// element 1 red).
struct PVP_C_MATCH_RESET : Message<SUP::PVP_C, 375> {
    PBool bGamePlaying = false;
    PArray<PGameReset> arrGameReset;

    NET_MESSAGE(PVP_C_MATCH_RESET, bGamePlaying, arrGameReset);
};

/// Register the single-player battle; the client always sends true (run it on the local battle
/// server).
struct C_PVP_SINGLE_REG : Message<SUP::C_PVP, 400> {
    PBool bLocalBattleServer = false;
    NET_MESSAGE(C_PVP_SINGLE_REG, bLocalBattleServer);
};

/// Registration answer (the client reads only the header's error).
struct PVP_C_SINGLE_REG : Message<SUP::PVP_C, 401> {
    PBool bLocalBattleServer = false;
    NET_MESSAGE(PVP_C_SINGLE_REG, bLocalBattleServer);
};

/// Tutorial step and event.
struct C_PVP_TUTORIAL_EVENT : Message<SUP::C_PVP, 450> {
    PByte bTutoIndex = 0;
    PByte bTutoEvent = 0;

    NET_MESSAGE(C_PVP_TUTORIAL_EVENT, bTutoIndex, bTutoEvent);
};

/// The client has no handler.
struct PVP_C_TUTORIAL_EVENT : Message<SUP::PVP_C, 451> {
    PByte bTutoIndex = 0;
    PByte bTutoEvent = 0;

    NET_MESSAGE(PVP_C_TUTORIAL_EVENT, bTutoIndex, bTutoEvent);
};

/// Pause (true) or resume (false) the battle.
struct C_PVP_GAME_PAUSE : Message<SUP::C_PVP, 452> {
    PBool bPause = false;
    NET_MESSAGE(C_PVP_GAME_PAUSE, bPause);
};

/// The battle was paused or resumed.
struct PVP_C_GAME_PAUSE : Message<SUP::PVP_C, 453> {
    PBool bPause = false;
    NET_MESSAGE(PVP_C_GAME_PAUSE, bPause);
};

/// Tutorial pause kind, `TUTORIAL_PAUSE` (START 0, PAUSE_ALL 1, PAUSE_OTHTER_CREATE 2).
struct C_PVP_TUTORIAL_PAUSE : Message<SUP::C_PVP, 454> {
    PByte bPauseType = 0;
    NET_MESSAGE(C_PVP_TUTORIAL_PAUSE, bPauseType);
};

/// The same, as applied.
struct PVP_C_TUTORIAL_PAUSE : Message<SUP::PVP_C, 455> {
    PByte bPauseType = 0;
    NET_MESSAGE(PVP_C_TUTORIAL_PAUSE, bPauseType);
};

/// Replay speed wanted, `REPLAY_SPEED` (NONE 0, UPx2 1, DOWNx2 2).
struct C_PVP_REPLAY_GAME_SPEED : Message<SUP::C_PVP, 456> {
    PByte bSpeed = 0;
    NET_MESSAGE(C_PVP_REPLAY_GAME_SPEED, bSpeed);
};

/// The replay speed now in force.
struct PVP_C_REPLAY_GAME_SPEED : Message<SUP::PVP_C, 457> {
    PByte bSpeed = 0;
    NET_MESSAGE(PVP_C_REPLAY_GAME_SPEED, bSpeed);
};

/// Developer switches of a local battle room: unlimited time, unlimited energy.
struct C_PVP_REC_MODE : Message<SUP::C_PVP, 10000> {
    PBool bRecMode_Time = false;
    PBool bRecMode_Eng = false;

    NET_MESSAGE(C_PVP_REC_MODE, bRecMode_Time, bRecMode_Eng);
};

}  // namespace Protocol::CPVPPacket
