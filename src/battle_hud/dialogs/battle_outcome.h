// What the result dialogs are shown with, and the steps that they have in common.
#pragma once

#include "app/stay_where.h"
#include "net/protocol/battle/match_messages.h"
#include "ui/args.h"

namespace toolkit {
class Label;
}

struct BattleOutcome {
    /// Reads the members below, in their order.
    explicit BattleOutcome(const Args& args);

    bool isWin;
    NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_RESULT> packet;
    /// The player cache already has the experience and the level after the battle.
    int beforeExp;
    int beforeLv;
    /// Negative unless the reward card is new to the player.
    int newCardID;
};

/// Mutes the music for one of `CiSoundMgr`'s effects.
void PlayResultSound(int effect);
/// "mm:ss" of the battle that has just ended.
std::string PlayTimeText();
/// What stands over the winner's plate, or in its place.
std::string WinnerHeadline(bool draw);
/// Counts up from 0 in two seconds, and rests a moment on the total.
engine::Routine CountGold(engine::Ref<toolkit::Label> label, uint64_t gold);
/// Lights the plates a second after the result's effect, and rests a second on them.
engine::Routine LightPlates(engine::Ref<engine::Object> plate_fx);

// Both show the wait indicator.
void LeaveBattle(QD::StayWhere lobby_place);
void RetryBattle();
