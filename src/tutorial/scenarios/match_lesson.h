// What the two lessons that are given in ranked matches against a scripted opponent have in common.
#pragma once

#include "tutorial/scenarios/battle_lesson.h"

namespace TUTO {

class MatchLesson : public BattleLesson {
protected:
    static constexpr Vec2 kMatchButton{0, -284};
    /// Of the explanation of a card.
    static constexpr float kCardBoxY = 400;

    static Routine AwaitPvpScreen();
    static Vec2 SlotPosition(int slot);
    /// Explains a card, and has it tapped as `TapCard` does.
    static Routine TeachCard(int slot, int taps, int text_id, int tap_sound, int last_sound);

    /// Lets the player finish the battle alone, leads out of its result, and stops the tutorial.
    /// Only a win is reported, so a loss repeats the lesson.
    Routine PlayOn(Index index, int win_text, const char* funnel_step);

private:
    /// The free battle, until its result has been presented.
    Routine R_2();
    /// Back to the lobby.
    Routine Z_1(const char* funnel_step);
};

}  // namespace TUTO
