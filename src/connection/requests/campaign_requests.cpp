// The requests about stages and energy.
#include "connection/game_proxy.h"
#include "net/protocol/game/action_point_messages.h"
#include "net/protocol/game/campaign_messages.h"

using namespace Protocol::CGamePacket;
using namespace NetDefine;

void NiProxy_C2G::Request_C_G_CHAPTER_ENTER() { Send(C_G_CHAPTER_ENTER()); }

void NiProxy_C2G::Request_C_G_CHAPTER_REWARD_INFO(int chapter) {
    C_G_CHAPTER_REWARD_INFO request;
    // This takes a chapter's id, while `Request_C_G_CHAPTER_REWARD_START` takes a reward's. Both
    // are plain ints, so the compiler does not catch a mix-up.
    request.nRefChapterID = chapter;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CHAPTER_REWARD_START(int reward) {
    C_G_CHAPTER_REWARD_START request;
    request.nRefRewardID = reward;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SINGLE_REG(int chapter, int stage, GAME_MODE mode) {
    C_G_SINGLE_REG request;
    request.nChapter = chapter;
    request.nStage = stage;
    // The mode travels as one byte, so the values of `GAME_MODE` have to stay within 0 to 255; 256
    // would go out as 0.
    request.bGameMode = static_cast<uint8_t>(mode);
    Send(request);
}

// Names no stage: the chapter, stage and mode numbers go out in `Request_C_G_SINGLE_REG`.
void NiProxy_C2G::Request_C_G_SINGLE_CONNECT_START() { Send(C_G_SINGLE_CONNECT_START()); }

void NiProxy_C2G::Request_C_G_SINGLE_AUTO_REG(ObjectId stage_record, int16_t count,
                                              bool ignore_drop_limit) {
    C_G_SINGLE_AUTO_REG request;
    // The stage is named by its record's id here, not by chapter and stage numbers as in
    // `Request_C_G_SINGLE_REG`.
    request.oiChapterIdx = stage_record;
    request.sCount = count;
    request.bIgnoreDayDropItem = ignore_drop_limit;
    Send(request);
}

void NiProxy_C2G::Request_C_G_SINGLE_DROP_ENABLE_INIT(ObjectId stage_record) {
    C_G_SINGLE_DROP_ENABLE_INIT request;
    request.oiChapterIdx = stage_record;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ACTION_PVE() { Send(C_G_ACTION_PVE()); }

void NiProxy_C2G::Request_C_G_ACTION_PVE_BUY() { Send(C_G_ACTION_PVE_BUY()); }
