/*
 * Turns a participant's requests into changes of the room and the team, and into messages back.
 * The handlers find the room through the connection's `m_MgrMatch`, most of them with
 * `RoomOrRefuse`, and lock it afterwards. A card play goes further: `PlayCard` applies the checks
 * that hold for a player's request, the `Use` functions let the team carry the play out, and
 * `AnnouncePlay` or `RefusePlay` reports the outcome. The cooldown starts last, and only for a
 * play that came back as `OK`.
 */
#include "battle/session/match_requests.h"

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "net/common/ex_check.h"

namespace PVPServer::CtsMatch {
namespace {

using CommonSvr::CExCheck::AssertXLog;
using Protocol::ErrorNum;

constexpr std::string_view kNoRoom = "null == ConUser.Session.m_MgrMatch.m_BattleRoom";

/// The requester's room. Without one, `answer` goes out with the error and `assertion` is logged.
CBattleRoom* RoomOrRefuse(CConnection& user, const PacketPtr& answer, ErrorNum error,
                          std::string_view assertion) {
    // The room comes back unlocked, so the caller has to lock it before using it. Fields that the
    // caller filled in beforehand, such as `fCltTime`, travel with the refusal too.
    CBattleRoom* room = user.Session().m_MgrMatch.m_BattleRoom;
    if (room) return room;
    answer->sError = error;
    user.SendPacket(answer);
    AssertXLog(false, core::Format(assertion, user.UserIdx()));
    return nullptr;
}

// For plays that the rules of the game turn down: the reason goes into `bRet`, and `sError` is
// left alone. The reason is also returned, so that a caller can refuse and return in one
// statement.
USE_SLOT_RET RefusePlay(CConnection& user, const ObjectId& card, USE_SLOT_RET reason,
                        const PUseSlotSkill& skill = {}) {
    auto answer = std::make_shared<PVP_C_MATCH_USE_SLOT>();
    answer->lCardIdx = card;
    answer->bRet = ToByte(reason);
    answer->UseSkill = skill;
    user.SendPacket(answer);
    return reason;
}

// For requests that can't be judged as a play at all, such as an unknown card or a match that
// isn't running: `sError` carries the cause, and `bRet` is left alone.
void FailPlay(CConnection& user, const ObjectId& card, ErrorNum error) {
    auto answer = std::make_shared<PVP_C_MATCH_USE_SLOT>();
    answer->lCardIdx = card;
    answer->sError = error;
    user.SendPacket(answer);
}

/// Tells both players of a play, and then of its effect if it has a message of its own.
USE_SLOT_RET AnnouncePlay(CConnection& user, const CCard& card, USE_CARD_TYPE type,
                          int16_t next_cost, const PacketPtr& effect = nullptr,
                          const PUseSlotSkill& skill = {}) {
    auto answer = std::make_shared<PVP_C_MATCH_USE_SLOT>();
    user.Session().m_MgrMatch.MakeUseSlotBasePacket(*answer, card, type);
    // For a unit or a skill this is the card's own cost, for the Queen the cost of her next
    // upgrade.
    answer->sUseCost = next_cost;
    answer->UseSkill = skill;
    user.SendPacketMatchUsers(answer);
    if (effect) user.SendPacketMatchUsers(effect);
    return USE_SLOT_RET::OK;
}

USE_SLOT_RET PlayCard(CConnection& user, const std::shared_ptr<CCard>& card,
                      const C_PVP_MATCH_USE_SLOT& request) {
    // These are the effects on the player's own team. A cast by the opponent put the bans there,
    // through `CastOnField`.
    CSkill& effects = user.Session().m_MgrMatch.m_Team->m_Skill;
    if (!card->IsUseCooldown())
        return RefusePlay(user, card->m_lCardIdx, USE_SLOT_RET::NOT_ENOUGH_COOLDOWN);
    // Out of control bans every card, a blockade only those with a skill row, so a unit card
    // without one still passes. The team hasn't been asked to play anything yet, so a ban leaves
    // it unchanged.
    if (effects.m_SkillOutOfControl.IsActivate() ||
        (card->SkillRow() && effects.m_SkillBlockade.IsActivate())) {
        return RefusePlay(user, card->m_lCardIdx, USE_SLOT_RET::BAN_SKILL_EFFECT);
    }
    switch (card->Type()) {
        case CARD_TYPE::UNIT: return UseUnit(user, card, request);
        case CARD_TYPE::QUEEN: return UseQueen(user, card);
        case CARD_TYPE::SKILL: return UseSkill(user, card, request);
        default: return USE_SLOT_RET::OK;
    }
}

}  // namespace

void ProcessC_PVP_MATCH_USE_SLOT(CConnection& ConUser, const C_PVP_MATCH_USE_SLOT& packet) {
    const CMgrMatch& match = ConUser.Session().m_MgrMatch;
    // `PlayCard` and the `Use` functions follow `m_Team` without a check of their own, so a
    // missing one has to be stopped here.
    if (!match.m_ConnectionOther || !match.m_BattleRoom || !match.m_Team) {
        FailPlay(ConUser, packet.lCardIdx, ErrorNum::INVALID_GAME_PROC);
        AssertXLog(false, core::Format("null Error {0}", ConUser.UserIdx()));
        return;
    }
    const auto lock = match.m_BattleRoom->Lock();
    // The card may be null. That is reported only after the match is known to be running and not
    // paused, so those two answers take precedence.
    const auto card = ConUser.Session().m_MgrCard.GetCard(packet.lCardIdx);
    if (!match.IsGamePlaying()) {
        FailPlay(ConUser, packet.lCardIdx, ErrorNum::NOT_EXIST_GAME);
    } else if (match.m_BattleRoom->m_TutoPause == TUTORIAL_PAUSE::PAUSE_ALL) {
        RefusePlay(ConUser, packet.lCardIdx, USE_SLOT_RET::MAX_UNIT);
    } else if (!card) {
        FailPlay(ConUser, packet.lCardIdx, ErrorNum::INVALID_CARD_INFO);
        AssertXLog(false, core::Format("null == card {0} {1}", ConUser.UserIdx(), packet.lCardIdx));
    } else if (PlayCard(ConUser, card, packet) == USE_SLOT_RET::OK) {
        // A refused card doesn't start its cooldown and can be tried again at once. Callers that
        // use the `Use` functions directly don't pass through here.
        card->UseCooldown();
    }
}

USE_SLOT_RET UseUnit(CConnection& ConUser, const std::shared_ptr<CCard>& card,
                     const C_PVP_MATCH_USE_SLOT& packet) {
    const auto row = card->UnitRow();
    // The reason for a card without a unit row, for which the team isn't asked at all. Otherwise
    // the team gets `result` to put its own reason into.
    USE_SLOT_RET result = USE_SLOT_RET::NOT_EXIT_CARD;
    if (!row || !ConUser.Session().m_MgrMatch.m_Team->UseUnit(card, row, packet, result)) {
        return RefusePlay(ConUser, card->m_lCardIdx, result);
    }
    return AnnouncePlay(ConUser, *card, USE_CARD_TYPE::UNIT, card->GetAllCost());
}

USE_SLOT_RET UseSkill(CConnection& ConUser, const std::shared_ptr<CCard>& card,
                      const C_PVP_MATCH_USE_SLOT& packet) {
    PUseSlotSkill skill;
    PacketPtr effect;
    const USE_SLOT_RET result =
        ConUser.Session().m_MgrMatch.m_Team->UseSkill(*card, packet, skill, effect);
    // `skill` goes out with a refusal as well, but `effect` only with a play that succeeded.
    if (result != USE_SLOT_RET::OK) return RefusePlay(ConUser, card->m_lCardIdx, result, skill);
    return AnnouncePlay(ConUser, *card, USE_CARD_TYPE::SKILL, card->GetAllCost(), effect, skill);
}

USE_SLOT_RET UseQueen(CConnection& ConUser, const std::shared_ptr<CCard>& card) {
    CTeam& team = *ConUser.Session().m_MgrMatch.m_Team;
    // The team fills this message in while it upgrades, so it has to exist beforehand. After a
    // refusal it is dropped unsent.
    const auto upgrade = std::make_shared<PVP_C_QUEEN_UPGRADE>();
    const USE_SLOT_RET result = team.UseQueen(*card, *upgrade);
    if (result != USE_SLOT_RET::OK) return RefusePlay(ConUser, card->m_lCardIdx, result);
    // `GetNextCost` is asked after `UseQueen` has returned, so the cost reflects the upgrade just
    // made.
    return AnnouncePlay(ConUser, *card, USE_CARD_TYPE::QUEEN,
                        team.m_ActorHQ->m_QueenUpgrade.GetNextCost(*card), upgrade);
}

void ProcessC_PVP_GAME_PAUSE(CConnection& ConUser, const C_PVP_GAME_PAUSE& packet) {
    const auto answer = std::make_shared<PVP_C_GAME_PAUSE>();
    answer->bPause = packet.bPause;
    CBattleRoom* room =
        RoomOrRefuse(ConUser, answer, ErrorNum::INVALID_GAME_PROC,
                     "C_PVP_GAME_PAUSE null == ConUser.Session.m_MgrMatch.m_BattleRoom {0}");
    if (!room) return;
    const auto lock = room->Lock();
    // When no game is playing, the client gets neither the echo nor an error.
    if (!room->IsGamePlaying()) return;
    room->GamePause(packet.bPause);
    ConUser.SendPacket(answer);
}

void ProcessC_PVP_TUTORIAL_PAUSE(CConnection& ConUser, const C_PVP_TUTORIAL_PAUSE& packet) {
    const auto answer = std::make_shared<PVP_C_TUTORIAL_PAUSE>();
    answer->bPauseType = packet.bPauseType;
    CBattleRoom* room =
        RoomOrRefuse(ConUser, answer, ErrorNum::INVALID_GAME_PROC,
                     "C_PVP_TUTORIAL_PAUSE null == ConUser.Session.m_MgrMatch.m_BattleRoom {0}");
    if (!room) return;
    const auto lock = room->Lock();
    if (!room->IsGamePlaying()) return;
    room->TutoPause(static_cast<TUTORIAL_PAUSE>(packet.bPauseType));
    ConUser.SendPacket(answer);
}

void ProcessC_PVP_REC_MODE(CConnection& ConUser, const C_PVP_REC_MODE& packet) {
    CBattleRoom* room = ConUser.Session().m_MgrMatch.m_BattleRoom;
    // Without a room the request is dropped silently. With one it isn't answered either.
    if (!room) return;
    const auto lock = room->Lock();
    room->m_IsRecMode_time = packet.bRecMode_Time;
    room->m_IsRecMode_eng = packet.bRecMode_Eng;
}

void ProcessC_PVP_REPLAY_GAME_SPEED(CConnection& ConUser, const C_PVP_REPLAY_GAME_SPEED& packet) {
    const auto answer = std::make_shared<PVP_C_REPLAY_GAME_SPEED>();
    CBattleRoom* room =
        RoomOrRefuse(ConUser, answer, ErrorNum::INVALID_GAME_PROC,
                     "PVP_C_REPLAY_GAME_SPEED null == ConUser.Session.m_MgrMatch.m_BattleRoom {0}");
    if (!room) return;
    const auto lock = room->Lock();
    // Unlike a pause, the speed can be set while no game is playing. `bSpeed` is filled in only
    // here, so a refusal doesn't echo it.
    room->m_ReplaySpeed = static_cast<REPLAY_SPEED>(packet.bSpeed);
    answer->bSpeed = packet.bSpeed;
    ConUser.SendPacket(answer);
}

void ProcessC_PVP_MATCH_LOAD_COMPLETE(CConnection& ConUser, const C_PVP_MATCH_LOAD_COMPLETE&) {
    const auto answer = std::make_shared<PVP_C_MATCH_LOAD_COMPLETE>();
    CBattleRoom* room = RoomOrRefuse(ConUser, answer, ErrorNum::NOT_PLAY_ON_GAME, kNoRoom);
    if (!room) return;
    const auto lock = room->Lock();
    // Set at once for any requester with a room; nothing here waits for the opponent.
    answer->bOtherUserLoadComplete = true;
    ConUser.SendPacket(answer);
}

void ProcessC_PVP_MATCH_SYNC_TIME(CConnection& ConUser, const C_PVP_MATCH_SYNC_TIME& packet) {
    const auto answer = std::make_shared<PVP_C_MATCH_SYNC_TIME>();
    // Echoed so that the client can match the answer to its own clock. It is set before the room
    // is looked up, so a refusal has it too.
    answer->fCltTime = packet.fCltTime;
    CBattleRoom* room = RoomOrRefuse(ConUser, answer, ErrorNum::NOT_PLAY_ON_GAME, kNoRoom);
    if (!room) return;
    const auto lock = room->Lock();
    answer->unSyncTime = room->m_unPlayTime();
    ConUser.SendPacket(answer);
}

void ProcessC_PVP_MATCH_END(CConnection& ConUser, const C_PVP_MATCH_END&) {
    // This message serves only for the refusal. Once there is a room, the handler sends nothing
    // itself and leaves the rest to `ExcueteGameEnd`.
    CBattleRoom* room = RoomOrRefuse(ConUser, std::make_shared<PVP_C_MATCH_END>(),
                                     ErrorNum::INVALID_GAME_END, kNoRoom);
    if (!room) return;
    const auto lock = room->Lock();
    room->ExcueteGameEnd();
}

}  // namespace PVPServer::CtsMatch
