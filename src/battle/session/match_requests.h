// The handlers of a participant's requests during a match. Any thread may call them: each takes
// the room's lock. A refusal goes to the requester alone.
#pragma once

#include "battle/types.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/battle/play_messages.h"

namespace PVPServer::CtsMatch {

void ProcessC_PVP_MATCH_USE_SLOT(CConnection& ConUser, const C_PVP_MATCH_USE_SLOT& packet);
void ProcessC_PVP_GAME_PAUSE(CConnection& ConUser, const C_PVP_GAME_PAUSE& packet);
void ProcessC_PVP_TUTORIAL_PAUSE(CConnection& ConUser, const C_PVP_TUTORIAL_PAUSE& packet);
void ProcessC_PVP_REC_MODE(CConnection& ConUser, const C_PVP_REC_MODE& packet);
void ProcessC_PVP_REPLAY_GAME_SPEED(CConnection& ConUser, const C_PVP_REPLAY_GAME_SPEED& packet);
void ProcessC_PVP_MATCH_LOAD_COMPLETE(CConnection& ConUser,
                                      const C_PVP_MATCH_LOAD_COMPLETE& packet);
void ProcessC_PVP_MATCH_SYNC_TIME(CConnection& ConUser, const C_PVP_MATCH_SYNC_TIME& packet);
void ProcessC_PVP_MATCH_END(CConnection& ConUser, const C_PVP_MATCH_END& packet);

// These play a card and answer, with the room locked already. They are also how the computer plays,
// so they check neither cooldowns nor blockades.
USE_SLOT_RET UseUnit(CConnection& ConUser, const std::shared_ptr<CCard>& card,
                     const C_PVP_MATCH_USE_SLOT& packet);
USE_SLOT_RET UseSkill(CConnection& ConUser, const std::shared_ptr<CCard>& card,
                      const C_PVP_MATCH_USE_SLOT& packet);
USE_SLOT_RET UseQueen(CConnection& ConUser, const std::shared_ptr<CCard>& card);

}  // namespace PVPServer::CtsMatch
