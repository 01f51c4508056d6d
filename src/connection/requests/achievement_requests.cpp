// The requests about achievements.
#include "connection/game_proxy.h"
#include "net/protocol/game/achievement_messages.h"

using namespace Protocol::CGamePacket;

// The enter requests in this group have no fields: the message type alone says which achievements
// are meant.
void NiProxy_C2G::Request_C_G_ACHIEVE_DAY_ENTER() { Send(C_G_ACHIEVE_DAY_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_WEEK_ENTER() { Send(C_G_ACHIEVE_WEEK_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_MONTH_ENTER() { Send(C_G_ACHIEVE_MONTH_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_CONTINUE_ENTER() { Send(C_G_ACHIEVE_CONTINUE_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_ENTER() { Send(C_G_ACHIEVE_NORMAL_ENTER()); }

// Battle, unit and social achievements have message types of their own, separate from the plain
// normal one.
void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_BATTLE_ENTER() {
    Send(C_G_ACHIEVE_NORMAL_BATTLE_ENTER());
}

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_UNIT_ENTER() { Send(C_G_ACHIEVE_NORMAL_UNIT_ENTER()); }

void NiProxy_C2G::Request_C_G_ACHIEVE_NORMAL_SOCIAL_ENTER() {
    Send(C_G_ACHIEVE_NORMAL_SOCIAL_ENTER());
}

void NiProxy_C2G::Request_C_G_ACHIEVE_REWARD(ObjectId achievement) {
    C_G_ACHIEVE_REWARD request;
    // The id alone names the achievement, so one message serves whether it is a daily, weekly or
    // other one.
    request.AchieveIdx = achievement;
    Send(request);
}
