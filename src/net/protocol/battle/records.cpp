/*
 * Converts chapter, card and item records from battle messages into new CGamePacket objects; a
 * field added to both types must also be copied here.
 */
#include "net/protocol/battle/records.h"

#include "net/protocol/game/player_records.h"

namespace Protocol::CPVPPacket {

// An empty id, meaning no record, still yields an object, so callers must test the id.
Shared<CGamePacket::CChapterInfo> PChapterInfo::ToGamePacket() const {
    auto twin = New<CGamePacket::CChapterInfo>();
    twin->oiChapterIdx = oiChapterIdx;
    twin->nChapter = nChapter;
    twin->nStage = nStage;
    twin->bStarScore = bStarScore;
    twin->bDropDayCount = bDropDayCount;
    twin->bMaxDropDayCount = bMaxDropDayCount;
    return twin;
}

Shared<CGamePacket::CInvenCardInfo> PInvenCardInfo::ToGamePacket() const {
    auto twin = New<CGamePacket::CInvenCardInfo>();
    twin->oiCardIdx = oiCardIdx;
    twin->nRefID = nRefID;
    // The target's size sets the bound: extra entries are dropped, and with three decks a
    // two-entry list leaves the last at -1.
    for (size_t deck = 0; deck < twin->sDeck.size(); ++deck)
        twin->sDeck[deck] = arrDeck.Get(deck, -1);
    twin->bEnhance = bEnhance;
    twin->sCount = sCount;
    return twin;
}

Shared<CGamePacket::CInvenItemInfo> PInvenItemInfo::ToGamePacket() const {
    auto twin = New<CGamePacket::CInvenItemInfo>();
    twin->oiItemIdx = oiItemIdx;
    twin->nRefID = nRefID;
    twin->nCount = nCount;
    return twin;
}

}  // namespace Protocol::CPVPPacket
