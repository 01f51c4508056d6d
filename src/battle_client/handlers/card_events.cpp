// Cards being played and the skills that follow, the stage's missions, and the players' emotions.
#include "battle_client/battle_info.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/replay/replay_hud.h"
#include "connection/battle_handlers.h"
#include "connection/battle_link.h"
#include "connection/network_manager.h"

using namespace Protocol::CPVPPacket;

namespace {

/// Null in a replay, and outside a battle.
engine::Ref<UH_Battle> LiveHud() {
    return BiBattleInfo::bReplay ? nullptr : BiBattleInfo::BattleUI;
}

// Handles the answer to a play. A replay passes accepted plays to its own HUD and drops refusals;
// in a live battle an accepted play goes to the team that made it, and a refusal becomes a message
// on the player's HUD. Where the team or the HUD is not found, the message is dropped.
void Process_PVP_C_MATCH_USE_SLOT(const PVP_C_MATCH_USE_SLOT& message) {
    const auto outcome = static_cast<NetDefine::USE_SLOT_RET>(message.bRet);
    const bool played = outcome == NetDefine::USE_SLOT_RET::OK;
    // The client may be null, so it is tested before it is asked.
    if (CiNetworkMgr::socketClient && CiNetworkMgr::socketClient->IsReplay()) {
        if (played && BiBattleInfo::ReplayUI) BiBattleInfo::ReplayUI->UseSlot(message);
    } else if (played) {
        if (const auto hq = BiBattleInfo::FindHQ(message.bTeam)) hq->UseSlot(message);
    } else if (const auto hud = LiveHud()) {
        hud->SetBattleMsg(outcome);
    }
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_USE_SLOT);

void Process_PVP_C_MATCH_STAR_COND(const PVP_C_MATCH_STAR_COND& message) {
    if (const auto hud = LiveHud()) hud->SetMissionInfo(message);
}
REGISTER_BATTLE_MESSAGE(PVP_C_MATCH_STAR_COND);

// In a replay, or once the HUD is gone, emotions are dropped, as LiveHud gives null.
void Process_PVP_C_EMOTION_CHAT(const PVP_C_EMOTION_CHAT& message) {
    if (const auto hud = LiveHud()) hud->SetChat(message.bTeamType, message.nEmotion);
}
REGISTER_BATTLE_MESSAGE(PVP_C_EMOTION_CHAT);

// Written out because this message carries its team directly, where USER_SKILL expects it in
// SkillBase.
void Process_PVP_C_QUEEN_UPGRADE(const PVP_C_QUEEN_UPGRADE& message) {
    if (const auto hq = BiBattleInfo::FindHQ(message.bTeam)) hq->Skill_QueenUpgrade(message);
}
REGISTER_BATTLE_MESSAGE(PVP_C_QUEEN_UPGRADE, .log = "PVP_C_QUEEN_UPGRADE : ");

/// Hands the message to that method of the team that played the skill.
#define USER_SKILL(Message, method)                                                             \
    void Process_##Message(const Message& message) {                                            \
        if (const auto hq = BiBattleInfo::FindHQ(message.SkillBase.bTeam)) hq->method(message); \
    }                                                                                           \
    REGISTER_BATTLE_MESSAGE(Message, .log = #Message " : ")

// Expands to Process_PVP_C_SKILL_NUCLEAR, which calls hq->Skill_Nuclear(message), and registers it
// with its own name as the log text. A message for a team that FindHQ does not know is ignored. A
// new skill needs one such line, a message with a SkillBase and a method of the team that accepts
// it.
USER_SKILL(PVP_C_SKILL_NUCLEAR, Skill_Nuclear);
USER_SKILL(PVP_C_SKILL_INCREASE_MAXENERGY, Skill_IncreaseMaxEnergy);
USER_SKILL(PVP_C_SKILL_INCREASE_ENERGYREGEN, Skill_IncreaseEnergyRegen);
USER_SKILL(PVP_C_SKILL_FULL_MAXENERGY, Skill_FullMaxEnergy);
USER_SKILL(PVP_C_SKILL_QUEEN_SHIELD, Skill_QueenShield);
// The method is given apart from the message because its spelling cannot be derived from it, as
// OutofControl shows.
USER_SKILL(PVP_C_SKILL_OUTOFCONTROL, Skill_OutofControl);
USER_SKILL(PVP_C_SKILL_BLOCKADE, Skill_Blockade);
USER_SKILL(PVP_C_SKILL_RESOURCEBLOCKADE, Skill_ResourceBlockade);
USER_SKILL(PVP_C_SKILL_HEALINGWAVE, Skill_HealingWave);
USER_SKILL(PVP_C_SKILL_ENERGYSHIELD, Skill_EnergyShield);
USER_SKILL(PVP_C_SKILL_POWERUP, Skill_PowerUp);
USER_SKILL(PVP_C_SKILL_DEFENSEUP, Skill_DefenseUp);
USER_SKILL(PVP_C_SKILL_SPEEDUP, Skill_SpeedUp);
USER_SKILL(PVP_C_SKILL_SURPRISEATTACK, Skill_SurpriseAttack);
USER_SKILL(PVP_C_SKILL_TOWERNEUTRALIZATION, Skill_TowerNeutralization);
USER_SKILL(PVP_C_SKILL_SMOKEBOMB, Skill_SmokeBomb);
USER_SKILL(PVP_C_SKILL_UNITCRUSH, Skill_UnitCrush);
USER_SKILL(PVP_C_SKILL_OVERWORK22, Skill_OverWork22);
USER_SKILL(PVP_C_SKILL_OVERWORK23, Skill_OverWork23);
USER_SKILL(PVP_C_SKILL_OVERWORK24, Skill_OverWork24);
USER_SKILL(PVP_C_SKILL_MASSTELEPORT, Skill_MassTeleport);
// The _B messages are routed to methods of their own and not to the similarly named ones above.
USER_SKILL(PVP_C_SKILL_POWERUP_B, Skill_PowerUp_B);
USER_SKILL(PVP_C_SKILL_DEFENSEUP_B, Skill_DefenseUp_B);
USER_SKILL(PVP_C_SKILL_SPEEDUP_B, Skill_SpeedUp_B);
USER_SKILL(PVP_C_SKILL_ENERGYSHIELD_B, Skill_EnergyShield_B);
USER_SKILL(PVP_C_SKILL_STICKY_BOMB, Skill_StickyBomb);
USER_SKILL(PVP_C_SKILL_FROST_NOVA, Skill_FrostNova);
USER_SKILL(PVP_C_SKILL_SHOCK_WAVE, Skill_ShockWave);
USER_SKILL(PVP_C_SKILL_DEFENSEDOWN, Skill_DefenseDown);

}  // namespace
